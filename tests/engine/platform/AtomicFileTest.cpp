/*
 * Checks that an atomic write either replaces the whole file or leaves the old one untouched, with
 * no extra file in the folder either way. The tests work in a temporary folder while the fixture
 * counts log lines. Failures are forced by a file size limit or an unreachable path, and the last
 * test records what the replaced-file hook is told.
 */
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

namespace {

size_t filesIn(const std::string& folder) {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The sink writes into this fixture object, so TearDown has to remove it before the object
        // goes away.
        engine::setLogSink([this](const std::string&) { ++m_logLines; });
    }
    void TearDown() override { engine::setLogSink(nullptr); }

    testutil::TempDir m_dir;
    int m_logLines = 0;
};

TEST_F(AtomicFileTest, ReplacesTheWholeFileAndLeavesNothingElse) {
    const std::string path = m_dir.write("record.bin", std::string(500, 'x'));
    // The length of 9 carries the data past its zero byte; stopping there would store only 3
    // bytes. The old file is longer, so leftovers of its 500 bytes would show too.
    ASSERT_TRUE(engine::writeFileAtomically(path, std::string("new\0bytes", 9)));
    EXPECT_EQ(testutil::readFile(path), std::string("new\0bytes", 9));
    EXPECT_EQ(filesIn(m_dir.path()), 1u);
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::owner_read,
              std::filesystem::perms::owner_read);
}

TEST_F(AtomicFileTest, FailedWriteKeepsTheOldFileAndReportsFalse) {
    const std::string old(144, 'o');
    const std::string path = m_dir.write("record.bin", old);
    {
        testutil::FileSizeLimit limit(100);  // the write stops in the middle, like a full disk
        // Old and new data are both 144 bytes, so only the content can tell which one is on disk.
        EXPECT_FALSE(engine::writeFileAtomically(path, std::string(144, 'n')));
    }
    EXPECT_EQ(testutil::readFile(path), old);
    EXPECT_EQ(filesIn(m_dir.path()), 1u);
    EXPECT_EQ(m_logLines, 1);

    const std::string blocker = m_dir.write("plain-file", "");
    for (const std::string& unreachable :
         {m_dir.path() + "missing/record.bin", blocker + "/record.bin"}) {
        SCOPED_TRACE(unreachable);
        EXPECT_FALSE(engine::writeFileAtomically(unreachable, "data"));
        EXPECT_FALSE(std::filesystem::exists(unreachable));
    }
    EXPECT_EQ(filesIn(m_dir.path()), 2u);
}

// The browser build copies its files to the browser's storage from the hook: it must hear of
// every replaced file, once it is in place, and of no failed write.
TEST_F(AtomicFileTest, HookHearsOfEveryReplacedFileOnly) {
    std::vector<std::string> heard;
    // The hook reads the file while it runs, so an entry ending in "=one" proves that the new
    // content was already in place. It refers to the local vector and must be cleared before that
    // goes out of scope.
    engine::setFileReplacedHook(
        [&](const std::string& path) { heard.push_back(path + "=" + testutil::readFile(path)); });
    const std::string path = m_dir.path() + "record.bin";
    ASSERT_TRUE(engine::writeFileAtomically(path, "one"));
    ASSERT_TRUE(engine::writeFileAtomically(path, "two"));
    EXPECT_FALSE(engine::writeFileAtomically(m_dir.path() + "missing/record.bin", "lost"));
    {
        testutil::FileSizeLimit limit(2);
        EXPECT_FALSE(engine::writeFileAtomically(path, "three"));
    }
    engine::setFileReplacedHook(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{path + "=one", path + "=two"}));
}

}  // namespace
