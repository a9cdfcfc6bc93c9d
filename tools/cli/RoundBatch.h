// Plays many rounds on threads that each keep their own totals, added up at the end, and folds
// the rounds into the signature in round order: every figure but the time is the same whatever
// the number of threads.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "base/JsonFwd.h"
#include "tools/cli/RoundDriver.h"

namespace mjcli {

struct BatchTotals {
    uint64_t rounds = 0;
    uint64_t endedByWins = 0;
    uint64_t endedByWall = 0;
    uint64_t otherEnds = 0;  // rounds cut short by a refused command or a stuck table
    uint64_t wins = 0;
    std::map<int, uint64_t> huTypes;  // hand type of every win
    int64_t chairTotals[4] = {0, 0, 0, 0};
    uint64_t chairWins[4] = {0, 0, 0, 0};       // wins of each chair
    uint64_t chairRoundsWon[4] = {0, 0, 0, 0};  // rounds in which the chair won at least once
    uint64_t refusedCommands = 0;
    uint64_t invariantFailures = 0;
    std::string firstProblem;  // with its round index
    uint64_t signature = 0;
    double seconds = 0;
};

using SetupOfRound = std::function<RoundSetup(uint64_t roundIndex)>;

// Plays rounds 0 .. count-1 on `jobs` threads. With a log file, one JSON line per round is
// written in round order.
BatchTotals PlayBatch(uint64_t count, const SetupOfRound& setupOf, int jobs, FILE* log);

inline constexpr uint64_t kBenchRoundsPerMode = 1000;

// Round i of the fixed bench workload: seeds 1 to 1,000 in mode 1, then again in mode 2,
// robots on every chair.
RoundSetup BenchRoundSetup(uint64_t roundIndex);

// Adds the members shared by the simulate and bench reports to `report`.
void AddTotals(const BatchTotals& totals, mjjson::Json& report);

// One log line: the round's setup, its commands and its settlement lines.
std::string RoundLogLine(uint64_t roundIndex, const RoundSetup& setup, const RoundOutcome& outcome);

}  // namespace mjcli
