/*
 * Drives a single round on the rules engine from the deal to its settlement lines. Building a
 * Table deals the round, starts the coin ledger and makes the computer players. Play then loops:
 * NextCommand picks a command from the engine's current phase, and Send delivers it and runs the
 * checks. Replay puts a recorded list through the same Send instead. Finish comes last, because it
 * moves the collected outcome out of the Table.
 */
#include "tools/cli/RoundDriver.h"

#include <array>
#include <cstring>
#include <memory>
#include <optional>

#include "rules/CGameLogical.h"
#include "rules/ForcedChoices.h"
#include "rules/RobotCommands.h"
#include "rules/RoundInvariants.h"
#include "rules/RoundSettlementCheck.h"
#include "tools/cli/RoundSeeds.h"

namespace mjcli {

namespace {

// A signed copy of the log's own limit, so Play can compare it with int counts; a kept round
// cannot outgrow what a log record allows.
constexpr int kMaxCommands = static_cast<int>(LoggedRound::kMaxCommands);
// Robots answer claim windows at once on the desk's tick; the human answers after them.
// The drivers never claim a hu they were not offered, so no false hu is ever charged.
constexpr int64_t kNoFalseHu[4] = {0, 0, 0, 0};
constexpr uint8_t kAnswerOrder[4] = {1, 2, 3, 0};

class Table {
  public:
    Table(const RoundSetup& setup, bool keepCommands)
        : m_setup(setup), m_keepCommands(keepCommands), m_human(setup.coins[0]), m_ledger(m_logic) {
        // The ledger listens before the deal starts, so it is already attached while the engine
        // sets the round up; Start follows once the tiles are dealt.
        m_logic.SetListener(&m_ledger);
        DealLoggedRound(LoggedSetup(setup), m_logic, m_human);
        m_ledger.Start();
        // A player is made for chair 0 even with an idle human; IsRobot then keeps it from being
        // asked.
        for (uint8_t chair = 0; chair < 4; ++chair) {
            m_robots[chair] = ComputerPlayer::Make(setup.robots[chair], m_logic, chair);
        }
        Check("after the deal");
    }

    // Stops at the end of the set, at the command limit, when no chair can act, or at the first
    // refusal. The limit and the stuck table count as invariant failures, while a refusal is
    // counted in Send.
    void Play() {
        while (m_logic.m_sysPhase != PhaseSetOver) {
            if (static_cast<int>(m_outcome.commands.size()) >= kMaxCommands ||
                m_sent >= kMaxCommands) {
                Problem("the round did not end within the command limit");
                return;
            }
            const std::optional<SentCommand> next = NextCommand();
            if (!next) {
                Problem("no chair can act in phase " + std::to_string(m_logic.m_sysPhase));
                return;
            }
            if (!Send(*next)) {
                return;  // the same command would be chosen again
            }
        }
    }

    // Unlike Play, this goes on after a refused command and does not require the set to be over at
    // the end. Refusals are still counted by Send.
    void Replay(const std::vector<SentCommand>& commands) {
        for (const SentCommand& command : commands) {
            Send(command);
        }
    }

    RoundOutcome Finish() {
        std::string why;
        // The settlement check needs a finished set, so a round that was cut short skips it and
        // still returns the lines the engine has.
        if (m_setup.checks && m_logic.m_sysPhase == PhaseSetOver &&
            !CheckRoundSettlement(m_logic, m_ledger, kNoFalseHu, &why)) {
            Problem("at the end of the round: " + why);
        }
        m_outcome.lines = SettlementLinesOf(m_logic);
        m_outcome.endReason = m_logic.m_nEndReason;
        // A member is not moved implicitly on return; std::move spares copying the lines and
        // commands but leaves m_outcome unusable afterwards.
        return std::move(m_outcome);
    }

  private:
    bool IsRobot(uint8_t chair) const { return chair != 0 || !m_setup.idleHuman; }

    bool HasOption(uint8_t chair) const {
        const uint8_t* options = m_logic.m_nChooseBuf[chair];
        return options[OPT_PENG] || options[OPT_GANG] || options[OPT_HU];
    }

    // Counts each problem but keeps the text of the first, which is the one nearest the cause.
    void Problem(const std::string& what) {
        ++m_outcome.invariantFailures;
        if (m_outcome.firstProblem.empty()) {
            m_outcome.firstProblem = what;
        }
    }

    // The checks run in order and stop at the first that fails, so why holds that one's reason.
    // The ledger's fault is looked at when both others pass, and is counted once per round even if
    // it stays set.
    void Check(const char* when) {
        if (!m_setup.checks) {
            return;
        }
        std::string why;
        if (!m_invariants.Check(m_logic, &why) ||
            !CheckCoinsFollowAccounts(m_logic, m_ledger, kNoFalseHu, &why)) {
            Problem(std::string(when) + ": " + why);
        } else if (!m_ledger.Fault().empty() && !m_ledgerFaultSeen) {
            m_ledgerFaultSeen = true;
            Problem(std::string(when) + ": " + m_ledger.Fault());
        }
    }

    bool Send(const SentCommand& command) {
        ++m_sent;
        // Recorded before the engine answers, so a refused command is in the kept list too.
        if (m_keepCommands) {
            m_outcome.commands.push_back(command);
        }
        // The engine gets a zero-filled 8-byte copy: bytes beyond the command's own payload are 0,
        // and the recorded command stays as it was chosen.
        uint8_t payload[8] = {};
        std::memcpy(payload, command.payload, sizeof command.payload);
        const bool accepted =
            m_logic.OnGameMessage(command.chair, command.id, payload, sizeof payload) != 0;
        // Does not go through Problem, because a refusal raises refusedCommands and not
        // invariantFailures; both share firstProblem.
        if (!accepted) {
            ++m_outcome.refusedCommands;
            if (m_outcome.firstProblem.empty()) {
                m_outcome.firstProblem = "chair " + std::to_string(command.chair) + " command " +
                                         std::to_string(command.id) + " refused";
            }
        }
        Check("after a command");
        return accepted;
    }

    // Returns one command per call and reads the engine's state afresh each time, so no progress
    // is stored here. In the exchange, if chairs 1 and 2 have sent, chair 3 is next and then chair
    // 0. An empty result means nobody can act, which Play reports as a stuck table.
    std::optional<SentCommand> NextCommand() {
        switch (m_logic.m_sysPhase) {
            case PhaseExChange:
                for (uint8_t chair : kAnswerOrder) {
                    if (!m_logic.m_ExChange[chair].sent) {
                        SentCommand command{chair, CMD_EXCHANGE, {}};
                        if (IsRobot(chair)) {
                            m_robots[chair]->SelExChangeCard(command.payload);
                        } else {
                            ExchangeTilesOfSmallestSuit(m_logic.m_PlayerData[chair],
                                                        command.payload);
                        }
                        return command;
                    }
                }
                return std::nullopt;
            case PhaseDingQue:
                for (uint8_t chair : kAnswerOrder) {
                    if (!m_logic.m_DingQue[chair].chosen) {
                        const uint8_t suit = IsRobot(chair)
                                                 ? m_robots[chair]->DingQue()
                                                 : SuitWithFewestTiles(m_logic.m_PlayerData[chair]);
                        return SentCommand{chair, CMD_DING_QUE, {suit}};
                    }
                }
                return std::nullopt;
            case PhaseThinkingOutCard:
                return TurnCommand(m_logic.m_nCurrentChair & 3);
            case PhaseChoosing:
                // Each chair offered something answers once; an answer clears its options.
                for (uint8_t chair : kAnswerOrder) {
                    // The current chair is passed over: the claim window is for the others to
                    // answer.
                    if (chair != m_logic.m_nCurrentChair &&
                        m_logic.m_PlayerData[chair].state == PS_CHOOSING && HasOption(chair)) {
                        return ClaimAnswer(chair);
                    }
                }
                return std::nullopt;
            default:
                return std::nullopt;
        }
    }

    SentCommand TurnCommand(uint8_t chair) {
        if (IsRobot(chair)) {
            return TurnCommandOf(m_logic, *m_robots[chair], chair);
        }
        const PLAYER_DATA& me = m_logic.m_PlayerData[chair];
        const uint8_t* options = m_logic.GetChooseBuf(chair);
        // A winner at the table declares every further hu by itself; otherwise the menu
        // times out and the forced discard follows.
        if (me.state == PS_CHOOSING && me.huCount > 0 && options[OPT_HU]) {
            return {chair, CMD_HU, {}};
        }
        return {chair, CMD_OUT_CARD, {ForcedDiscardPosition(me, HumanVoidSuit())}};
    }

    // The void suit the hand view knows: the human's choice under the void-suit rule.
    uint8_t HumanVoidSuit() const {
        // Without the void-suit rule there is no chosen suit, and INVALID_BYTE says so to
        // ForcedDiscardPosition.
        return m_logic.m_bDingQueRule ? m_logic.m_DingQue[0].suit : INVALID_BYTE;
    }

    // The idle human takes an offered hu if it has already won in this round, and cancels
    // otherwise, so its first hu and any peng or gang are passed up.
    SentCommand ClaimAnswer(uint8_t chair) {
        if (IsRobot(chair)) {
            return ClaimCommandOf(m_logic, *m_robots[chair], chair);
        }
        const uint8_t* options = m_logic.m_nChooseBuf[chair];
        const bool autoHu = m_logic.m_PlayerData[chair].huCount > 0 && options[OPT_HU];
        return {chair, autoHu ? uint8_t{CMD_HU} : uint8_t{CMD_CANCEL}, {}};
    }

    RoundSetup m_setup;
    bool m_keepCommands;
    InMemoryCoinAccount m_human;
    // Declared before the ledger and the robots, which are built on it, and after m_human. Members
    // are destroyed in reverse order, so the engine outlives the ledger and the robots.
    CGameLogical m_logic;
    CoinLedger m_ledger;
    RoundInvariantWatch m_invariants;
    bool m_ledgerFaultSeen = false;
    std::array<std::unique_ptr<ComputerPlayer>, 4> m_robots;
    RoundOutcome m_outcome;
    // Counts commands whether or not they are kept, so the limit in Play holds even when
    // m_outcome.commands stays empty.
    int m_sent = 0;
};

}  // namespace

RoundOutcome PlayRound(const RoundSetup& setup, bool keepCommands) {
    Table table(setup, keepCommands);
    table.Play();
    return table.Finish();
}

RoundOutcome ReplayRound(const RoundSetup& setup, const std::vector<SentCommand>& commands) {
    Table table(setup, false);
    table.Replay(commands);
    return table.Finish();
}

// The idleHuman, robots and checks settings are left out: a replay sends the recorded commands and
// does not ask who chose them.
LoggedRound LoggedSetup(const RoundSetup& setup) {
    LoggedRound round;
    round.seed = setup.seed;
    round.mode = setup.mode;
    round.base = setup.base;
    round.dealer = setup.dealer;
    round.coins = setup.coins;
    return round;
}

// The commands are there only if the round was played with keepCommands.
LoggedRound LoggedPlay(const RoundSetup& setup, const RoundOutcome& outcome) {
    LoggedRound round = LoggedSetup(setup);
    round.commands = outcome.commands;
    round.lines = outcome.lines;
    return round;
}

uint64_t HashSettlement(const std::vector<SettlementLine>& lines) {
    Fnv1a hash;
    for (const SettlementLine& line : lines) {
        const uint8_t head[3] = {line.chair, line.otherChair, line.fan};
        hash.Add(head, sizeof head);
        // The cast fixes the width before hashing: a money of -100 is fed in as 4294967196.
        hash.AddValue(static_cast<uint32_t>(line.money));
        // Hashing the number of types first marks where a line ends, so type bytes cannot be
        // confused with the head of the next line.
        hash.AddValue(line.types.size());
        hash.Add(line.types.data(), line.types.size());
    }
    return hash.Value();
}

}  // namespace mjcli
