/*
 * Runs the command-line tool inside the test process through RunCli and checks its exit status,
 * its report and its error message. Cli collects one run in a CliRun, Report parses the output as
 * JSON, and Find, IntOf and TilesOf pick the values out for comparison. The statuses checked are 0
 * for success, 1 when output or a log cannot be written, and 2 for bad arguments or input files.
 * Logs written by simulate, or built here from kept rounds, go to a scratch folder and back
 * through replay or history. Several tests pin signatures of seeded rounds, so a change in play
 * shows up here.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/Json.h"
#include "rules/RoundHistory.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"
#include "tools/cli/RoundDriver.h"
#include "tools/cli/Subcommands.h"

namespace {

using mjjson::Json;

// The order of the members matters: Cli fills them by position, and the bench tests build one by
// hand as {0, text, ""} to pass part of an output to Report.
struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// Takes over the file: it is closed on return, which also deletes a tmpfile, so the caller must
// not touch it again.
std::string ReadAll(FILE* file) {
    std::string text;
    // Writing left the position at the end; without the rewind the first read would find nothing.
    std::rewind(file);
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        text.append(buffer, n);
    }
    std::fclose(file);
    return text;
}

// Temporary files take output of any length, where a pipe that nobody reads until RunCli returns
// could fill up and block it. The status is taken first, then both files are read from their
// start.
CliRun Cli(const std::vector<std::string>& args) {
    FILE* out = std::tmpfile();
    FILE* err = std::tmpfile();
    const int status = mjcli::RunCli(args, out, err);
    return {status, ReadAll(out), ReadAll(err)};
}

// For runs that must succeed. The checks are EXPECT because ASSERT cannot be used in a function
// that returns a value; after a failure the caller still gets whatever was parsed, perhaps an
// empty value.
Json Report(const CliRun& run) {
    Json value;
    std::string error;
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(mjjson::Parse(run.out, 32, &value, &error)) << error << "\n" << run.out;
    return value;
}

// The member, or nullptr when the report lacks it.
const Json* Find(const Json& report, const char* key) {
    // The pointer leads into the caller's report and is good only as long as that report lives, so
    // callers that keep it hold the report in a named variable.
    const auto found = report.find(key);
    return found == report.end() ? nullptr : &*found;
}

// A missing or non-integer member gives -999, a value no test expects. A report without
// "refused_commands" therefore fails the comparison with 0 instead of passing as if nothing was
// refused.
int64_t IntOf(const Json& report, const char* key) {
    const Json* value = Find(report, key);
    return value != nullptr && value->is_number_integer() ? value->get<int64_t>() : -999;
}

// The "tile" members of a list of {tile, ...} objects.
std::vector<int64_t> TilesOf(const Json* list) {
    std::vector<int64_t> tiles;
    // A missing list counts as an empty one, so the comparison fails with readable values instead
    // of a crash. The conditional yields a temporary array, which the range-for keeps alive until
    // the loop ends.
    for (const Json& item : list != nullptr ? *list : Json::array()) {
        tiles.push_back(IntOf(item, "tile"));
    }
    return tiles;
}

// Tiles are numbered by suit and then rank: w from 0, t from 9, b from 18. The pair 5b is thus 18
// + 4 = 22, and 2t is 9 + 1 = 10. A "jiang" of 255 means that no pair was reported. In the row
// with --max-fan 6 the hand stays at 4 fan, so a higher cap does not raise it.
TEST(CliTest, AnalyzeReportsTheEnginesJudgement) {
    const struct {
        std::vector<std::string> args;
        bool complete;
        int type;
        const char* typeName;
        int fan;
        bool flowerPig;
        int jiang;
    } cases[] = {
        // Seven pairs of one suit, also a standard shape: judged as 清七对, capped at 4 fan.
        {{"--hand", "11223344556677w"}, true, 29, "清七对", 4, false, 0},
        {{"--hand", "123w456w789w22t55t"}, false, 0, "", 0, false, 255},
        {{"--hand", "11122233345w", "--melds", "peng:9w"}, true, 23, "清一色", 3, false, 2},
        {{"--hand", "222w555w888w555t22t", "--max-fan", "6"}, true, 27, "将碰", 4, false, 10},
        {{"--hand", "123w456w789w5b5b", "--melds", "angang:9b", "--mode", "2"},
         true,
         21,
         "平胡",
         2,
         false,
         22},
        // Judge32 still reports the pair of a shape that cannot win.
        {{"--hand", "123w456t789b11w234w"}, false, 0, "", 0, true, 0},
        {{"--hand", "123w456w789w11w234t", "--void", "t"}, false, 0, "", 0, true, 0},
    };
    // Each case becomes "analyze", "--hand", the hand and then its further options, so args[2] is
    // the hand's notation and names the failing case in the messages.
    for (const auto& c : cases) {
        std::vector<std::string> args = {"analyze"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Json report = Report(Cli(args));
        const Json* complete = Find(report, "complete");
        ASSERT_NE(complete, nullptr) << args[2];
        EXPECT_EQ(complete->get<bool>(), c.complete) << args[2];
        EXPECT_EQ(IntOf(report, "type"), c.type) << args[2];
        EXPECT_EQ(Find(report, "type_name")->get<std::string>(), c.typeName) << args[2];
        EXPECT_EQ(IntOf(report, "fan"), c.fan) << args[2];
        EXPECT_EQ(Find(report, "flower_pig")->get<bool>(), c.flowerPig) << args[2];
        EXPECT_EQ(IntOf(report, "jiang"), c.jiang) << args[2];
    }
}

// The hand's size decides the shape of the report. Thirteen tiles give "ting" and no "discards";
// fourteen give "discards", each with a "ting" of its own, and none at the top level.
TEST(CliTest, AnalyzeListsWaitsAndReadyDiscards) {
    const Json ready = Report(Cli({"analyze", "--hand", "123w456w789w22t55t"}));
    EXPECT_EQ(TilesOf(Find(ready, "ting")), (std::vector<int64_t>{10, 13}));
    EXPECT_EQ(IntOf(ready, "dajiao"), 1);
    EXPECT_EQ(Find(ready, "discards"), nullptr);

    // Drawing 9t: throwing it keeps the 2t/5t wait; nothing else leaves the hand ready.
    const Json drawn = Report(Cli({"analyze", "--hand", "123w456w789w22t55t9t"}));
    // The fourteenth tile 9t is number 17, the only discard listed; its own waits are the 10 and
    // 13 (2t and 5t) of the thirteen-tile hand above.
    const Json* discards = Find(drawn, "discards");
    ASSERT_NE(discards, nullptr);
    EXPECT_EQ(TilesOf(discards), (std::vector<int64_t>{17}));
    EXPECT_EQ(TilesOf(Find((*discards)[0], "ting")), (std::vector<int64_t>{10, 13}));
    EXPECT_EQ(Find(drawn, "ting"), nullptr);

    // A gang counts as three tiles towards the hand's size: eleven in the hand and the gang make a
    // complete fourteen.
    const Json gang = Report(
        Cli({"analyze", "--hand", "123w456w789w5b5b", "--melds", "angang:9b", "--mode", "2"}));
    ASSERT_EQ(Find(gang, "additions")->size(), 1u);
    EXPECT_EQ((*Find(gang, "additions"))[0].get<int64_t>(), 49);
}

TEST(CliTest, BadArgumentsGiveOneLineAndStatusTwo) {
    // The string with \xff is split in two because a hex escape takes in every hex digit that
    // follows, and the 3 would become part of it. That case and the one with a line break also
    // check that odd bytes in an argument do not spoil the one-line message. The ten-tile hand is
    // refused only for want of a meld: the two void-suit cases below it hold ten tiles and a meld,
    // so their size is right and the meld is what they test.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"analyze"},
        {"analyze", "--hand"},
        {"analyze", "--hand", "123x"},
        {"analyze", "--hand", "12\n3w"},
        {"analyze", "--hand",
         "12\xff"
         "3w"},
        {"analyze", "--hand", "11111w2345678t"},     // a fifth copy
        {"analyze", "--hand", "123456789w123456t"},  // fifteen tiles
        {"analyze", "--hand", "123w456w789w2t"},     // ten tiles
        {"analyze", "--hand", "123w456w789w22t55t", "--mode", "3"},
        {"analyze", "--hand", "123w456w789w22t55t", "--void", "t", "--mode", "2"},
        {"analyze", "--hand", "123w456w789w22t55t", "--melds", "peng:5t"},
        {"analyze", "--hand", "123w456w789w22t55t", "--colour", "red"},
        // Play never melds in the declared void suit.
        {"analyze", "--hand", "123w456w789w2t", "--melds", "peng:5b", "--void", "b"},
        {"analyze", "--hand", "123w456w789b2b", "--melds", "shun:1t", "--void", "t"},
        {"simulate"},
        {"simulate", "--rounds", "0"},
        {"simulate", "--rounds", "1x"},
        {"simulate", "--rounds", "5", "--human", "bot"},
        {"simulate", "--rounds", "5", "--jobs", "0"},
        {"simulate", "--rounds", "5", "--rounds", "6"},
        {"simulate", "--rounds", "5", "--log", "/nonexistent-folder/x.log"},
        {"simulate", "--rounds", "5", "--robots", "easy,normal,hard"},
        {"simulate", "--rounds", "5", "--robots", "easy,normal,hard,hard,easy"},
        {"simulate", "--rounds", "5", "--robots", "easy,normal,,hard"},
        {"simulate", "--rounds", "5", "--robots", "easy,Normal,hard,hard"},
        {"simulate", "--rounds", "5", "--robots", ""},
        {"simulate", "--rounds", "5", "--robots", "hard,easy,easy,easy", "--human", "idle"},
        {"replay"},
        {"replay", "/nonexistent-folder/x.log"},
        {"replay", ::testing::TempDir()},  // a folder is no log
        {"bench", "extra"},
        {"bench", "--checks", "--checks"},
    };
    for (const auto& args : cases) {
        const CliRun run = Cli(args);
        std::string shown;
        for (const auto& word : args) {
            shown += word + " ";
        }
        EXPECT_EQ(run.status, 2) << shown;
        EXPECT_TRUE(run.out.empty()) << shown;
        // Needed before the next check: in an empty text find gives npos, and size() - 1 wraps
        // round to the same value, so no message at all would pass as one line.
        ASSERT_FALSE(run.err.empty()) << shown;
        // The first line break is also the last character, so the message is exactly one finished
        // line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << run.err;
    }
}

// The help text is the same whether asked for alone or after a subcommand, so an option added to
// one subcommand has to appear in the common text.
TEST(CliTest, HelpNamesEverySubcommand) {
    const CliRun run = Cli({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char* word : {"analyze", "simulate", "replay", "bench", "--jobs", "--human"}) {
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
    for (const char* command : {"analyze", "simulate", "replay", "bench"}) {
        const CliRun asked = Cli({command, "--help"});
        EXPECT_EQ(asked.status, 0) << command << asked.err;
        EXPECT_EQ(asked.out, run.out) << command;
    }
}

// The rules engine lists every tile that completes a hand, also one of which the hand holds
// all four; the report says how many can still come.
TEST(CliTest, AWaitOnATileHeldFourTimesIsMarkedAsOneThatCannotCome) {
    // 1111w 456w 789w 234t waits for a second 1w to pair with the one left beside 111w. The hand
    // holds all four copies, so 4 - 4 = 0 can come.
    const Json report = Report(Cli({"analyze", "--hand", "1111w456w789w234t"}));
    const Json* ting = Find(report, "ting");
    ASSERT_NE(ting, nullptr);
    ASSERT_EQ(TilesOf(ting), (std::vector<int64_t>{0}));
    EXPECT_EQ(IntOf((*ting)[0], "left_in_wall_max"), 0);

    // The usual case for contrast: the hand holds two 2t and two 5t, which leaves 4 - 2 = 2 of
    // each.
    const Json open = Report(Cli({"analyze", "--hand", "123w456w789w22t55t"}));
    for (const Json& wait : *Find(open, "ting")) {
        EXPECT_EQ(IntOf(wait, "left_in_wall_max"), 2) << IntOf(wait, "tile");
    }
}

// /dev/full opens like any file but refuses every write, so this failure comes after the arguments
// were accepted and gives status 1. A log in a folder that does not exist cannot even be opened
// and gives status 2, as among the bad arguments.
TEST(CliTest, ALogThatCannotBeWrittenFailsTheRun) {
    const CliRun run = Cli({"simulate", "--rounds", "3", "--log", "/dev/full"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("/dev/full"), std::string::npos);
}

// The output went to /dev/full, or to a file that took ten bytes and refused the rest: the run
// is a failure, told in one line, not a success nobody saw.
TEST(CliTest, OutputThatDoesNotGetOutFailsTheRun) {
    const testutil::TempDir dir;
    const std::string log = dir.path() + "cli_lost_output.log";
    // Written before any limit is in force, so the replay command below has a whole log to read
    // and can fail only on its output.
    Report(Cli({"simulate", "--rounds", "2", "--seed", "4", "--log", log}));
    const std::vector<std::vector<std::string>> commands = {
        {"--help"},
        {"replay", "--help"},
        {"analyze", "--hand", "123w456w789w11t23t"},
        {"simulate", "--rounds", "2"},
        {"replay", log},
        {"bench"},
    };
    for (const bool shortWrite : {false, true}) {
        for (const auto& args : commands) {
            SCOPED_TRACE(args[0] + " " + args.back() + (shortWrite ? ", short write" : ", full"));
            // The two ways to lose output: /dev/full refuses the first byte, while the temporary
            // file takes what the size limit allows and then stops in the middle of the text.
            FILE* out = shortWrite ? std::tmpfile() : std::fopen("/dev/full", "w");
            ASSERT_NE(out, nullptr);
            // The message goes through a pipe, which the file size limit does not reach.
            int pipe[2];
            ASSERT_EQ(::pipe(pipe), 0);
            FILE* err = ::fdopen(pipe[1], "w");
            int status = 0;
            {
                // The inner block keeps the limit to this one call, so that the test's own later
                // writes do not come under it.
                testutil::FileSizeLimit limit(10);
                // The status is fixed before the output file is closed. Short output can wait in
                // the stream's buffer and fail only when flushed, so RunCli has to flush and check
                // the stream itself to return 1.
                status = mjcli::RunCli(args, out, err);
            }
            std::fclose(out);
            // Closing the writing end comes before the read: if no message was written, read then
            // returns 0 and the length check fails, where an open end would leave the test waiting
            // for ever.
            std::fclose(err);
            char message[512] = {};
            const ssize_t length = ::read(pipe[0], message, sizeof message - 1);
            ::close(pipe[0]);
            EXPECT_EQ(status, 1);
            ASSERT_GT(length, 0);
            const std::string text(message, static_cast<size_t>(length));
            // Searching backwards from position 0 can match only at the start, so this asks
            // whether the text begins with the prefix.
            EXPECT_EQ(text.rfind("mahjong-cli: cannot write the output: ", 0), 0u) << text;
            EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
        }
    }
}

// Each mode is played with both kinds of human, first on the default number of threads and then on
// three. Equal signatures show that sharing the rounds among threads changes neither their play
// nor the order in which they enter the signature.
TEST(CliTest, SimulatedRoundsAreCleanAndIndependentOfThreads) {
    for (const char* mode : {"1", "2"}) {
        for (const char* human : {"robot", "idle"}) {
            const std::vector<std::string> args = {
                "simulate", "--rounds", "60", "--mode", mode, "--seed", "11", "--human", human};
            const Json one = Report(Cli(args));
            std::vector<std::string> threaded = args;
            threaded.insert(threaded.end(), {"--jobs", "3"});
            const Json three = Report(Cli(threaded));
            EXPECT_EQ(IntOf(one, "rounds"), 60);
            EXPECT_EQ(IntOf(one, "refused_commands"), 0) << mode << human;
            EXPECT_EQ(IntOf(one, "invariant_failures"), 0) << mode << human;
            EXPECT_EQ(Find(one, "signature")->get<std::string>().size(), 16u);
            EXPECT_EQ(Find(one, "signature")->get<std::string>(),
                      Find(three, "signature")->get<std::string>())
                << mode << human;
        }
    }
}

// The stronger computer players make only moves the rules accept, the rule checks after every
// command hold, and each chair's strength shows in the report.
TEST(CliTest, EveryStrengthPlaysCleanRoundsInBothModes) {
    for (const char* mode : {"1", "2"}) {
        const Json report = Report(Cli({"simulate", "--rounds", "400", "--mode", mode, "--seed",
                                        "3", "--robots", "normal,hard,easy,hard", "--jobs", "3"}));
        EXPECT_EQ(IntOf(report, "rounds"), 400);
        EXPECT_EQ(IntOf(report, "refused_commands"), 0) << mode;
        EXPECT_EQ(IntOf(report, "invariant_failures"), 0) << mode;
        EXPECT_EQ(Find(report, "first_problem"), nullptr) << mode;
        EXPECT_EQ(*Find(report, "robots"), Json({"normal", "hard", "easy", "hard"}));
        const Json* won = Find(report, "chair_rounds_won");
        ASSERT_NE(won, nullptr);
        // Four chairs with more than 100 won rounds each make at least 404 in 400 rounds, so a
        // round counts for every chair that won in it, not for one winner only.
        for (const Json& chair : *won) {
            EXPECT_GT(chair.get<int64_t>(), 100) << mode;
        }
    }
    // Unless asked otherwise every chair is easy, and the rounds are those of before.
    const Json plain = Report(Cli({"simulate", "--rounds", "300", "--mode", "1", "--seed", "7",
                                   "--human", "idle", "--robots", "easy,easy,easy,easy"}));
    // The same value is pinned for mode 1 in IdleHumanSignaturesArePinned, where --robots is left
    // out. A deliberate change of play has to update both places.
    EXPECT_EQ(Find(plain, "signature")->get<std::string>(), "1535e0a06f115daf");
}

// 大师 makes only moves the rules accept, and the same seed brings the same rounds on any number
// of threads: its own generator is seeded by the round, never shared.
TEST(CliTest, MasterPlaysCleanRepeatableRounds) {
    for (const char* mode : {"1", "2"}) {
        // Empty at the start of each mode, so the run on one thread only sets the value and the
        // run on two is compared with it. Different modes are never compared.
        std::string signature;
        for (const char* jobs : {"1", "2"}) {
            const Json report =
                Report(Cli({"simulate", "--rounds", "4", "--mode", mode, "--seed", "5", "--robots",
                            "master,hard,master,easy", "--jobs", jobs}));
            EXPECT_EQ(IntOf(report, "refused_commands"), 0) << mode;
            EXPECT_EQ(IntOf(report, "invariant_failures"), 0) << mode;
            EXPECT_EQ(*Find(report, "robots"), Json({"master", "hard", "master", "easy"}));
            const std::string made = Find(report, "signature")->get<std::string>();
            EXPECT_TRUE(signature.empty() || made == signature) << mode << " jobs " << jobs;
            signature = made;
        }
    }
}

TEST(CliTest, ALoggedRunReplaysIdentically) {
    const testutil::TempDir dir;
    const std::string path = dir.path() + "cli_rounds.log";
    Report(Cli({"simulate", "--rounds", "12", "--mode", "2", "--seed", "5", "--log", path}));
    const Json replayed = Report(Cli({"replay", path}));
    EXPECT_EQ(IntOf(replayed, "rounds"), 12);
    EXPECT_TRUE(Find(replayed, "identical")->get<bool>());

    // The same log with one settlement amount changed no longer matches.
    std::stringstream text;
    // The temporary stream lives to the end of the statement, long enough for the whole file to be
    // copied.
    text << std::ifstream(path).rdbuf();
    std::string log = text.str();
    const size_t lines = log.find("\"lines\":[[");
    ASSERT_NE(lines, std::string::npos);
    // The amount is the third number of the first settlement line. In "lines":[[0,1,-200,... the
    // inner find gives the comma after 0, the outer one the comma after 1, and + 1 the start of
    // -200. The replacement below runs up to the next comma, so the log stays well-formed and only
    // the comparison can fail.
    const size_t money = log.find(',', log.find(',', lines) + 1) + 1;
    log.replace(money, log.find(',', money) - money, "12345");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // replay opens the file.
    std::ofstream(path) << log;
    const Json changed = Report(Cli({"replay", path}));
    EXPECT_FALSE(Find(changed, "identical")->get<bool>());
    // Rounds are counted from 0, and the edit was made in the first one.
    EXPECT_EQ(IntOf(changed, "first_different_round"), 0);
}

// Money written as an unsigned 32-bit number is not the money of the round; nor is a line of
// megabytes a round.
TEST(CliTest, ALogWithMoneyOutsideInt32OrAnOverlongLineIsRefused) {
    const testutil::TempDir dir;
    const std::string path = dir.path() + "cli_money.log";
    Report(Cli({"simulate", "--rounds", "4", "--seed", "3", "--log", path}));
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    std::string log = text.str();
    // Finds a negative number that follows a comma; minus is the comma's place and minus + 1 that
    // of the sign, so the text cut out below includes the sign.
    const size_t minus = log.find(",-");
    ASSERT_NE(minus, std::string::npos);
    const size_t end = log.find(',', minus + 1);
    const int64_t money = std::stoll(log.substr(minus + 1, end - minus - 1));
    // Adding 2^32 keeps the low 32 bits: -200 becomes 4294967096, which a reader that cuts it down
    // to 32 bits would take for -200 again. The replay has to check the range before it narrows
    // the number.
    log.replace(minus + 1, end - minus - 1, std::to_string(money + (int64_t{1} << 32)));
    std::ofstream(path) << log;
    CliRun run = Cli({"replay", path});
    EXPECT_EQ(run.status, 2) << run.out;

    // 3 << 20 is 3145728 spaces on a single line. The message must speak of the length, so a
    // refusal for being blank or malformed does not pass.
    std::ofstream(path) << std::string(3 << 20, ' ') << "\n";
    run = Cli({"replay", path});
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.err.find("longer"), std::string::npos) << run.err;
}

// A FIFO in place of the log once blocked the replay for ever; a device would feed it nothing
// or bytes without end.
TEST(CliTest, OnlyARegularFileIsReplayed) {
    testutil::TempDir dir;
    const std::string fifo = dir.path() + "rounds.log";
    // Nobody opens the FIFO for writing, so a plain open for reading would block. The kind of file
    // has to be found out without waiting for a writer.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/null"), std::string("/dev/zero")}) {
        const CliRun run = Cli({"replay", path});
        EXPECT_EQ(run.status, 2) << path;
        EXPECT_TRUE(run.out.empty()) << path;
        EXPECT_NE(run.err.find("is not a regular file"), std::string::npos) << path << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << path << run.err;
    }
}

TEST(CliTest, MalformedLogsAreRefused) {
    const std::string deep(100, '[');
    // The first five texts are broken as JSON; the later ones parse but hold values a round cannot
    // have, such as dealer 9 at a table of four. The text with \0 is given its length of 13
    // because the constructor would otherwise stop at the zero byte and lose both that byte and
    // the closing brace.
    const std::vector<std::string> texts = {
        "{\"round\":",
        "[1,2",
        "\"open",
        deep,
        std::string("{\"seed\":\"1\"\0}", 13),
        "{\"seed\":\"zz\",\"mode\":1,\"base\":100,\"dealer\":0,\"commands\":[],\"lines\":[]}",
        "{\"seed\":\"1\",\"mode\":1,\"base\":100,\"dealer\":9,\"commands\":[],\"lines\":[]}",
        "{\"seed\":\"1\",\"mode\":1,\"base\":100,\"dealer\":0,\"commands\":[[0,31]],"
        "\"lines\":[]}",
        // More hu codes on one line than an engine line holds.
        "{\"seed\":\"1\",\"mode\":1,\"base\":100,\"dealer\":0,\"commands\":[],"
        "\"lines\":[[0,0,5,1,[1,2,3,4,5,6,7,8,9,10,11]]]}",
    };
    const testutil::TempDir dir;
    const std::string path = dir.path() + "cli_bad.log";
    for (const std::string& text : texts) {
        // Opening the file again empties it, so each run sees one bad text alone.
        std::ofstream(path) << text << "\n";
        const CliRun run = Cli({"replay", path});
        EXPECT_EQ(run.status, 2) << text;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << text;
    }
}

// The idle human makes the table's own time-out choices (exchange, void suit, discard); its
// rounds change only with a deliberate change of those rules or of the computer players.
TEST(CliTest, IdleHumanSignaturesArePinned) {
    // The counts of refused commands and broken invariants are checked as well as the signature:
    // if only the signature differs, the rounds were still played by the rules but went another
    // way.
    const struct {
        const char* mode;
        const char* signature;
    } cases[] = {{"1", "1535e0a06f115daf"}, {"2", "f02a6d615b445828"}};
    for (const auto& c : cases) {
        const Json report = Report(Cli(
            {"simulate", "--rounds", "300", "--mode", c.mode, "--seed", "7", "--human", "idle"}));
        EXPECT_EQ(IntOf(report, "refused_commands"), 0) << c.mode;
        EXPECT_EQ(IntOf(report, "invariant_failures"), 0) << c.mode;
        const Json* signature = Find(report, "signature");
        ASSERT_NE(signature, nullptr) << c.mode;
        EXPECT_EQ(signature->get<std::string>(), c.signature) << "mode " << c.mode;
    }
}

// The fixed workload's signature changes only with a deliberate rule change; such a change
// updates this value in the same commit, saying why.
TEST(CliTest, BenchSignatureIsPinned) {
    const CliRun run = Cli({"bench"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The output ends in a line break, so the search starts one character before it and finds the
    // break in front of the last line. For "A\nB\n", of size 4, it starts at 2, finds the break at
    // 1, and the last line begins at 2.
    const size_t lastLine = run.out.rfind('\n', run.out.size() - 2) + 1;
    const std::string last = run.out.substr(lastLine);
    // Only the start is compared, because the seconds after it differ from run to run.
    EXPECT_EQ(last.rfind("signature=2edf7e727a05ba73 rounds=2000 seconds=", 0), 0u) << last;
    // The text before the last line is the JSON report; it is wrapped as a successful run so that
    // Report can parse it.
    const Json report = Report({0, run.out.substr(0, lastLine), ""});
    EXPECT_EQ(IntOf(report, "refused_commands"), 0);
    EXPECT_EQ(IntOf(report, "invariant_failures"), 0);
}

// With --checks the workload is also played with the rule checks: the same signature, no
// broken invariant, and the unchecked line stays last.
TEST(CliTest, BenchWithChecksPrintsBothRunsWithOneSignature) {
    const CliRun run = Cli({"bench", "--checks"});
    ASSERT_EQ(run.status, 0) << run.err;
    const size_t firstLineEnd = run.out.find('\n');
    const size_t lastLine = run.out.rfind('\n', run.out.size() - 2) + 1;
    // lastLine - 1 is the break that ends the checked line, so the search starts before it and
    // finds the break in front of that line.
    const size_t checkedLine = run.out.rfind('\n', lastLine - 2) + 1;
    // The checked line begins right after the first line, so the output is exactly three lines:
    // the report, the run with checks and the run without.
    ASSERT_EQ(checkedLine, firstLineEnd + 1) << run.out;
    const std::string checked = run.out.substr(checkedLine, lastLine - checkedLine);
    const std::string unchecked = run.out.substr(lastLine);
    EXPECT_EQ(checked.rfind("signature=2edf7e727a05ba73 rounds=2000 seconds=", 0), 0u) << checked;
    EXPECT_NE(checked.find("checks=on"), std::string::npos) << checked;
    EXPECT_EQ(unchecked.rfind("signature=2edf7e727a05ba73 rounds=2000 seconds=", 0), 0u);
    EXPECT_NE(unchecked.find("checks=off"), std::string::npos) << unchecked;
    const Json report = Report({0, run.out.substr(0, checkedLine), ""});
    EXPECT_EQ(IntOf(report, "invariant_failures"), 0);
    EXPECT_EQ(IntOf(report, "refused_commands"), 0);
}

}  // namespace

namespace {

// A round of the game's history: a simulated round whose chairs start with the coins of a
// table, kept with what the history screens read.
KeptRound PoorRound(uint64_t seed) {
    // The same seed gives the same start, so the tests can build several different rounds and
    // still know what to expect. The time, names and wins are set by hand and do not come from the
    // play.
    mjcli::RoundSetup setup;
    setup.mode = 2;
    setup.seed = seed;
    setup.coins = {250, 120, 4000, 90};
    const mjcli::RoundOutcome played = mjcli::PlayRound(setup, true);
    KeptRound kept;
    kept.round = mjcli::LoggedPlay(setup, played);
    kept.when = 1799080714;
    kept.names = {"甲", "乙", "丙"};
    // Type 23 is 清一色, as in the analyze cases, here with 3 fan. The history test expects this hand
    // as the biggest win.
    kept.humanWins = {{23, 3, true}};
    return kept;
}

TEST(CliTest, TheGamesHistoryAndEachOfItsLinesReplayIdenticallyAndAreListedNewestFirst) {
    testutil::TempDir dir;
    const std::string path = dir.path() + "round_history.jsonl";
    std::deque<KeptRound> rounds;
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        rounds.push_back(PoorRound(seed));
        // The rounds get the times 1799080715 to 1799080717, oldest first, so the listing has to
        // turn the file's order round.
        rounds.back().when += static_cast<int64_t>(seed);
    }
    const std::string text = round_history::TextOf(rounds);
    std::ofstream(path) << text;
    const Json replayed = Report(Cli({"replay", path}));
    EXPECT_EQ(IntOf(replayed, "rounds"), 3);
    EXPECT_TRUE(Find(replayed, "identical")->get<bool>());

    // A single kept line must be a whole log by itself. The middle round is used, so it cannot
    // depend on being the first or on a line before it.
    std::ofstream(path) << round_history::LineOf(rounds[1]) << "\n";
    EXPECT_TRUE(Find(Report(Cli({"replay", path})), "identical")->get<bool>());

    // The three good lines are followed by one that breaks off. The history listing counts it as
    // damaged and still shows the others, whereas replay refuses a malformed log outright.
    std::ofstream(path) << text << "{\"when\":\n";
    const Json listed = Report(Cli({"history", path}));
    EXPECT_EQ(IntOf(listed, "rounds"), 3);
    EXPECT_EQ(IntOf(listed, "damaged_lines"), 1);
    const Json* newest = Find(listed, "newest_first");
    // Both conditions are in one ASSERT so that the size is asked only of a list that exists, and
    // the test stops before the first entry is read from a missing or shorter one.
    ASSERT_TRUE(newest != nullptr && newest->size() == 3);
    EXPECT_EQ(IntOf((*newest)[0], "when"), 1799080717);
    const Json* biggest = Find((*newest)[0], "biggest_win");
    ASSERT_NE(biggest, nullptr);
    EXPECT_EQ(Find(*biggest, "hand_name")->get<std::string>(), "清一色");
    EXPECT_EQ(IntOf(*biggest, "fan"), 3);

    // A folder in place of the file and a missing argument both give status 2, as they do for
    // replay.
    EXPECT_EQ(Cli({"history", dir.path()}).status, 2);
    EXPECT_EQ(Cli({"history"}).status, 2);
}

}  // namespace
