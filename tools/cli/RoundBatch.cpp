#include "tools/cli/RoundBatch.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <charconv>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "base/Json.h"
#include "rules/GameRecords.h"
#include "tools/cli/RoundSeeds.h"

namespace mjcli {

namespace {

// Rounds whose results wait for their turn in the signature at once: a hash each, and with a
// log the whole outcome. Bounds memory whatever the round count.
constexpr uint64_t kChunk = 65536;
constexpr uint64_t kLoggedChunk = 1024;

// The reports' real numbers keep six significant digits: a float holds those exactly enough to
// print them back as they are.
mjjson::Json SixDigits(double value) {
    char digits[32];
    const std::to_chars_result written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 6);
    float rounded = 0;
    // to_chars writes no terminator, so written.ptr marks the end. For 12.3456789 the digits are
    // "12.3457", and rounded becomes the float nearest to that.
    std::from_chars(digits, written.ptr, rounded);
    return mjjson::Number(rounded);
}

// Relies on the hand types forming one unbroken range of codes between these two ends.
bool IsHandType(uint8_t code) {
    return code >= HU_PING && code <= HU_QINGLONGQIDUI;
}

// A worker's share of the totals; the first problem is the one of the lowest round.
struct PartTotals {
    BatchTotals totals;
    uint64_t problemRound = UINT64_MAX;
};

void Tally(uint64_t roundIndex, const RoundOutcome& outcome, PartTotals& part) {
    BatchTotals& totals = part.totals;
    ++totals.rounds;
    if (outcome.endReason == END_WINS) {
        ++totals.endedByWins;
    } else if (outcome.endReason == END_NO_CARD) {
        ++totals.endedByWall;
    } else {
        ++totals.otherEnds;
    }
    bool won[4] = {false, false, false, false};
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
            ++totals.chairWins[line.chair & 3];
            won[line.chair & 3] = true;
        }
    }
    for (int chair = 0; chair < 4; ++chair) {
        totals.chairRoundsWon[chair] += won[chair];
    }
    totals.refusedCommands += outcome.refusedCommands;
    totals.invariantFailures += outcome.invariantFailures;
    if (!outcome.firstProblem.empty() && roundIndex < part.problemRound) {
        part.problemRound = roundIndex;
        totals.firstProblem = "round " + std::to_string(roundIndex) + ": " + outcome.firstProblem;
    }
}

void Merge(const PartTotals& part, PartTotals& into) {
    const BatchTotals& from = part.totals;
    BatchTotals& totals = into.totals;
    totals.rounds += from.rounds;
    totals.endedByWins += from.endedByWins;
    totals.endedByWall += from.endedByWall;
    totals.otherEnds += from.otherEnds;
    totals.wins += from.wins;
    for (const auto& [code, wins] : from.huTypes) {
        totals.huTypes[code] += wins;
    }
    for (int chair = 0; chair < 4; ++chair) {
        totals.chairTotals[chair] += from.chairTotals[chair];
        totals.chairWins[chair] += from.chairWins[chair];
        totals.chairRoundsWon[chair] += from.chairRoundsWon[chair];
    }
    totals.refusedCommands += from.refusedCommands;
    totals.invariantFailures += from.invariantFailures;
    if (part.problemRound < into.problemRound) {
        into.problemRound = part.problemRound;
        totals.firstProblem = from.firstProblem;
    }
}

}  // namespace

BatchTotals PlayBatch(uint64_t count, const SetupOfRound& setupOf, int jobs, FILE* log) {
    const auto start = std::chrono::steady_clock::now();
    const int threads = std::max(1, jobs);
    // The workers stay up for the whole run, each with its own totals and its own kept tables
    // (the computer players' are per thread). Only the signature and the log need the rounds
    // in order: a chunk's rounds leave their hashes (and logged outcomes) in slots, and the
    // last worker to finish the chunk folds them in before all go on to the next.
    const uint64_t chunk = log != nullptr ? kLoggedChunk : kChunk;
    std::vector<uint64_t> hashes(static_cast<size_t>(std::min(chunk, count)));
    std::vector<RoundOutcome> logged(log != nullptr ? hashes.size() : 0);
    std::vector<PartTotals> parts(static_cast<size_t>(threads));
    Fnv1a signature;
    uint64_t first = 0;
    std::atomic<uint64_t> next{0};
    const auto chunkSize = [&] { return std::min(chunk, count - first); };
    const auto endChunk = [&]() noexcept {
        const uint64_t size = chunkSize();
        for (uint64_t i = 0; i < size; ++i) {
            signature.AddValue(hashes[i]);
            if (log != nullptr) {
                std::fprintf(log, "%s\n",
                             RoundLogLine(first + i, setupOf(first + i), logged[i]).c_str());
            }
        }
        first += size;
        next = 0;
    };
    std::barrier chunkDone(threads, endChunk);
    const auto work = [&](PartTotals& part) {
        while (first < count) {
            const uint64_t size = chunkSize();
            for (uint64_t i = next++; i < size; i = next++) {
                RoundOutcome outcome = PlayRound(setupOf(first + i), log != nullptr);
                Tally(first + i, outcome, part);
                hashes[i] = HashSettlement(outcome.lines);
                if (log != nullptr) {
                    logged[i] = std::move(outcome);
                }
            }
            chunkDone.arrive_and_wait();
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) {
        pool.emplace_back(work, std::ref(parts[static_cast<size_t>(t)]));
    }
    work(parts[0]);
    for (std::thread& thread : pool) {
        thread.join();
    }
    for (size_t t = 1; t < parts.size(); ++t) {
        Merge(parts[t], parts[0]);
    }
    BatchTotals totals = std::move(parts[0].totals);
    totals.signature = signature.Value();
    totals.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return totals;
}

// Index 0 gives mode 1 with seed 1, index 999 mode 1 with seed 1,000, and index 1,000 mode 2 with
// seed 1 again. The dealer comes from the seed, so it is the same in both modes.
RoundSetup BenchRoundSetup(uint64_t roundIndex) {
    RoundSetup setup;
    setup.mode = roundIndex < kBenchRoundsPerMode ? 1 : 2;
    setup.seed = roundIndex % kBenchRoundsPerMode + 1;
    setup.dealer = RoundDealer(setup.seed);
    return setup;
}

void AddTotals(const BatchTotals& totals, mjjson::Json& report) {
    report["end_reasons"] = {{"wins", totals.endedByWins},
                             {"wall", totals.endedByWall},
                             {"cut_short", totals.otherEnds}};
    mjjson::Json& huTypes = report["hu_types"] = mjjson::Json::object();
    for (const auto& [code, wins] : totals.huTypes) {
        huTypes[std::to_string(code)] = wins;
    }
    report["wins"] = totals.wins;
    // An empty batch reports 0 instead of dividing by zero.
    report["wins_per_round"] =
        SixDigits(totals.rounds == 0 ? 0.0 : double(totals.wins) / double(totals.rounds));
    report["chair_totals"] = totals.chairTotals;
    report["chair_wins"] = totals.chairWins;
    report["chair_rounds_won"] = totals.chairRoundsWon;
    report["refused_commands"] = totals.refusedCommands;
    report["invariant_failures"] = totals.invariantFailures;
    // The member is present only when there was a problem.
    if (!totals.firstProblem.empty()) {
        report["first_problem"] = totals.firstProblem;
    }
    report["signature"] = Hex64(totals.signature);
    report["seconds"] = SixDigits(totals.seconds);
    report["rounds_per_second"] =
        SixDigits(totals.seconds > 0 ? double(totals.rounds) / totals.seconds : 0.0);
}

std::string RoundLogLine(uint64_t roundIndex, const RoundSetup& setup,
                         const RoundOutcome& outcome) {
    mjjson::Json line = {{"round", roundIndex}};
    AddLoggedRound(LoggedPlay(setup, outcome), line);
    return mjjson::DumpCompact(line);
}

}  // namespace mjcli
