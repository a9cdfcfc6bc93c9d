// The settings files' "key=value" lines: what counts as a setting, how it is trimmed, and the
// line numbers the readers quote in their notices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/KeyValueLines.h"

namespace {

// Holds one callback's arguments as strings of its own. The defaulted comparison covers the line
// number and the raw text too, so a wrong count or a lost space fails the test.
struct Setting {
    int line;
    std::string key, value, raw;
    bool operator==(const Setting&) const = default;
};

std::vector<Setting> settingsOf(std::string_view text) {
    std::vector<Setting> found;
    // The callback gets views, so each is copied before it is kept.
    forEachKeyValueLine(
        text, [&](int line, std::string_view key, std::string_view value, std::string_view raw) {
            found.push_back({line, std::string(key), std::string(value), std::string(raw)});
        });
    return found;
}

TEST(KeyValueLines, KeepsSettingsTrimmedAndSkipsCommentsBlanksAndLinesWithoutEquals) {
    const std::string text =
        "# a comment=not a setting\n"
        "\n"
        "  large_tiles = on \r\n"
        "no equals here\n"
        "\t# indented comment\n"
        "url=https://x.example/a=b\n"
        "empty=\n"
        "=value without key\n"
        "last=1";  // no newline at the end
    const std::vector<Setting> expected = {
        {3, "large_tiles", "on", "  large_tiles = on \r"},
        {6, "url", "https://x.example/a=b", "url=https://x.example/a=b"},
        {7, "empty", "", "empty="},
        {8, "", "value without key", "=value without key"},
        {9, "last", "1", "last=1"},
    };
    EXPECT_EQ(settingsOf(text), expected);
}

TEST(KeyValueLines, EmptyTextAndBytesThatAreNotUtf8GiveWhatTheyHold) {
    EXPECT_TRUE(settingsOf("").empty());
    EXPECT_TRUE(settingsOf("\n\n\n").empty());
    const std::vector<Setting> garbled = settingsOf("na\xff\xfeme=\xc3\n");
    ASSERT_EQ(garbled.size(), 1u);
    EXPECT_EQ(garbled[0].key, "na\xff\xfeme");
    EXPECT_EQ(garbled[0].value, "\xc3");
}

}  // namespace
