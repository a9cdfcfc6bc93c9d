// mahjong-cli simulate, replay and bench: many rounds on the engine with the trace off.
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/WriteLog.h"
#include "tools/cli/CommandLine.h"
#include "tools/cli/JsonReader.h"
#include "tools/cli/JsonWriter.h"
#include "tools/cli/RoundBatch.h"
#include "tools/cli/RoundSeeds.h"
#include "tools/cli/Subcommands.h"

namespace mjcli {

namespace {

constexpr int64_t kMaxRounds = 100000000;
constexpr int64_t kMaxJobs = 256;

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

bool ReadByte(const JsonValue* value, int maximum, uint8_t* out) {
    if (value == nullptr || value->kind != JsonValue::Kind::Integer || value->integer < 0 ||
        value->integer > maximum) {
        return false;
    }
    *out = static_cast<uint8_t>(value->integer);
    return true;
}

// Reads one log line back: the round's setup, its commands and its settlement lines.
bool ReadLogLine(const std::string& text, RoundSetup* setup, std::vector<SentCommand>* commands,
                 std::vector<SettlementLine>* lines, std::string* error) {
    JsonValue root;
    if (!ParseJson(text, &root, error)) {
        return false;
    }
    const JsonValue* seed = root.Find("seed");
    const JsonValue* mode = root.Find("mode");
    const JsonValue* base = root.Find("base");
    const JsonValue* sent = root.Find("commands");
    const JsonValue* settled = root.Find("lines");
    uint8_t dealer = 0;
    if (seed == nullptr || seed->kind != JsonValue::Kind::String ||
        !ParseHex64(seed->text, &setup->seed) || mode == nullptr ||
        mode->kind != JsonValue::Kind::Integer || (mode->integer != 1 && mode->integer != 2) ||
        base == nullptr || base->kind != JsonValue::Kind::Integer || base->integer < 1 ||
        base->integer > 65535 || !ReadByte(root.Find("dealer"), 3, &dealer) || sent == nullptr ||
        sent->kind != JsonValue::Kind::Array || settled == nullptr ||
        settled->kind != JsonValue::Kind::Array) {
        *error = "a round needs seed, mode, base, dealer, commands and lines";
        return false;
    }
    setup->mode = static_cast<int>(mode->integer);
    setup->base = static_cast<uint16_t>(base->integer);
    setup->dealer = dealer;
    for (const JsonValue& item : sent->items) {
        SentCommand command{};
        if (item.kind != JsonValue::Kind::Array || item.items.size() != 5 ||
            !ReadByte(&item.items[0], 255, &command.chair) ||
            !ReadByte(&item.items[1], 255, &command.id) ||
            !ReadByte(&item.items[2], 255, &command.payload[0]) ||
            !ReadByte(&item.items[3], 255, &command.payload[1]) ||
            !ReadByte(&item.items[4], 255, &command.payload[2])) {
            *error = "a command is [chair, id, byte, byte, byte]";
            return false;
        }
        commands->push_back(command);
    }
    for (const JsonValue& item : settled->items) {
        SettlementLine line{};
        if (item.kind != JsonValue::Kind::Array || item.items.size() != 5 ||
            !ReadByte(&item.items[0], 255, &line.chair) ||
            !ReadByte(&item.items[1], 255, &line.otherChair) ||
            item.items[2].kind != JsonValue::Kind::Integer || item.items[2].integer < INT32_MIN ||
            item.items[2].integer > INT32_MAX || !ReadByte(&item.items[3], 255, &line.fan) ||
            item.items[4].kind != JsonValue::Kind::Array) {
            *error = "a settlement line is [chair, other, money, fan, [types]], money an int32";
            return false;
        }
        line.money = static_cast<int32_t>(item.items[2].integer);
        for (const JsonValue& type : item.items[4].items) {
            uint8_t code = 0;
            if (!ReadByte(&type, 255, &code)) {
                *error = "a hu code is a byte";
                return false;
            }
            line.types.push_back(code);
        }
        lines->push_back(std::move(line));
    }
    return true;
}

// A logged round takes a few kilobytes; a longer line is no round of ours, and parsing it
// whole could take gigabytes.
constexpr size_t kMaxLogLine = 1 << 20;

enum class LineRead { Line, End, TooLong };

LineRead ReadLogText(std::istream& in, std::vector<char>& buffer, std::string* text) {
    buffer.resize(kMaxLogLine + 2);
    in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const auto count = static_cast<size_t>(in.gcount());
    if (in.fail() && !in.eof() && count == buffer.size() - 1) {
        return LineRead::TooLong;
    }
    if (count == 0 && !in) {
        return LineRead::End;
    }
    // gcount counts the newline that getline took out.
    text->assign(buffer.data(), count > 0 && !in.eof() ? count - 1 : count);
    if (text->size() > kMaxLogLine) {
        return LineRead::TooLong;
    }
    return LineRead::Line;
}

bool SameLines(const std::vector<SettlementLine>& a, const std::vector<SettlementLine>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].chair != b[i].chair || a[i].otherChair != b[i].otherChair ||
            a[i].money != b[i].money || a[i].fan != b[i].fan || a[i].types != b[i].types) {
            return false;
        }
    }
    return true;
}

}  // namespace

int RunSimulate(const std::vector<std::string>& args, FILE* out, FILE* err) {
    CommandLine line;
    std::string error;
    if (!line.Parse(args, {"rounds", "mode", "seed", "base", "jobs", "human", "log"}, &error)) {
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
    if (!line.Integer("rounds", 1, kMaxRounds, 0, &rounds, &error) ||
        !line.Integer("mode", 1, 2, 1, &mode, &error) ||
        !line.Integer("seed", 0, INT64_MAX, 1, &seed, &error) ||
        !line.Integer("base", 1, 65535, 100, &base, &error) ||
        !line.Integer("jobs", 1, kMaxJobs, 1, &jobs, &error) ||
        !line.Choice("human", {"robot", "idle"}, "robot", &human, &error)) {
        return UsageError(err, error);
    }
    std::unique_ptr<FILE, FileCloser> log;
    if (line.Has("log")) {
        log.reset(std::fopen(line.Text("log", "").c_str(), "w"));
        if (!log) {
            return UsageError(err, "cannot write the log file '" + line.Text("log", "") + "'");
        }
    }

    mjlog::SetEnabled(false);
    const bool idle = human == "idle";
    const SetupOfRound setupOf = [&](uint64_t i) {
        RoundSetup setup;
        setup.mode = static_cast<int>(mode);
        setup.base = static_cast<uint16_t>(base);
        setup.idleHuman = idle;
        setup.seed = RoundSeed(static_cast<uint64_t>(seed), i);
        setup.dealer = RoundDealer(setup.seed);
        return setup;
    };
    const BatchTotals totals =
        PlayBatch(static_cast<uint64_t>(rounds), setupOf, static_cast<int>(jobs), log.get());
    if (log) {
        // A full disk shows in the stream's error flag or only when the last bytes go out.
        const bool written = std::ferror(log.get()) == 0;
        if (std::fclose(log.release()) != 0 || !written) {
            std::fprintf(err, "mahjong-cli: cannot write the log file '%s'\n",
                         line.Text("log", "").c_str());
            return kExitFailure;
        }
    }

    JsonWriter json;
    json.BeginObject();
    json.Key("rounds").Int(static_cast<int64_t>(totals.rounds));
    json.Key("mode").Int(mode);
    json.Key("seed").Int(seed);
    json.Key("base").Int(base);
    json.Key("human").String(human);
    json.Key("jobs").Int(jobs);
    WriteTotals(totals, json);
    json.EndObject();
    std::fprintf(out, "%s\n", json.Text().c_str());
    return kExitOk;
}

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
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        return UsageError(err, "'" + path + "' is a folder, not a log file");
    }
    std::ifstream file(path);
    if (!file) {
        return UsageError(err, "cannot read '" + path + "'");
    }
    mjlog::SetEnabled(false);
    uint64_t rounds = 0;
    bool identical = true;
    int64_t firstDifferent = -1;
    std::string text;
    std::vector<char> buffer;
    for (uint64_t number = 1;; ++number) {
        const LineRead read = ReadLogText(file, buffer, &text);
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
        RoundSetup setup;
        std::vector<SentCommand> commands;
        std::vector<SettlementLine> logged;
        if (!ReadLogLine(text, &setup, &commands, &logged, &error)) {
            return UsageError(err, "line " + std::to_string(number) + ": " + error);
        }
        const RoundOutcome replayed = ReplayRound(setup, commands);
        if (!SameLines(replayed.lines, logged) && identical) {
            identical = false;
            firstDifferent = static_cast<int64_t>(rounds);
        }
        ++rounds;
    }
    if (file.bad()) {
        std::fprintf(err, "mahjong-cli: cannot read '%s'\n", path.c_str());
        return kExitFailure;
    }
    JsonWriter json;
    json.BeginObject().Key("rounds").Int(static_cast<int64_t>(rounds));
    json.Key("identical").Bool(identical);
    if (!identical) {
        json.Key("first_different_round").Int(firstDifferent);
    }
    json.EndObject();
    std::fprintf(out, "%s\n", json.Text().c_str());
    return kExitOk;
}

int RunBench(const std::vector<std::string>& args, FILE* out, FILE* err) {
    CommandLine line;
    std::string error;
    if (!line.Parse(args, {}, &error)) {
        return UsageError(err, error);
    }
    if (!line.Positional().empty()) {
        return UsageError(err, "bench takes no arguments");
    }
    mjlog::SetEnabled(false);
    const BatchTotals totals = PlayBatch(2 * kBenchRoundsPerMode, BenchRoundSetup, 1, nullptr);
    JsonWriter json;
    json.BeginObject();
    json.Key("rounds").Int(static_cast<int64_t>(totals.rounds));
    json.Key("modes").BeginArray().Int(1).Int(2).EndArray();
    WriteTotals(totals, json);
    json.EndObject();
    std::fprintf(out, "%s\n", json.Text().c_str());
    std::fprintf(out, "signature=%s rounds=%llu seconds=%.3f rounds_per_second=%.0f\n",
                 Hex64(totals.signature).c_str(), static_cast<unsigned long long>(totals.rounds),
                 totals.seconds, totals.seconds > 0 ? double(totals.rounds) / totals.seconds : 0.0);
    return kExitOk;
}

}  // namespace mjcli
