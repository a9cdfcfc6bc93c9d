/*
 * Checks how a word file is cut into a list and how texts are searched for those words. Each test
 * writes pingbi.txt into a temporary directory, loads the shared SensitiveWords::instance from it,
 * then looks at the word list, the answers or the captured log lines. Since the filter is one
 * shared object, every test has to leave it empty.
 */
#include "profile/SensitiveWords.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/support/TraceCapture.h"

namespace {

using Words = std::list<std::string>;

// m_dir must stay declared before m_trace, because members are built in that order and the capture
// takes the directory's path.
class SensitiveWordsTest : public ::testing::Test {
  protected:
    // Loads the words from a pingbi.txt holding exactly these bytes.
    void loadFile(const std::string& bytes) {
        m_dir.write("pingbi.txt", bytes);
        SensitiveWords::instance.load();
    }
    void TearDown() override {
        // The file has to go before the load: loading without a file is what empties the list.
        std::filesystem::remove(m_dir.path() + "pingbi.txt");
        SensitiveWords::instance.load();  // leaves the shared filter empty for other tests
    }

    testutil::TempDir m_dir;
    testutil::TraceCapture m_trace{m_dir.path()};
};

// The last row has zero bytes inside its strings, so it gives explicit lengths, 10 for the file
// and 3 for the word. A plain literal would end at the first zero byte.
TEST_F(SensitiveWordsTest, WordFileIsCutAtSeparatorsWithoutEmptyPiecesOrDuplicates) {
    const struct {
        const char* label;
        std::string bytes;
        Words words;
    } cases[] = {
        {"CR LF pair and a repeat", "abc\r\nxyz,abc\n", {"abc", "xyz"}},
        {"no final separator", "abc\nxyz", {"abc", "xyz"}},
        {"empty file", "", {}},
        {"only separators", ",,\r\n\n", {}},
        {"spaces belong to the word", " a b ,c\r", {" a b ", "c"}},
        {"first occurrence keeps its place", "b\na\nb\nc\na\n", {"b", "a", "c"}},
        {"odd bytes are kept as they are",
         std::string("\xff\xfe\n\xe4\xb8\na\0b,", 10),
         {"\xff\xfe", "\xe4\xb8", std::string("a\0b", 3)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        loadFile(c.bytes);
        EXPECT_EQ(SensitiveWords::instance.words(), c.words);
        EXPECT_EQ(SensitiveWords::instance.count(), static_cast<int>(c.words.size()));
    }
}

TEST_F(SensitiveWordsTest, LoadingLogsSizeAndCountsBeforeAndAfterRemovingDuplicates) {
    loadFile("abc\r\nxyz,abc\n");
    // The text has 13 bytes and three pieces, of which the second abc is dropped. Comparing the
    // whole vector also fixes the order and allows no further lines.
    EXPECT_EQ(m_trace.lines, (std::vector<std::string>{"正在载入屏蔽字库", "大小13", "敏感词数量3",
                                                       "敏感词数量2"}));
}

TEST_F(SensitiveWordsTest, TextIsRefusedWhenAWordOccursAnywhereInIt) {
    // Matching works on bytes, not characters: 中 is E4 B8 AD, so the word B8 AD is found inside
    // it.
    loadFile("qz\n\xb8\xad\n");  // the second word is the tail of the UTF-8 bytes of 中
    const struct {
        std::string text;
        bool refused;
    } cases[] = {
        {"qz", true},         {"aqzb", true},
        {"aaqz", true},       {"q z", false},
        {"QZ", false},        {"", false},
        {"q", false},         {"中", true},
        {"\xff\xfeqz", true}, {std::string("\0q\0", 3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Drops the lines of the load and of earlier texts, so the count below belongs to this
        // text alone.
        m_trace.lines.clear();
        EXPECT_EQ(SensitiveWords::instance.containSensitive(c.text), c.refused);
        EXPECT_EQ(m_trace.countContaining("发现敏感词: "), c.refused ? 1 : 0);
    }
}

TEST_F(SensitiveWordsTest, MissingFileRefusesNothing) {
    // A word is loaded first, so the zero count below proves that a load without a file discards
    // the old list.
    loadFile("qz\n");
    std::filesystem::remove(m_dir.path() + "pingbi.txt");
    m_trace.lines.clear();
    SensitiveWords::instance.load();
    EXPECT_EQ(SensitiveWords::instance.count(), 0);
    EXPECT_FALSE(SensitiveWords::instance.containSensitive("qz"));
    EXPECT_EQ(m_trace.lines, std::vector<std::string>{"正在载入屏蔽字库"});
}

}  // namespace
