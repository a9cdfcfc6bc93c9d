#include "tools/cli/RoundBatch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "rules/GameRecords.h"
#include "tools/cli/RoundSeeds.h"

namespace mjcli {

namespace {

// Rounds kept in memory at once; bounds memory whatever the round count.
constexpr uint64_t kBlockSize = 1024;

bool IsHandType(uint8_t code) {
    return code >= HU_PING && code <= HU_QINGLONGQIDUI;
}

void Fold(uint64_t roundIndex, const RoundOutcome& outcome, BatchTotals& totals, Fnv1a& signature) {
    ++totals.rounds;
    if (outcome.endReason == END_WINS) {
        ++totals.endedByWins;
    } else if (outcome.endReason == END_NO_CARD) {
        ++totals.endedByWall;
    } else {
        ++totals.otherEnds;
    }
    for (const SettlementLine& line : outcome.lines) {
        totals.chairTotals[line.chair & 3] += line.money;
        // A winner's own line carries the hand type of the win.
        if (line.chair != line.otherChair) {
            continue;
        }
        const auto type = std::find_if(line.types.begin(), line.types.end(), IsHandType);
        if (type != line.types.end()) {
            ++totals.wins;
            ++totals.huTypes[*type];
        }
    }
    totals.refusedCommands += outcome.refusedCommands;
    totals.invariantFailures += outcome.invariantFailures;
    if (totals.firstProblem.empty() && !outcome.firstProblem.empty()) {
        totals.firstProblem = "round " + std::to_string(roundIndex) + ": " + outcome.firstProblem;
    }
    signature.AddValue(HashSettlement(outcome.lines));
}

}  // namespace

BatchTotals PlayBatch(uint64_t count, const SetupOfRound& setupOf, int jobs, FILE* log) {
    const auto start = std::chrono::steady_clock::now();
    BatchTotals totals;
    Fnv1a signature;
    const int threads = std::max(1, jobs);
    std::vector<RoundOutcome> block;
    for (uint64_t first = 0; first < count; first += kBlockSize) {
        const uint64_t size = std::min(kBlockSize, count - first);
        block.assign(size, RoundOutcome());
        std::atomic<uint64_t> next{0};
        const auto work = [&] {
            for (uint64_t i = next++; i < size; i = next++) {
                block[i] = PlayRound(setupOf(first + i), log != nullptr);
            }
        };
        if (threads == 1) {
            work();
        } else {
            std::vector<std::thread> pool;
            for (int t = 0; t < threads; ++t) {
                pool.emplace_back(work);
            }
            for (std::thread& thread : pool) {
                thread.join();
            }
        }
        for (uint64_t i = 0; i < size; ++i) {
            Fold(first + i, block[i], totals, signature);
            if (log != nullptr) {
                std::fprintf(log, "%s\n",
                             RoundLogLine(first + i, setupOf(first + i), block[i]).c_str());
            }
        }
    }
    totals.signature = signature.Value();
    totals.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return totals;
}

RoundSetup BenchRoundSetup(uint64_t roundIndex) {
    RoundSetup setup;
    setup.mode = roundIndex < kBenchRoundsPerMode ? 1 : 2;
    setup.seed = roundIndex % kBenchRoundsPerMode + 1;
    setup.dealer = RoundDealer(setup.seed);
    return setup;
}

void WriteTotals(const BatchTotals& totals, JsonWriter& json) {
    json.Key("end_reasons").BeginObject();
    json.Key("wins").Int(static_cast<int64_t>(totals.endedByWins));
    json.Key("wall").Int(static_cast<int64_t>(totals.endedByWall));
    json.Key("cut_short").Int(static_cast<int64_t>(totals.otherEnds));
    json.EndObject();
    json.Key("hu_types").BeginObject();
    for (const auto& [code, wins] : totals.huTypes) {
        json.Key(std::to_string(code)).Int(static_cast<int64_t>(wins));
    }
    json.EndObject();
    json.Key("wins").Int(static_cast<int64_t>(totals.wins));
    json.Key("wins_per_round")
        .Number(totals.rounds == 0 ? 0.0 : double(totals.wins) / double(totals.rounds));
    json.Key("chair_totals").BeginArray();
    for (int64_t total : totals.chairTotals) {
        json.Int(total);
    }
    json.EndArray();
    json.Key("refused_commands").Int(static_cast<int64_t>(totals.refusedCommands));
    json.Key("invariant_failures").Int(static_cast<int64_t>(totals.invariantFailures));
    if (!totals.firstProblem.empty()) {
        json.Key("first_problem").String(totals.firstProblem);
    }
    json.Key("signature").String(Hex64(totals.signature));
    json.Key("seconds").Number(totals.seconds);
    json.Key("rounds_per_second")
        .Number(totals.seconds > 0 ? double(totals.rounds) / totals.seconds : 0.0);
}

std::string RoundLogLine(uint64_t roundIndex, const RoundSetup& setup,
                         const RoundOutcome& outcome) {
    JsonWriter json;
    json.BeginObject();
    json.Key("round").Int(static_cast<int64_t>(roundIndex));
    json.Key("seed").String(Hex64(setup.seed));
    json.Key("mode").Int(setup.mode);
    json.Key("base").Int(setup.base);
    json.Key("dealer").Int(setup.dealer);
    json.Key("commands").BeginArray();
    for (const SentCommand& command : outcome.commands) {
        json.BeginArray().Int(command.chair).Int(command.id);
        for (uint8_t byte : command.payload) {
            json.Int(byte);
        }
        json.EndArray();
    }
    json.EndArray();
    json.Key("lines").BeginArray();
    for (const SettlementLine& line : outcome.lines) {
        json.BeginArray().Int(line.chair).Int(line.otherChair).Int(line.money).Int(line.fan);
        json.BeginArray();
        for (uint8_t type : line.types) {
            json.Int(type);
        }
        json.EndArray().EndArray();
    }
    json.EndArray();
    json.EndObject();
    return json.Text();
}

}  // namespace mjcli
