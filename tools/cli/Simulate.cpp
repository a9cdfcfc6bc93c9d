// mahjong-cli simulate, replay and bench: many rounds on the engine with the trace off.
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/OpenRegularFile.h"
#include "base/WriteLog.h"
#include "rules/ComputerPlayer.h"
#include "tools/cli/CommandLine.h"
#include "tools/cli/RoundBatch.h"
#include "tools/cli/RoundSeeds.h"
#include "tools/cli/Subcommands.h"

namespace mjcli {

namespace {

constexpr int64_t kMaxRounds = 100000000;
constexpr int64_t kMaxJobs = 256;

// Lets unique_ptr close a FILE. The result of fclose is dropped here, which is why RunSimulate
// closes its log by hand.
struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

// A log line nests three deep; anything much deeper is no round of ours.
constexpr int kMaxLogDepth = 32;

// Reads one log line back: the round's setup, its commands and its settlement lines.
bool ReadLogLine(const std::string& text, RoundSetup* setup, std::vector<SentCommand>* commands,
                 std::vector<SettlementLine>* lines, std::string* error) {
    mjjson::Json root;
    LoggedRound round;
    // Parsing comes first and ReadLoggedRound runs on its result; whichever fails leaves its
    // message in error, and the other outputs stay untouched.
    if (!mjjson::Parse(text, kMaxLogDepth, &root, error) || !ReadLoggedRound(root, &round, error)) {
        return false;
    }
    // Only the fields a log stores are set. The rest of setup keeps the caller's values, which in
    // a replay are the defaults, with checks on.
    setup->seed = round.seed;
    setup->mode = round.mode;
    setup->base = round.base;
    setup->dealer = round.dealer;
    setup->coins = round.coins;
    *commands = std::move(round.commands);
    *lines = std::move(round.lines);
    return true;
}

// A logged round takes a few kilobytes; a longer line is no round of ours, and parsing it
// whole could take gigabytes.
constexpr size_t kMaxLogLine = 1 << 20;

// TooLong leaves the rest of the line unread in the stream, so the caller has to stop there.
enum class LineRead { Line, End, TooLong };

// The next line of the log without its newline; a last line may lack one.
LineRead ReadLogText(FILE* in, std::string* text) {
    text->clear();
    int c = 0;
    // c is an int so that EOF stays distinct from a byte of 0xFF. The unlocked read skips the
    // stream lock for each character, which is fine while one thread uses the stream.
    while ((c = getc_unlocked(in)) != EOF && c != '\n') {
        // Tested before the byte is added: a line of exactly 1048576 bytes still passes, and one
        // more byte is too long.
        if (text->size() == kMaxLogLine) {
            return LineRead::TooLong;
        }
        text->push_back(static_cast<char>(c));
    }
    // An empty line in the middle of the log is a Line with empty text, which RunReplay skips. A
    // read error also ends the loop as EOF, so the caller must look at ferror once it gets End.
    return c == EOF && text->empty() ? LineRead::End : LineRead::Line;
}

// "--robots easy,normal,easy,easy": the strength of each chair's computer player, chair 0 first.
bool ParseRobots(const std::string& text, std::array<RobotStrength, 4>* robots,
                 std::string* error) {
    std::vector<std::string> names;
    // Splits at commas and keeps empty pieces: "easy,normal" gives "easy" from 0 and "normal" from
    // 5, and a trailing comma adds an empty name. An empty text yields one empty name, so it fails
    // the count below.
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        names.push_back(text.substr(start, comma == std::string::npos ? comma : comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    if (names.size() != robots->size()) {
        *error =
            "--robots needs four strengths separated by commas, chair 0 first (e.g. "
            "easy,normal,easy,easy), not '" +
            text + "'";
        return false;
    }
    // Strengths are stored as they are read, so a bad third name leaves the first two already
    // replaced; the caller must not use robots after a failure.
    for (size_t chair = 0; chair < names.size(); ++chair) {
        const std::optional<RobotStrength> strength = StrengthNamed(names[chair]);
        if (!strength) {
            *error = "--robots: '" + names[chair] + "' is not easy, normal, hard or master";
            return false;
        }
        (*robots)[chair] = *strength;
    }
    return true;
}

}  // namespace

int RunSimulate(const std::vector<std::string>& args, FILE* out, FILE* err) {
    CommandLine line;
    std::string error;
    if (!line.Parse(args, {"rounds", "mode", "seed", "base", "jobs", "human", "robots", "log"},
                    &error)) {
        return UsageError(err, error);
    }
    if (!line.Positional().empty()) {
        return UsageError(err, "unexpected argument '" + line.Positional()[0] + "'");
    }
    if (!line.Has("rounds")) {
        return UsageError(err, "simulate needs --rounds N");
    }
    int64_t rounds = 0, mode = 0, seed = 0, base = 0, jobs = 0;
    std::string human;
    // The upper bound of base is the largest uint16_t, so the narrowing cast into RoundSetup below
    // loses nothing.
    if (!line.Integer("rounds", 1, kMaxRounds, 0, &rounds, &error) ||
        !line.Integer("mode", 1, 2, 1, &mode, &error) ||
        !line.Integer("seed", 0, INT64_MAX, 1, &seed, &error) ||
        !line.Integer("base", 1, 65535, 100, &base, &error) ||
        !line.Integer("jobs", 1, kMaxJobs, 1, &jobs, &error) ||
        !line.Choice("human", {"robot", "idle"}, "robot", &human, &error)) {
        return UsageError(err, error);
    }
    // Starts from the defaults of RoundSetup, so leaving out --robots gives the same players as a
    // plain setup.
    std::array<RobotStrength, 4> robots = RoundSetup().robots;
    if (line.Has("robots") && !ParseRobots(line.Text("robots", ""), &robots, &error)) {
        return UsageError(err, error);
    }
    if (human == "idle" && robots[0] != RobotStrength::Easy) {
        return UsageError(err,
                          "--human idle leaves chair 0 without a computer player: its "
                          "--robots entry must be easy");
    }
    // Opened after the options have been checked, because mode "w" empties an existing file at
    // once.
    std::unique_ptr<FILE, FileCloser> log;
    if (line.Has("log")) {
        log.reset(std::fopen(line.Text("log", "").c_str(), "w"));
        if (!log) {
            return UsageError(err, "cannot write the log file '" + line.Text("log", "") + "'");
        }
    }

    mjlog::SetEnabled(false);
    const bool idle = human == "idle";
    // PlayBatch calls this from several threads at the same time, and a second time for a round it
    // logs. It must therefore depend on i alone and change nothing shared; the captured variables
    // stay fixed during the run.
    const SetupOfRound setupOf = [&](uint64_t i) {
        RoundSetup setup;
        setup.mode = static_cast<int>(mode);
        setup.base = static_cast<uint16_t>(base);
        setup.idleHuman = idle;
        setup.robots = robots;
        setup.seed = RoundSeed(static_cast<uint64_t>(seed), i);
        setup.dealer = RoundDealer(setup.seed);
        return setup;
    };
    const BatchTotals totals =
        PlayBatch(static_cast<uint64_t>(rounds), setupOf, static_cast<int>(jobs), log.get());
    if (log) {
        // A full disk shows in the stream's error flag or only when the last bytes go out.
        const bool written = std::ferror(log.get()) == 0;
        // fclose stands first in the condition so that the file is closed even when an error was
        // already seen. release() gives up ownership, which keeps FileCloser from closing it a
        // second time.
        if (std::fclose(log.release()) != 0 || !written) {
            std::fprintf(err, "mahjong-cli: cannot write the log file '%s'\n",
                         line.Text("log", "").c_str());
            return kExitFailure;
        }
    }

    mjjson::Json report = {
        {"rounds", totals.rounds}, {"mode", mode}, {"seed", seed}, {"base", base},
        {"human", human},          {"jobs", jobs}};
    mjjson::Json& strengths = report["robots"] = mjjson::Json::array();
    for (RobotStrength strength : robots) {
        strengths.push_back(StrengthName(strength));
    }
    AddTotals(totals, report);
    return PrintOutput(out, err, mjjson::DumpCompact(report) + "\n");
}

// Plays each logged round again from its setup and commands and compares the settlement lines with
// the logged ones. A difference is a result and not an error: it goes into the report, and the
// exit code is whatever PrintOutput returns. A malformed or overlong line ends the replay without
// a report.
int RunReplay(const std::vector<std::string>& args, FILE* out, FILE* err) {
    CommandLine line;
    std::string error;
    if (!line.Parse(args, {}, &error)) {
        return UsageError(err, error);
    }
    if (line.Positional().size() != 1) {
        return UsageError(err, "replay needs exactly one FILE");
    }
    const std::string& path = line.Positional()[0];
    // A log is a file that simulate wrote: a FIFO or a device would block the replay or feed it
    // without end (each line is still held to kMaxLogLine).
    const int fd = mjfile::OpenRegularFile(path);
    if (fd < 0) {
        // Copied at once, since building the message could change errno.
        const int error = errno;
        return UsageError(
            err, error == EISDIR ? "'" + path + "' is a folder, not a log file"
                 : error == EINVAL
                     ? "'" + path + "' is not a regular file (a pipe or a device is no log)"
                     : "cannot read '" + path + "': " + std::strerror(error));
    }
    // On success the stream owns fd and closes it. On failure fd still belongs to this function,
    // hence the explicit close below.
    const std::unique_ptr<FILE, FileCloser> file(::fdopen(fd, "r"));
    if (!file) {
        ::close(fd);
        return UsageError(err, "cannot read '" + path + "'");
    }
    mjlog::SetEnabled(false);
    uint64_t rounds = 0;
    bool identical = true;
    int64_t firstDifferent = -1;
    std::string text;
    // number counts lines from 1, blank ones included, for the error messages; rounds counts
    // replayed rounds. With a blank second line, the third line is number 3 but round index 1.
    for (uint64_t number = 1;; ++number) {
        const LineRead read = ReadLogText(file.get(), &text);
        if (read == LineRead::End) {
            break;
        }
        if (read == LineRead::TooLong) {
            return UsageError(err, "line " + std::to_string(number) + " is longer than " +
                                       std::to_string(kMaxLogLine) + " bytes");
        }
        if (text.empty()) {
            continue;
        }
        // Made anew for each line, so nothing carries over from the round before.
        RoundSetup setup;
        std::vector<SentCommand> commands;
        std::vector<SettlementLine> logged;
        if (!ReadLogLine(text, &setup, &commands, &logged, &error)) {
            return UsageError(err, "line " + std::to_string(number) + ": " + error);
        }
        const RoundOutcome replayed = ReplayRound(setup, commands);
        // Testing identical keeps the index of the first difference; later ones do not overwrite
        // it. The index is taken before rounds is raised, so it starts at 0.
        if (replayed.lines != logged && identical) {
            identical = false;
            firstDifferent = static_cast<int64_t>(rounds);
        }
        ++rounds;
    }
    // Reached after End, which a failed read gives as well as a finished file; without this test a
    // partly read log would be reported as a whole one.
    if (std::ferror(file.get()) != 0) {
        std::fprintf(err, "mahjong-cli: cannot read '%s'\n", path.c_str());
        return kExitFailure;
    }
    mjjson::Json report = {{"rounds", rounds}, {"identical", identical}};
    if (!identical) {
        report["first_different_round"] = firstDifferent;
    }
    return PrintOutput(out, err, mjjson::DumpCompact(report) + "\n");
}

namespace {

// Plays the fixed workload on the calling thread without a log: indexes 0 to 999 in mode 1, then
// 1000 to 1999 in mode 2, so index 1000 is seed 1 again. Only the checks setting differs between
// calls.
BatchTotals PlayBenchWorkload(bool checks) {
    return PlayBatch(
        2 * kBenchRoundsPerMode,
        [checks](uint64_t roundIndex) {
            RoundSetup setup = BenchRoundSetup(roundIndex);
            setup.checks = checks;
            return setup;
        },
        1, nullptr);
}

std::string BenchLine(const BatchTotals& totals, bool checks) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "signature=%s rounds=%llu seconds=%.3f rounds_per_second=%.0f checks=%s\n",
                  Hex64(totals.signature).c_str(), static_cast<unsigned long long>(totals.rounds),
                  totals.seconds, totals.seconds > 0 ? double(totals.rounds) / totals.seconds : 0.0,
                  checks ? "on" : "off");
    return line;
}

}  // namespace

int RunBench(const std::vector<std::string>& args, FILE* out, FILE* err) {
    // --checks is a switch without a value, unlike the options CommandLine reads.
    std::vector<std::string> rest;
    bool checks = false;
    for (const std::string& word : args) {
        // Only the first --checks is taken out; a repeated one stays in rest and is left to
        // CommandLine to judge.
        if (word == "--checks" && !checks) {
            checks = true;
        } else {
            rest.push_back(word);
        }
    }
    CommandLine line;
    std::string error;
    if (!line.Parse(rest, {}, &error)) {
        return UsageError(err, error);
    }
    if (!line.Positional().empty()) {
        return UsageError(err, "bench takes no arguments");
    }
    mjlog::SetEnabled(false);
    // With --checks the workload is played twice, first with the checks and then without. Both
    // signatures are printed, so they can be compared, and the two rates show what the checks
    // cost.
    BatchTotals checked;
    if (checks) {
        checked = PlayBenchWorkload(true);
    }
    const BatchTotals unchecked = PlayBenchWorkload(false);
    // The JSON report describes the checked run when there is one; the unchecked run then appears
    // only in the last text line.
    const BatchTotals& reported = checks ? checked : unchecked;
    mjjson::Json report = {{"rounds", reported.rounds}, {"modes", {1, 2}}, {"checks", checks}};
    AddTotals(reported, report);
    std::string text = mjjson::DumpCompact(report) + "\n";
    if (checks) {
        text += BenchLine(checked, true);
    }
    return PrintOutput(out, err, text + BenchLine(unchecked, false));
}

}  // namespace mjcli
