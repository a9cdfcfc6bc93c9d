/*
 * Picks the subcommand from the first word, passes it the remaining words and returns its result
 * as the exit status. The subcommands come back here for their two common endings: UsageError for
 * bad arguments, and PrintOutput for a finished text. Both write only to the streams handed down
 * from RunCli, with results on one and complaints on the other, so a reader of the JSON never
 * meets an error line in it. Nothing is kept between calls.
 */
#include "tools/cli/Subcommands.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "base/Utf8Text.h"
#include "base/WriteOut.h"

namespace mjcli {

namespace {

// A raw string, printed exactly as it stands, line breaks included. It repeats defaults and limits
// that live in the subcommands, such as the fan cap of 4 in analyze, so a change there needs one
// here.
constexpr const char* kHelp =
    R"(mahjong-cli: check a Sichuan mahjong hand, and play, replay and measure
rounds on the rules engine. Every subcommand prints JSON on standard output;
bad arguments give a one-line error on standard error and exit status 2, an
output that cannot be written (a full disk) one line and status 1.

  mahjong-cli analyze --hand TILES [--melds MELDS] [--void w|t|b] [--mode 1|2] [--max-fan N]
      Judges a hand. TILES are digits followed by a suit letter: w (or m) wan,
      t (or s) tiao, b (or p) tong; "123w55t" is 1w 2w 3w 5t 5t. MELDS are
      comma-separated KIND:TILE with KIND shun (lowest tile), peng, minggang,
      angang or wangang, e.g. "peng:5t,angang:9b". With 14 - 3 x melds tiles the
      last tile is the drawn one and the report lists the discards that leave
      the hand ready; with 13 - 3 x melds tiles it lists the winning tiles.
      --void declares a void suit (blood battle only), --mode 1 blood battle
      (default) or 2 blood flow, --max-fan the fan cap (default 4).
      Report: hand, melds, complete, type, type_name, additions, fan,
      flower_pig, jiang, and ting + dajiao or discards.

  mahjong-cli simulate --rounds N [--mode 1|2] [--seed S] [--base B] [--jobs J]
                       [--human robot|idle] [--robots S0,S1,S2,S3] [--log FILE]
      Plays N complete rounds with computer players on every chair (--human
      robot, the default) or with chair 0 as a player who never touches the
      screen (--human idle: the table's time-out choices). Round i is seeded
      from (S, i), so results do not depend on J, the number of threads.
      --robots gives each chair's computer player a strength, chair 0 first:
      easy (the table's 简单, the default for every chair), normal (普通),
      hard (困难) or master (大师, which plays each choice out on deals of the
      tiles it cannot see: some hundred times slower), e.g. --robots
      hard,easy,easy,easy; with --human idle chair 0's entry must be easy. --base is the base stake (default 100). --log
      writes one JSON line per round: seed, dealer, every command sent and the
      settlement lines.
      Report: rounds, mode, seed, robots, end_reasons, hu_types,
      wins_per_round, chair_totals (coins won per chair), chair_wins,
      chair_rounds_won (rounds with at least one win), refused_commands,
      invariant_failures, signature, seconds, rounds_per_second.

  mahjong-cli replay FILE
      Replays a --log file (a regular file: no pipe or device) on fresh engines
      and reports whether every round gave the same settlement lines:
      {"rounds": N, "identical": true|false}.
      The game's round history (round_history.jsonl in its data folder), or
      any line of it, is such a file too: each round keeps its chairs' coins.

  mahjong-cli history FILE
      Lists the game's round history, newest first: when (seconds since
      1970), mode, base, seed, the number of commands, the computer players'
      names, each chair's result, the human's wins (hand type, its name, fan,
      self-drawn) and the biggest of them. Report: rounds, damaged_lines,
      longer_than_a_history, newest_first.

  mahjong-cli bench [--checks]
      The fixed workload (1,000 rounds of each mode, seeds 1 to 1,000, robots
      on all chairs, one thread), played without the rule checks. Prints its
      JSON report, then as the last line "signature=HEX rounds=2000 seconds=S
      rounds_per_second=R checks=off". --checks first plays the workload with
      the checks simulate runs after every command (the report is of that
      run) and prints its line, "... checks=on", before the last one.

  mahjong-cli --help
      This text.
)";

}  // namespace

// Always returns kExitUsage, so a caller can report and leave in one statement. The program's name
// is put in front here and should not be part of the message.
int UsageError(FILE* err, const std::string& message) {
    // The message may quote what the user typed: keep it one line of valid text.
    std::string line = "mahjong-cli: ";
    // The loop has no step of its own: each branch moves i on, by one byte for a replaced one and
    // by the full sequence for a valid character.
    for (size_t i = 0; i < message.size();) {
        const size_t length = mjtext::Utf8SequenceLength(message, i);
        // A length of 0 marks a byte that starts no valid UTF-8 sequence. Control characters
        // become '?' as well, so "a\nb" is shown as "a?b" on one line. The cast matters where char
        // is signed: the first byte of a Chinese character would otherwise count as negative and
        // be replaced.
        if (length == 0 || static_cast<unsigned char>(message[i]) < 0x20) {
            line += '?';
            ++i;
        } else {
            line.append(message, i, length);
            i += length;
        }
    }
    std::fprintf(err, "%s\n", line.c_str());
    return kExitUsage;
}

// The text is flushed as well as written, because a full disk may show up only when the buffer is
// emptied. The failure becomes a line on err and kExitFailure, which keeps it apart from bad
// arguments.
int PrintOutput(FILE* out, FILE* err, const std::string& text) {
    if (mjio::WriteAndFlush(out, text)) {
        return kExitOk;
    }
    // errno has to be read straight after the failed write; another library call in between could
    // overwrite it.
    std::fprintf(err, "mahjong-cli: cannot write the output: %s\n", std::strerror(errno));
    return kExitFailure;
}

// The order of the steps matters: the empty check makes args[0] and begin() + 1 valid, and the
// help check runs before any subcommand sees its words.
int RunCli(const std::vector<std::string>& args, FILE* out, FILE* err) {
    if (args.empty()) {
        return UsageError(err, "no subcommand (try --help)");
    }
    const std::string_view command = args[0];
    // With a single word this is empty, and the subcommand itself decides whether that is enough.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // Only the first two words are ever tested with this. "replay help" therefore prints the help
    // and does not look for a file of that name, while a help word further along is left to the
    // subcommand.
    const auto isHelp = [](std::string_view word) {
        return word == "--help" || word == "-h" || word == "help";
    };
    // "analyze --help" and the like ask for the same text as "--help".
    if (isHelp(command) || (!rest.empty() && isHelp(rest[0]))) {
        // Help that was asked for is ordinary output: it goes to out with status 0, unless writing
        // it fails.
        return PrintOutput(out, err, kHelp);
    }
    if (command == "analyze") {
        return RunAnalyze(rest, out, err);
    }
    if (command == "simulate") {
        return RunSimulate(rest, out, err);
    }
    if (command == "replay") {
        return RunReplay(rest, out, err);
    }
    if (command == "history") {
        return RunHistory(rest, out, err);
    }
    if (command == "bench") {
        return RunBench(rest, out, err);
    }
    // Reached when no name matched. The word is quoted as typed, and UsageError replaces the bytes
    // that cannot be shown.
    return UsageError(err, "unknown subcommand '" + std::string(command) + "' (try --help)");
}

}  // namespace mjcli
