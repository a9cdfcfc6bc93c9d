// The round history's file: rounds survive the run, the last hundred are kept, and a damaged or
// unreadable file neither stops the game nor disappears without the player being told.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "shell/RoundHistoryFile.h"
#include "tests/support/TempDir.h"

namespace {

// Runs RoundHistoryFile against real files in a temporary folder that is set as the writable path.
// startUp reads the file and reports how that went, append adds a round in memory and writes the
// history out, and takeNotice hands over a waiting message for the player and clears it. A second
// object on the same folder plays the next start of the game.
class RoundHistoryFileTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::FileUtils::getInstance().setWritablePath(m_dir.path()); }
    // FileUtils is one shared instance, so the path is reset to keep this test's folder from
    // carrying over into later tests.
    void TearDown() override { engine::FileUtils::getInstance().setWritablePath(""); }

    // Joined without a separator, so the folder's path has to end in one.
    std::string historyPath() const { return m_dir.path() + RoundHistoryFile::kFileName; }

    // Rounds differ only in when, which lets a test tell which of them were kept.
    static KeptRound Round(int64_t when) {
        KeptRound kept;
        kept.when = when;
        kept.names = {"甲", "乙", "丙"};
        kept.results = {100, -100, 0, 0};
        kept.round.commands = {{0, 42, {1, 2, 3}}};
        return kept;
    }

    testutil::TempDir m_dir;
};

TEST_F(RoundHistoryFileTest, RoundsAreWrittenAtOnceReadAtTheNextStartAndTheLastHundredKept) {
    RoundHistoryFile history;
    EXPECT_EQ(history.startUp(), RoundHistoryFile::Loaded::Missing);
    EXPECT_EQ(history.takeNotice(), "");
    // Rounds 0 to 102 are added, three more than are kept. The oldest, 0, 1 and 2, drop out,
    // leaving 3 at the front and 102 at the back.
    for (int i = 0; i < 103; ++i) {
        ASSERT_TRUE(history.append(Round(i)));
    }
    EXPECT_EQ(history.rounds().size(), round_history::kRounds);

    RoundHistoryFile next;
    EXPECT_EQ(next.startUp(), RoundHistoryFile::Loaded::Read);
    ASSERT_EQ(next.rounds().size(), round_history::kRounds);
    EXPECT_EQ(next.rounds().front().when, 3);
    EXPECT_EQ(next.rounds().back().when, 102);
    EXPECT_EQ(next.rounds().back().names[2], "丙");
    EXPECT_EQ(next.takeNotice(), "");
}

TEST_F(RoundHistoryFileTest,
       ADamagedHistoryKeepsItsGoodRoundsAndThePlayerIsToldBeforeItIsReplaced) {
    const std::string good = round_history::LineOf(Round(7));
    // The broken line sits between two good ones, so reading has to go on past it to find both.
    m_dir.write(RoundHistoryFile::kFileName, good + "\n{\"when\":garbage\n" + good + "\n");
    RoundHistoryFile history;
    EXPECT_EQ(history.startUp(), RoundHistoryFile::Loaded::Damaged);
    EXPECT_EQ(history.rounds().size(), 2u);
    EXPECT_EQ(history.takeNotice(), RoundHistoryFile::kDamagedNotice);
    EXPECT_EQ(history.takeNotice(), "");

    ASSERT_TRUE(history.append(Round(8)));
    // Two good rounds and the new one make 3. No damaged line is left, so append wrote the whole
    // file anew; adding to its end would have kept the broken line.
    const round_history::Read read = round_history::ReadText(testutil::readFile(historyPath()));
    EXPECT_EQ(read.damagedLines, 0u);
    EXPECT_EQ(read.rounds.size(), 3u);
}

TEST_F(RoundHistoryFileTest, AFileLongerThanAnyHistoryIsReadUpToItsLimitAsDamaged) {
    std::string text;
    const std::string line = round_history::LineOf(Round(1)) + "\n";
    // Stops at the first size above the limit, so the file is too long by at most one line.
    while (text.size() <= round_history::kMaxFileBytes) {
        text += line;
    }
    m_dir.write(RoundHistoryFile::kFileName, text);
    RoundHistoryFile history;
    EXPECT_EQ(history.startUp(), RoundHistoryFile::Loaded::Damaged);
    EXPECT_EQ(history.rounds().size(), round_history::kRounds);
}

TEST_F(RoundHistoryFileTest, AnUnreadableHistoryIsLeftAsItIsAndNothingIsAddedThisRun) {
    // Neither is a regular file. Opening a fifo for reading normally waits for a writer, so a
    // plain open in startUp would hang this test.
    const struct {
        const char* label;
        void (*make)(const std::string& path);
    } cases[] = {
        {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
        {"fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Both cases use the same path, so what the previous one made has to go first.
        std::filesystem::remove_all(historyPath());
        c.make(historyPath());
        const auto typeBefore = std::filesystem::symlink_status(historyPath()).type();
        RoundHistoryFile history;
        EXPECT_EQ(history.startUp(), RoundHistoryFile::Loaded::Unreadable);
        EXPECT_EQ(history.takeNotice(), RoundHistoryFile::kUnreadableNotice);
        EXPECT_FALSE(history.append(Round(1)));
        EXPECT_EQ(history.rounds().size(), 1u) << "the run still shows its rounds";
        EXPECT_EQ(history.takeNotice(), "");
        // Still a folder or a fifo after the append, so the refused write did not replace it.
        EXPECT_EQ(std::filesystem::symlink_status(historyPath()).type(), typeBefore);
    }
}

TEST_F(RoundHistoryFileTest, AFailedWriteIsToldOnceAndTheRoundGoesOutWithTheNext) {
    RoundHistoryFile history;
    // The folders do not exist, so there is nothing to read and each later write fails.
    history.load(m_dir.path() + "no/such/folder/" + RoundHistoryFile::kFileName);
    EXPECT_FALSE(history.append(Round(1)));
    EXPECT_EQ(history.takeNotice(), RoundHistoryFile::kWriteFailedNotice);
    EXPECT_FALSE(history.append(Round(2)));
    // The second failure brings no new notice, though both rounds stay in memory.
    EXPECT_EQ(history.takeNotice(), "");
    EXPECT_EQ(history.rounds().size(), 2u);
}

}  // namespace
