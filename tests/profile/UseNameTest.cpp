/*
 * Checks the cutting of delimited text, the reading of name lists from a property list and the
 * random draw of names from them. UseName keeps its lists and its dictionary in static state, so a
 * test writes the file, calls InitPlayerName and only then draws. ResetForNextRun drops that state
 * and lets the next file be read.
 */
#include "profile/UseName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/support/TraceCapture.h"

namespace {

using Pieces = std::vector<std::string>;

// A text with n delimiters gives n + 1 pieces, so empty text still gives one. The search goes from
// left to right without overlap: in "a--b---c" the second cut takes the first two of three dashes
// and leaves "-c". An empty delimiter cuts nothing.
TEST(SplitTest, KeepsEveryPieceIncludingEmptyOnes) {
    const struct {
        std::string text;
        std::string delimiter;
        Pieces pieces;
    } cases[] = {
        {"a,b", ",", {"a", "b"}},
        {"a,,b", ",", {"a", "", "b"}},
        {"a,b,", ",", {"a", "b", ""}},
        {"", ",", {""}},
        {"abc", ",", {"abc"}},
        {"甲,\n\t乙", ",", {"甲", "\n\t乙"}},
        {"a--b---c", "--", {"a", "b", "-c"}},
        {"a,b", "", {"a,b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " / " + c.delimiter);
        EXPECT_EQ(split(c.text, c.delimiter), c.pieces);
    }
}

// The names go into the markup as they are, so they must not contain characters such as < or &
// unless the test wants a broken file.
std::string nameList(const std::string& boys, const std::string& girls) {
    return "<plist><dict><key>boyName</key><string>" + boys +
           "</string><key>grilsName</key><string>" + girls + "</string></dict></plist>";
}

class UseNameTest : public ::testing::Test {
  protected:
    // Resetting on both sides keeps a test free of state left by earlier ones and leaves none for
    // those after it.
    void SetUp() override { UseName::ResetForNextRun(); }
    void TearDown() override { UseName::ResetForNextRun(); }

    testutil::TempDir m_dir;
    testutil::TraceCapture m_trace{m_dir.path()};
};

TEST_F(UseNameTest, DrawsFollowLrand48AndLoseTheirLineBreakPairs) {
    m_dir.write("PlayerName.plist", nameList("丙", "甲,\n\t乙"));
    UseName::InitPlayerName();
    // Reading keeps the line break and tab in front of a name. They are removed only when the name
    // is drawn.
    EXPECT_EQ(UseName::grilsNameList, (Pieces{"甲", "\n\t乙"}));
    EXPECT_EQ(UseName::boyNameList, (Pieces{"丙"}));

    constexpr long kSeed = 20240101;
    // The generator is seeded twice with the same value: once to note the numbers in advance, once
    // for the real draws. This works only while each draw takes exactly one lrand48 number and
    // reduces it by the list size, here 2.
    srand48(kSeed);
    std::vector<long> expectedIndexes;
    for (int i = 0; i < 40; ++i) {
        expectedIndexes.push_back(lrand48() % 2);
    }
    srand48(kSeed);
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        // Any gender but 1 draws from the female list.
        const std::string name = UseName::getRandName(i % 2 == 0 ? 0 : 2);
        EXPECT_EQ(name, expectedIndexes[i] == 0 ? "甲" : "乙") << "draw " << i;
        seen.insert(name);
    }
    // Guards the test itself: a seed that gave only one of the two names would prove little.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(UseName::getRandName(1), "丙");
}

TEST_F(UseNameTest, RemovesEveryLineBreakPairOfAName) {
    // The pair stands at the start, in the middle and at the end, so removing just the first one
    // would fail.
    m_dir.write("PlayerName.plist", nameList("\n\t老\n\t王\n\t", "x"));
    UseName::InitPlayerName();
    EXPECT_EQ(UseName::getRandName(1), "老王");
}

TEST_F(UseNameTest, DictionaryReadFirstServesTheWholeRun) {
    m_dir.write("first.plist", "<plist><dict><key>k</key><string>one</string></dict></plist>");
    m_dir.write("second.plist", "<plist><dict><key>k</key><string>two</string></dict></plist>");
    EXPECT_EQ(UseName::chineseWord("k", "first.plist"), "one");
    // The second file name is ignored because a dictionary is already held. A key absent from it
    // gives an empty string.
    EXPECT_EQ(UseName::chineseWord("k", "second.plist"), "one");
    EXPECT_EQ(UseName::chineseWord("absent", "second.plist"), "");
}

TEST_F(UseNameTest, WithoutNamesTheDrawIsThePlayerWordLoggedOnce) {
    const struct {
        const char* label;
        const char* file;  // nullptr: no name file at all
    } cases[] = {
        {"no file", nullptr},
        {"not a property list", "<plist><dict><key>boyName"},
        {"keys missing", "<plist><dict><key>other</key><string>甲</string></dict></plist>"},
        {"values empty",
         "<plist><dict><key>boyName</key><string></string>"
         "<key>grilsName</key><string/></dict></plist>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Without the reset the dictionary and lists of the previous row would serve this one too.
        // The old file is also removed, so that the row without a file really has none.
        UseName::ResetForNextRun();
        std::filesystem::remove(m_dir.path() + "PlayerName.plist");
        if (c.file) {
            m_dir.write("PlayerName.plist", c.file);
        }
        m_trace.lines.clear();
        UseName::InitPlayerName();
        for (int gender : {0, 1, 2, 1}) {
            EXPECT_EQ(UseName::getRandName(gender), "玩家");
        }
        // Initialising again within the same run must not log the fallback a second time. The
        // reset at the top of the loop is what allows one line per row.
        UseName::InitPlayerName();
        EXPECT_EQ(UseName::getRandName(1), "玩家");
        EXPECT_EQ(m_trace.countContaining("玩家"), 1);
    }
}

TEST_F(UseNameTest, OddBytesInNamesAreDrawnAsTheyAre) {
    // These three bytes are not valid UTF-8. They must come through reading and drawing unchanged,
    // with only the line break and tab removed.
    const std::string odd("\xff\xe4\xb8", 3);
    m_dir.write("PlayerName.plist", nameList(odd + "\n\t", odd));
    UseName::InitPlayerName();
    EXPECT_EQ(UseName::getRandName(1), odd);
    EXPECT_EQ(UseName::getRandName(0), odd);
}

}  // namespace
