/*
 * Checks how the game's command line becomes options and then a table field. Word lists go through
 * ParseGameOptions, which reports a refusal as text in error and leaves that text empty on
 * success; ResolveTableField then turns accepted options into mode, stake and coin limits. The
 * tests cover refused lines, the bounds of single values, defaults, the help text and the reading
 * of a local time. They work on plain values in memory and share no state, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include "app/GameOptions.h"
#include "base/LocalCalendar.h"

namespace {

// A command line that must be refused, with a piece of text its error has to contain. The rest of
// the wording is free to change.
struct BadLine {
    std::vector<std::string> args;
    const char* mentions;
};

TEST(GameOptions, RefusesWhatItCannotUse) {
    // Some rows fail on a single value, others on a combination, such as --rounds without
    // --headless. The seeds -4 and 12x matter because strtoull alone would wrap the first and read
    // the second as 12. A nan needs its own row since it compares false with both ends of a range.
    const BadLine cases[] = {
        {{"--table", "3"}, "--table"},
        {{"--table"}, "needs a value"},
        {{"--base", "100", "--min", "10"}, "go together"},
        {{"--base", "70000", "--min", "1", "--max", "2"}, "--base"},
        {{"--base", "100", "--min", "5000", "--max", "1000"}, "above"},
        {{"--seed", "-4"}, "--seed"},
        {{"--seed", "12x"}, "--seed"},
        {{"--speed", "0"}, "--speed"},
        {{"--speed", "nan"}, "--speed"},
        {{"--fullscreen"}, "unknown option"},
        {{"--now"}, "needs a value"},
        {{"--now", "tomorrow"}, "--now"},
        {{"--now", "2026-02-30 09:00"}, "--now"},
        {{"--now", "2026-12-24 25:00"}, "--now"},
        {{"--now", "2026-12-24 09:60"}, "--now"},
        {{"--now", "2026-12-24 09:00 extra"}, "--now"},
        {{"--now", "1969-12-31 12:00"}, "--now"},
        {{"--table", "1", "--headless", "--rounds", "-1"}, "--rounds"},
        {{"--table", "1", "--headless", "--frame-clock"}, "--frame-clock is for a window"},
        {{"--table", "1", "--rounds", "3"}, "--rounds needs --headless"},
        {{"--headless", "--script", "s.txt", "--table", "1", "--rounds", "3"}, "without --script"},
        {{"--now", "2107-01-01 00:00"}, "--now"},
    };
    for (const BadLine& line : cases) {
        const ParsedOptions parsed = ParseGameOptions(line.args);
        // Also catches a line that was wrongly accepted: its error is empty, so the search finds
        // nothing.
        EXPECT_NE(parsed.error.find(line.mentions), std::string::npos)
            << line.args[0] << ": " << parsed.error;
    }
}

// A factor far below the range once left a headless run frames that never moved its clock.
TEST(GameOptions, SpeedOnlyWithinItsRangeAndTheRefusalNamesIt) {
    // Both ends belong to the range: 0.1 and 1000 pass, while their near neighbours 0.0999 and
    // 1000.5 do not.
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"1e-300", false}, {"0.0999", false}, {"0.1", true},    {"1", true},
        {"1000", true},    {"1000.5", false}, {"1e308", false}, {"inf", false},
        {"-2", false},     {"2x", false},     {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedOptions parsed = ParseGameOptions({"--speed", c.text});
        if (c.accepted) {
            EXPECT_EQ(parsed.error, "");
        } else {
            // The whole message is compared here, ending in the text as typed. A number out of
            // range and a word such as 2x get the same refusal.
            EXPECT_EQ(parsed.error,
                      std::string("--speed: not a factor from 0.1 to 1000: ") + c.text);
        }
    }
}

TEST(GameOptions, ReadsEveryOption) {
    // The seed is 2^64 - 1, the largest unsigned 64-bit value, which a signed or floating-point
    // reading would not keep exactly.
    const ParsedOptions parsed =
        ParseGameOptions({"--table", "2", "--base", "1000", "--min", "60000", "--max", "2000000",
                          "--headless", "--script", "s.txt", "--seed", "18446744073709551615",
                          "--speed", "2.5", "--data-dir", "/tmp/d", "--assets", "/tmp/a"});
    ASSERT_EQ(parsed.error, "");
    const GameOptions& o = parsed.options;
    EXPECT_EQ(o.mode, 2);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scriptFile, "s.txt");
    // Has to stop the test when the seed is absent, because reading an empty optional is
    // undefined.
    ASSERT_TRUE(o.seed.has_value());
    EXPECT_EQ(*o.seed, 18446744073709551615ULL);
    EXPECT_DOUBLE_EQ(o.speed, 2.5);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    // Neither --rounds nor --frame-clock is on the line above, so these two are defaults.
    EXPECT_EQ(o.rounds, 1);
    EXPECT_FALSE(o.frameClock);
    // Needs a line of its own, as --frame-clock is refused together with --headless.
    EXPECT_TRUE(ParseGameOptions({"--frame-clock", "--script", "s.txt"}).options.frameClock);
    const TableField field = ResolveTableField(o);
    EXPECT_EQ(field.mode, 2);
    EXPECT_EQ(field.baseStake, 1000);
    EXPECT_EQ(field.minCoins, 60000);
    EXPECT_EQ(field.maxCoins, 2000000);
}

// Zero is a valid count, unlike the -1 refused above, and the upper end is the largest 32-bit
// signed integer.
TEST(GameOptions, RoundsPlayOnHeadlessWithoutAScript) {
    const ParsedOptions endless = ParseGameOptions({"--table", "1", "--headless", "--rounds", "0"});
    ASSERT_EQ(endless.error, "");
    EXPECT_EQ(endless.options.rounds, 0);
    EXPECT_EQ(
        ParseGameOptions({"--headless", "--table", "2", "--rounds", "2147483647"}).options.rounds,
        2147483647);
}

TEST(GameOptions, WithoutAFieldTheFirstFieldOfTheModeOpens) {
    // With no options at all the mode falls back to 1. The parsed options are a temporary that
    // ends with this statement, so the field is held by value.
    const TableField none = ResolveTableField(ParseGameOptions({}).options);
    EXPECT_EQ(none.mode, 1);
    EXPECT_EQ(none.baseStake, 100);
    EXPECT_EQ(none.minCoins, 3000);
    EXPECT_EQ(none.maxCoins, 100000);
    const TableField river = ResolveTableField(ParseGameOptions({"--table", "2"}).options);
    EXPECT_EQ(river.mode, 2);
    EXPECT_EQ(river.baseStake, 200);
    EXPECT_EQ(river.minCoins, 12000);
    EXPECT_EQ(river.maxCoins, 400000);
}

TEST(GameOptions, HelpNamesEveryOption) {
    const std::string help = GameOptionsHelp("mahjong");
    for (const char* option :
         {"--table", "--base", "--min", "--max", "--headless", "--script", "--seed", "--speed",
          "--data-dir", "--assets", "--version", "--help"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    // The debug clock is listed apart, after the player's options.
    const size_t debug = help.find("Debug options:");
    ASSERT_NE(debug, std::string::npos);
    // find gives the first mention, so an option named anywhere before the heading fails here.
    EXPECT_GT(help.find("--now"), debug);
    EXPECT_GT(help.find("--rounds"), debug);
    EXPECT_GT(help.find("--frame-clock"), debug);
    EXPECT_GT(help.find("clock forward"), debug);
}

TEST(GameOptions, NowIsALocalTime) {
    // The dates sit on calendar edges: the last minute of a year, a leap day, and 1 March 2100,
    // which follows 28 February because 2100 is no leap year. A date without a time means
    // midnight.
    const struct {
        const char* text;
        int year, month, day, hour, minute;
    } cases[] = {
        {"2026-12-24 09:00", 2026, 12, 24, 9, 0},
        {"2026-12-31 23:59", 2026, 12, 31, 23, 59},
        {"2028-02-29 12:30", 2028, 2, 29, 12, 30},
        {"2100-03-01", 2100, 3, 1, 0, 0},
    };
    for (const auto& c : cases) {
        const ParsedOptions parsed = ParseGameOptions({"--now", c.text});
        ASSERT_EQ(parsed.error, "") << c.text;
        ASSERT_TRUE(parsed.options.now.has_value());
        // Converting the instant back to local calendar fields lets the same expected numbers hold
        // in whatever time zone the test runs.
        const struct tm local = mjtime::LocalDate(*parsed.options.now);
        // struct tm counts years from 1900 and months from 0, so December 2026 is held as 126 and
        // 11.
        EXPECT_EQ(local.tm_year + 1900, c.year) << c.text;
        EXPECT_EQ(local.tm_mon + 1, c.month) << c.text;
        EXPECT_EQ(local.tm_mday, c.day) << c.text;
        EXPECT_EQ(local.tm_hour, c.hour) << c.text;
        EXPECT_EQ(local.tm_min, c.minute) << c.text;
    }
    EXPECT_FALSE(ParseGameOptions({}).options.now.has_value());
}

}  // namespace
