// The round history at its fullest: a hundred rounds as the table plays them (a human who lets
// every turn time out against three computer players, both modes), loaded at start-up and
// rewritten whole after each round. The counter bytes_per_round is what a round costs the file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/WriteLog.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/testing/HeadlessStage.h"
#include "rules/CGameLogical.h"
#include "rules/CoinAccount.h"
#include "shell/AppDelegate.h"
#include "shell/RoundHistoryFile.h"
#include "table/GameDesk.h"
#include "tools/cli/RoundDriver.h"
#include "tools/cli/RoundSeeds.h"

namespace {

KeptRound TableRound(uint64_t index) {
    mjcli::RoundSetup setup;
    setup.mode = index % 2 == 0 ? 1 : 2;
    setup.idleHuman = true;
    setup.seed = mjcli::RoundSeed(32, index);
    setup.dealer = mjcli::RoundDealer(setup.seed);
    setup.coins = {50000, 61200, 8300, 97400};
    const mjcli::RoundOutcome played = mjcli::PlayRound(setup, true);
    KeptRound kept;
    kept.round = mjcli::LoggedPlay(setup, played);
    kept.when = 1799080714 + static_cast<int64_t>(index) * 600;
    kept.names = {"東方不亮", "九天揽月", "月光宝盒"};
    for (const SettlementLine& line : played.lines) {
        kept.results[line.chair & 3] += line.money;
    }
    return kept;
}

class FullHistory {
  public:
    FullHistory() {
        mjlog::SetEnabled(false);
        char pattern[] = "/tmp/mahjong-history-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        m_folder = made ? made : "";
        m_path = m_folder + "/" + RoundHistoryFile::kFileName;
        RoundHistoryFile history;
        history.load(m_path);
        for (uint64_t i = 0; i < round_history::kRounds; ++i) {
            history.append(TableRound(i));
        }
    }
    ~FullHistory() {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    const std::string& path() const { return m_path; }
    bool made() const { return !m_folder.empty(); }

  private:
    std::string m_folder;
    std::string m_path;
};

void LoadFullHistory(benchmark::State& state) {
    FullHistory full;
    if (!full.made()) {
        state.SkipWithError("no scratch folder");
        return;
    }
    const auto bytes = std::filesystem::file_size(full.path());
    for (auto _ : state) {
        RoundHistoryFile history;
        benchmark::DoNotOptimize(history.load(full.path()));
        if (history.rounds().size() != round_history::kRounds) {
            state.SkipWithError("the history did not read whole");
            return;
        }
    }
    state.counters["bytes_per_round"] = double(bytes) / round_history::kRounds;
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(LoadFullHistory)->Unit(benchmark::kMillisecond);

// What the end of a round adds: the oldest round dropped, the file rewritten and synced.
void AppendToFullHistory(benchmark::State& state) {
    FullHistory full;
    RoundHistoryFile history;
    history.load(full.path());
    const KeptRound next = TableRound(round_history::kRounds);
    for (auto _ : state) {
        if (!history.append(next)) {
            state.SkipWithError("the history could not be written");
            return;
        }
    }
}
BENCHMARK(AppendToFullHistory)->Unit(benchmark::kMillisecond);

// A replay's step back: a fresh engine dealt from the kept round and sent its commands up to the
// middle of the round (the table then draws that step once more).
void ReplayToTheMiddle(benchmark::State& state) {
    const KeptRound kept = TableRound(1);
    const size_t middle = kept.round.commands.size() / 2;
    for (auto _ : state) {
        CGameLogical logic;
        InMemoryCoinAccount human(kept.round.coins[0]);
        DealLoggedRound(kept.round, logic, human);
        for (size_t i = 0; i < middle; ++i) {
            const RoundCommand& command = kept.round.commands[i];
            uint8_t payload[8] = {command.payload[0], command.payload[1], command.payload[2]};
            logic.OnGameMessage(command.chair, command.id, payload, sizeof payload);
        }
        benchmark::DoNotOptimize(logic.m_nCountAllot);
    }
    state.counters["steps"] = static_cast<double>(middle);
}
BENCHMARK(ReplayToTheMiddle)->Unit(benchmark::kMicrosecond);

// A replay's step back as the table makes it: a new desk (its views) dealt from the kept round
// and replayed, drawing each step, to the middle of the round.
void ReplayDeskToTheMiddle(benchmark::State& state) {
    const engine::HeadlessStage stage({MAHJONG_ASSETS});
    AppDelegate::loadStartUpAtlases();
    const KeptRound kept = TableRound(1);
    const size_t middle = kept.round.commands.size() / 2;
    for (auto _ : state) {
        engine::RefPtr<GameDesk> desk(GameDesk::createReplay(kept, middle));
        if (!desk || desk->replay()->step != middle) {
            state.SkipWithError("the replay could not be built");
            return;
        }
        desk.reset();
        // The frame's end frees what the desk made.
        state.PauseTiming();
        engine::Director::getInstance()->mainLoop();
        state.ResumeTiming();
    }
    state.counters["steps"] = static_cast<double>(middle);
}
BENCHMARK(ReplayDeskToTheMiddle)->Unit(benchmark::kMillisecond);

}  // namespace
