/*
 * Sends lines through the log and checks the three places they go: the file, the system log and
 * standard output. The fixture replaces the last two with sinks that collect into vectors, and
 * reads the file back from a temporary folder. The log's settings belong to the process, so each
 * test sets them up and clears them again. The file is opened by the first line written, and
 * ResetForNextRun makes the next line start a new one.
 */
#include "base/WriteLog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the byte counts exact. A file that cannot be opened reads as an empty string.
std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class WriteLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mjlog::SetEnabled(true);
        mjlog::SetLogDirectory((dir_ / "log").string());
        mjlog::SetSystemLogSink([this](const char* l) { systemLines_.emplace_back(l); });
        mjlog::SetStandardOutputSink([this](const char* l) { outputLines_.emplace_back(l); });
        // Forgets any file opened earlier, so the test's first line opens one in the folder set
        // above.
        mjlog::ResetForNextRun();
    }
    void TearDown() override {
        mjlog::ResetForNextRun();
        // Both sinks hold a pointer to this fixture and must be gone before it is destroyed.
        mjlog::SetSystemLogSink({});
        mjlog::SetStandardOutputSink({});
        mjlog::SetLogDirectory("");
    }
    fs::path logFile() const { return dir_ / "log" / mjlog::kLogFileName; }

    // A folder of the test's own: runs side by side never share it.
    testutil::TempDir folder_;
    // Initialised from folder_, so it must stay declared after it.
    fs::path dir_ = folder_.path();
    std::vector<std::string> systemLines_;
    std::vector<std::string> outputLines_;
};

TEST_F(WriteLogTest, LineReachesFileSystemLogAndOutput) {
    WriteLog("abc");
    EXPECT_EQ(ReadWhole(logFile()), "abc\n");
    ASSERT_FALSE(systemLines_.empty());
    EXPECT_EQ(systemLines_.back(), "abc");
    // The system log also gets the notice of the file's creation, ahead of the line. Standard
    // output gets the line alone, with its newline.
    EXPECT_EQ(systemLines_.front(), "CreateLogFile sueeess!");
    ASSERT_EQ(outputLines_.size(), 1u);
    EXPECT_EQ(outputLines_[0], "abc\n");
}

TEST_F(WriteLogTest, SecondRunRecreatesTheFile) {
    WriteLog("first run %d", 1);
    WriteLog("first run %d", 2);
    mjlog::ResetForNextRun();
    WriteLog("second run");
    EXPECT_EQ(ReadWhole(logFile()), "second run\n");
}

TEST_F(WriteLogTest, ExistingDirectoryIsLoggedAndIgnored) {
    // With the folder already there, creating it fails with EEXIST. The system log gets the
    // message and then the error number as text, and the file is opened all the same.
    fs::create_directories(dir_ / "log");
    WriteLog("x");
    EXPECT_EQ(systemLines_.at(0), "Create dir failed!");
    EXPECT_EQ(systemLines_.at(1), std::to_string(EEXIST));
    EXPECT_EQ(ReadWhole(logFile()), "x\n");
}

TEST_F(WriteLogTest, UnopenableFileIsTriedOnceAndLinesStillFlow) {
    // Two levels are missing and the log creates no parent folders, so the file cannot be opened.
    mjlog::SetLogDirectory((dir_ / "missing" / "deeper").string());
    WriteLog("one");
    const size_t afterFirst = systemLines_.size();
    WriteLog("two");
    // The failed attempt logged its errors once; the second line adds only itself.
    EXPECT_EQ(systemLines_.size(), afterFirst + 1);
    EXPECT_EQ(systemLines_.back(), "two");
    EXPECT_EQ(outputLines_, (std::vector<std::string>{"one\n", "two\n"}));
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(WriteLogTest, OverlongLineIsCutAndEndsWithOneNewline) {
    const std::string longText(5000, 'q');
    WriteLog("%s", longText.c_str());
    const std::string file = ReadWhole(logFile());
    // The cut leaves 1022 characters and the newline, 1023 bytes in all. Finding the first newline
    // at 1022 shows there is no other. The system log gets the same 1022 characters without it.
    EXPECT_EQ(file.size(), 1023u);
    EXPECT_EQ(file.back(), '\n');
    EXPECT_EQ(file.find('\n'), 1022u);
    EXPECT_EQ(systemLines_.back().size(), 1022u);
}

// A long session once wrote megabytes: the file stops at its limit with one line saying so,
// while the system log and standard output still get every line, and the next run starts over.
TEST_F(WriteLogTest, TheFileStopsAtItsLimitWithOneLineSayingTheRestWasDropped) {
    const std::string text(999, 'q');  // a thousand bytes a line with its newline
    // Fifty lines more than the file can take, whatever the limit is.
    const size_t lines = mjlog::kLogFileLimit / 1000 + 50;
    for (size_t i = 0; i < lines; ++i) {
        WriteLog("%s", text.c_str());
    }
    const std::string file = ReadWhole(logFile());
    const std::string full = std::string(mjlog::kLogFileFullLine) + "\n";
    // The whole lines that fit; the notice then starts at byte kept * 1000 and comes on top of
    // them. A limit of 5000 would keep 5 lines.
    const size_t kept = mjlog::kLogFileLimit / 1000;
    EXPECT_EQ(file.size(), kept * 1000 + full.size());
    EXPECT_EQ(file.substr(0, 1000), text + "\n");
    EXPECT_EQ(file.substr(kept * 1000), full);
    EXPECT_EQ(outputLines_.size(), lines);
    EXPECT_EQ(systemLines_.back(), text);

    mjlog::ResetForNextRun();
    WriteLog("next run");
    EXPECT_EQ(ReadWhole(logFile()), "next run\n");
}

TEST_F(WriteLogTest, DisabledLogDropsLinesAndOpensNoFile) {
    mjlog::SetEnabled(false);
    WriteLog("dropped");
    // Switching the log on again neither replays the dropped line nor opens the file, as the
    // checks after it show.
    mjlog::SetEnabled(true);
    EXPECT_TRUE(systemLines_.empty());
    EXPECT_TRUE(outputLines_.empty());
    EXPECT_FALSE(fs::exists(logFile()));
}

}  // namespace
