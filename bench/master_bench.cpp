// 大师's decisions on chair 0 in rounds that 困难 plays on the other chairs (first argument: the
// mode): every moment chair 0 decides (its void suit, its turns and its claim answers), each
// timed alone. Its
// mean is the time of a decision; the counter slowest_ms is the processor time of the slowest
// decision of the run (processor time, so that a busy machine does not stretch it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <memory>

#include "base/WriteLog.h"
#include "rules/CGameLogical.h"
#include "rules/ComputerPlayer.h"
#include "rules/RobotCommands.h"
#include "tools/cli/RoundBatch.h"

namespace {

// A round in progress that stops whenever chair 0 has to decide. The caller repeats three steps:
// ToMastersDecision plays up to the decision, MastersDecision works it out without sending it, and
// Send plays it. Chair 0 has two players: the hard one only picks its exchange cards, and m_master
// makes its other decisions.
class HardTable {
  public:
    HardTable(int mode, uint64_t round) {
        // Only the seed and the dealer are taken from this setup; the mode is the caller's.
        const mjcli::RoundSetup setup = mjcli::BenchRoundSetup(round);
        m_logic.SetRandomSeed(setup.seed);
        m_logic.m_Config.m_nGameMode = mode;
        m_logic.OnInit();
        m_logic.m_nBanker = setup.dealer;
        m_logic.OnSceneStatusToPlaying();
        for (uint8_t chair = 0; chair < 4; ++chair) {
            m_players[chair] = ComputerPlayer::Make(RobotStrength::Hard, m_logic, chair);
        }
        m_master = ComputerPlayer::Make(RobotStrength::Master, m_logic, 0);
    }

    // Plays on with 困难 until chair 0 has a decision to make (its void suit, a move of play);
    // false once the round is over.
    bool ToMastersDecision() {
        while (m_logic.m_sysPhase != PhaseSetOver) {
            RoundCommand command{};
            // Tested before SetUpCommand is asked, so the hard player of chair 0 does not choose
            // the void suit in its place.
            if (m_logic.m_sysPhase == PhaseDingQue && !m_logic.m_DingQue[0].chosen) {
                return true;
            }
            if (m_logic.m_sysPhase == PhaseExChange || m_logic.m_sysPhase == PhaseDingQue) {
                command = SetUpCommand();
            } else if (m_logic.m_sysPhase == PhaseThinkingOutCard) {
                if (m_logic.m_nCurrentChair == 0) {
                    return true;
                }
                command = TurnCommandOf(m_logic, *m_players[m_logic.m_nCurrentChair],
                                        m_logic.m_nCurrentChair);
            } else {
                const uint8_t chair = Answering();
                if (chair == 0) {
                    return true;
                }
                command = ClaimCommandOf(m_logic, *m_players[chair], chair);
            }
            // A command the engine refuses ends the round for the caller. Going round the loop
            // again would meet the same position.
            if (!Send(command)) {
                return false;
            }
        }
        return false;
    }

    // Expects that ToMastersDecision has just returned true, because the phase alone selects the
    // question and the default case takes the rest as a claim.
    RoundCommand MastersDecision() {
        switch (m_logic.m_sysPhase) {
            case PhaseDingQue:
                return {0, CMD_DING_QUE, {m_master->DingQue()}};
            case PhaseThinkingOutCard:
                return TurnCommandOf(m_logic, *m_master, 0);
            default:
                return ClaimCommandOf(m_logic, *m_master, 0);
        }
    }

    bool Send(const RoundCommand& command) {
        return m_logic.OnGameMessage(command.chair, command.id, command.payload,
                                     sizeof command.payload) != 0;
    }

  private:
    // Gives one command per call, for the lowest chair that still owes one; the loop in
    // ToMastersDecision calls again for the next. With chairs 0 and 1 already sent in the
    // exchange, it is chair 2's turn.
    RoundCommand SetUpCommand() {
        for (uint8_t chair = 0; chair < 4; ++chair) {
            if (m_logic.m_sysPhase == PhaseExChange && !m_logic.m_ExChange[chair].sent) {
                RoundCommand command{chair, CMD_EXCHANGE, {}};
                m_players[chair]->SelExChangeCard(command.payload);
                return command;
            }
            if (m_logic.m_sysPhase == PhaseDingQue && !m_logic.m_DingQue[chair].chosen) {
                return {chair, CMD_DING_QUE, {m_players[chair]->DingQue()}};
            }
        }
        return {};
    }

    uint8_t Answering() const {
        // Chair 0 comes last, so the others' claims are sent before its own is timed. If chairs 2
        // and 0 can both claim, 2 is returned first. The result is also 0 when no chair qualifies.
        for (uint8_t chair : {1, 2, 3, 0}) {
            const uint8_t* options = m_logic.m_nChooseBuf[chair];
            if (chair != m_logic.m_nCurrentChair &&
                m_logic.m_PlayerData[chair].state == PS_CHOOSING &&
                (options[OPT_PENG] || options[OPT_GANG] || options[OPT_HU])) {
                return chair;
            }
        }
        return 0;
    }

    // Declared before the players made from it, so it is destroyed after them.
    CGameLogical m_logic;
    std::array<std::unique_ptr<ComputerPlayer>, 4> m_players;
    std::unique_ptr<ComputerPlayer> m_master;
};

void BM_MasterDecision(benchmark::State& state) {
    mjlog::SetEnabled(false);
    const int mode = static_cast<int>(state.range(0));
    uint64_t round = 0;
    auto table = std::make_unique<HardTable>(mode, round);
    double slowest = 0;
    for (auto _ : state) {
        // Playing the other chairs on to the next decision, and setting up new rounds, stays out
        // of the measured time.
        state.PauseTiming();
        // A finished round is replaced by the next one, and the number wraps to 0 after the last
        // bench round of the mode. It loops because a new round could also end before chair 0 has
        // to decide.
        while (!table->ToMastersDecision()) {
            round = (round + 1) % mjcli::kBenchRoundsPerMode;
            table = std::make_unique<HardTable>(mode, round);
        }
        state.ResumeTiming();
        const std::clock_t start = std::clock();
        const RoundCommand command = table->MastersDecision();
        // Clock ticks to milliseconds: at 1000000 ticks a second, a difference of 2500 gives 2.5.
        const double took = 1000.0 * double(std::clock() - start) / CLOCKS_PER_SEC;
        state.PauseTiming();
        slowest = std::max(slowest, took);
        benchmark::DoNotOptimize(command);
        // The decision has to be played, or the next iteration would stop at the same one again.
        // It is sent with the timer paused, so the engine's handling of it is not counted.
        table->Send(command);
        state.ResumeTiming();
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_MasterDecision)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
