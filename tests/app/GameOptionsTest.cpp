#include <gtest/gtest.h>

#include "app/GameOptions.h"

namespace {

struct BadLine {
    std::vector<std::string> args;
    const char* mentions;
};

TEST(GameOptions, RefusesWhatItCannotUse) {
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
    };
    for (const BadLine& line : cases) {
        const ParsedOptions parsed = ParseGameOptions(line.args);
        EXPECT_NE(parsed.error.find(line.mentions), std::string::npos)
            << line.args[0] << ": " << parsed.error;
    }
}

TEST(GameOptions, ReadsEveryOption) {
    const ParsedOptions parsed =
        ParseGameOptions({"--table", "2", "--base", "1000", "--min", "60000", "--max", "2000000",
                          "--headless", "--script", "s.txt", "--seed", "18446744073709551615",
                          "--speed", "2.5", "--data-dir", "/tmp/d", "--assets", "/tmp/a"});
    ASSERT_EQ(parsed.error, "");
    const GameOptions& o = parsed.options;
    EXPECT_EQ(o.mode, 2);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scriptFile, "s.txt");
    ASSERT_TRUE(o.seed.has_value());
    EXPECT_EQ(*o.seed, 18446744073709551615ULL);
    EXPECT_DOUBLE_EQ(o.speed, 2.5);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    const TableField field = ResolveTableField(o);
    EXPECT_EQ(field.mode, 2);
    EXPECT_EQ(field.baseStake, 1000);
    EXPECT_EQ(field.minCoins, 60000);
    EXPECT_EQ(field.maxCoins, 2000000);
}

TEST(GameOptions, WithoutAFieldTheFirstFieldOfTheModeOpens) {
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
    for (const char* option : {"--table", "--base", "--min", "--max", "--headless", "--script",
                               "--seed", "--speed", "--data-dir", "--assets", "--help"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

}  // namespace
