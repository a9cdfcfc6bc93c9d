// The subcommands' option reader: values, positional words, and the refusals with their texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/cli/CommandLine.h"

namespace {

// Positional words stand before and between the options and must keep their order. "-7" begins
// with a dash, yet it has to be read as the value of --seed and not as an option.
TEST(CommandLine, ReadsValuesAndPositionalWordsInAnyOrder) {
    mjcli::CommandLine line;
    std::string error;
    ASSERT_TRUE(line.Parse({"first", "--rounds", "20", "second", "--seed", "-7"},
                           {"rounds", "seed"}, &error))
        << error;
    EXPECT_EQ(line.Text("rounds", ""), "20");
    EXPECT_EQ(line.Text("seed", ""), "-7");
    EXPECT_FALSE(line.Has("mode"));
    EXPECT_EQ(line.Positional(), (std::vector<std::string>{"first", "second"}));
}

// The three cases leave Parse by different exits: a word CLI11 left over, an option counted twice,
// and an exception for the missing value. The texts are compared whole because users see them.
TEST(CommandLine, RefusesUnknownRepeatedAndValuelessOptions) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--mode", "1"}, "unknown option --mode"},
        {{"--rounds", "1", "--rounds", "2"}, "option --rounds given twice"},
        {{"--rounds"}, "option --rounds needs a value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        mjcli::CommandLine line;
        std::string error;
        EXPECT_FALSE(line.Parse(c.args, {"rounds", "seed"}, &error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
