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
#include <vector>

#include "shell/SaveData.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKills = 100;
// A kill in play comes this long after the start-up's write at the most. At full speed a round
// takes about 0.1 s, and the record is written at every coin movement.
constexpr std::chrono::milliseconds kLongestPlay(300);

// The debug table on a field every purse can pay for, playing round after round until it is
// killed: whenever the kill comes, the game is running.
pid_t StartGame(const std::string& dataDir) {
    return testutil::StartQuietly({MAHJONG_GAME, "--table", "1", "--base", "100", "--min", "0",
                                   "--max", "100000", "--rounds", "0", "--headless", "--speed",
                                   "1000", "--data-dir", dataDir});
}

bool Ended(pid_t game) {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(game), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == game;
}

// Waits until the record holds a start-up count above `count`, that is until the game has
// started up and written it. False when the game ended before.
bool AwaitStartUp(pid_t game, const std::string& record, int32_t count) {
    for (;;) {
        SaveData seen;
        if (seen.load(record) && seen.m_startupCount > count) {
            return true;
        }
        if (Ended(game)) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

int32_t RoundsPlayed(const std::string& dataDir) {
    SaveData record;
    return record.load(dataDir + "sav.sav")
               ? record.m_winCount + record.m_loseCount + record.m_drawCount
               : -1;
}

int Temporaries(const std::string& dataDir) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        count += entry.path().filename().string().rfind("sav.sav.", 0) == 0 ? 1 : 0;
    }
    return count;
}

// The game the kills hit plays on by itself: 再来一局 is pressed for the player after every round
// until the rounds asked for are played, or, asked for no end, until the field is beyond the
// player's purse.
TEST(KillTest, TheKilledGamePlaysRoundAfterRound) {
    const struct {
        std::vector<std::string> field;
        const char* rounds;
        int32_t played;
    } cases[] = {
        {{"--base", "100", "--min", "0", "--max", "100000"}, "3", 3},
        {{"--base", "100", "--min", "1000000", "--max", "2000000"}, "0", 1},
    };
    for (const auto& c : cases) {
        testutil::TempDir data;
        std::vector<std::string> words = {MAHJONG_GAME, "--table",    "1",       "--rounds",
                                          c.rounds,     "--headless", "--speed", "1000",
                                          "--data-dir", data.path()};
        words.insert(words.end(), c.field.begin(), c.field.end());
        const pid_t game = testutil::StartQuietly(words);
        ASSERT_GT(game, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(game, &status, 0), game);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(RoundsPlayed(data.path()), c.played) << c.rounds;
    }
}

// Every other kill lands in start-up, at a moment drawn from the start-up's measured length
// (before, during or after its write); the others in play, after the start-up was seen
// written. So the kills cover both on a machine of any speed under any load.
TEST(KillTest, EveryKillLeavesAWholeRecordAndTheStartUpCountNeverGoesBack) {
    testutil::TempDir data;
    const std::string record = data.path() + "sav.sav";
    std::mt19937 random(18);
    std::uniform_real_distribution<double> share(0, 1);
    Clock::duration startUp{};
    int32_t lastCount = 0;
    for (int run = 0; run < kKills; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const bool inPlay = run % 2 == 0;
        const Clock::time_point started = Clock::now();
        const pid_t game = StartGame(data.path());
        ASSERT_GT(game, 0);
        if (inPlay) {
            ASSERT_TRUE(AwaitStartUp(game, record, lastCount)) << "the game ended by itself";
            startUp = Clock::now() - started;
            std::this_thread::sleep_for(share(random) * kLongestPlay);
        } else {
            std::this_thread::sleep_until(started + share(random) * startUp);
        }
        ::kill(game, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(game, &status, 0), game);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the game ended by itself with " << status;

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
    EXPECT_GE(lastCount, kKills / 2) << "every kill in play came after a start-up";
}

}  // namespace
