// The game killed at random moments (SIGKILL, no chance to clean up), over and over on one data
// folder: every kill must leave a whole record that loads, whose start-up count never goes
// back, and no pile of temporary files.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "shell/SaveData.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kKills = 100;
constexpr int kMostRuns = 300;  // a run that ends before its kill is not counted
// A headless round at full speed takes about half a second under the sanitizers (the record
// is written at start-up, after about 60 ms, and at every coin movement from about 300 ms on):
// the kills fall anywhere in start-up and play.
constexpr int kLongestLifeMs = 600;

pid_t StartGame(const std::string& dataDir) {
    // The debug table: a round plays at once, without the start-up screen's waits.
    return testutil::StartQuietly(
        {MAHJONG_GAME, "--table", "1", "--headless", "--speed", "1000", "--data-dir", dataDir});
}

int Temporaries(const std::string& dataDir) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        count += entry.path().filename().string().rfind("sav.sav.", 0) == 0 ? 1 : 0;
    }
    return count;
}

TEST(KillTest, EveryKillLeavesAWholeRecordAndTheStartUpCountNeverGoesBack) {
    testutil::TempDir data;
    std::mt19937 random(18);
    std::uniform_int_distribution<int> lifeMs(0, kLongestLifeMs);
    int32_t lastCount = 0;
    int kills = 0;
    for (int run = 0; run < kMostRuns && kills < kKills; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const pid_t game = StartGame(data.path());
        ASSERT_GT(game, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(lifeMs(random)));
        ::kill(game, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(game, &status, 0), game);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "the game failed on its own with " << status;
        kills += killed ? 1 : 0;

        const std::string record = data.path() + "sav.sav";
        if (!std::filesystem::exists(record)) {
            ASSERT_EQ(lastCount, 0) << "the record vanished";
            continue;
        }
        ASSERT_EQ(std::filesystem::file_size(record), SaveData::kFileSize);
        SaveData loaded;
        ASSERT_TRUE(loaded.load(record));
        EXPECT_GE(loaded.m_startupCount, lastCount);
        lastCount = loaded.m_startupCount;
        // Each start clears what earlier kills left; one kill leaves at most one.
        EXPECT_LE(Temporaries(data.path()), 1);
    }
    EXPECT_EQ(kills, kKills);
    EXPECT_GE(lastCount, 10) << "too few kills came after the record was written";
}

}  // namespace
