// The desktop game's window closed during a round or right after a purchase (the script's
// `close` posts what the title bar's close button posts): the game ends as the host's exit
// question confirmed ends it, at once and cleanly, and the record holds exactly what the last
// change left, since every change was saved when it happened. Needs a display: CTest runs it under
// xvfb-run.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "shell/SaveData.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace {

// The exchange and the void suit by taps, then the time-outs and the computer players play on.
// With seed 5 the human's coins have moved three times 300 s into the round, which runs till
// about 560 s; the close falls between, on the game's clock (--frame-clock) however slowly the
// machine draws the frames. Nothing after it may run.
constexpr const char* kScript =
    "wait 2\ntap 799 46\ntap 739 46\ntap 679 46\ntap 662 172\nwait 18\ntap 370 143\n"
    "wait 300\nclose\nwait 30\nscreenshot after-close.png\n";

constexpr int32_t kStartCoins = 100000;

int RunGame(const std::string& folder) {
    const pid_t game = testutil::StartQuietly(
        {MAHJONG_GAME, "--table", "1", "--frame-clock", "--speed", "60", "--seed", "5",
         "--data-dir", folder + "data", "--script", "script.txt"},
        folder);
    int status = -1;
    ::waitpid(game, &status, 0);
    return status;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WindowClose, DuringARoundItEndsTheGameAndTheRecordHoldsTheLastChange) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display; CTest runs this under xvfb-run";
    }
    testutil::TempDir folder;
    std::filesystem::create_directory(folder.path() + "data");
    SaveData before;
    before.defaultValue();
    before.m_coins = kStartCoins;
    ASSERT_TRUE(before.save(folder.path() + "data/sav.sav"));
    std::ofstream(folder.path() + "script.txt") << kScript;

    const int status = RunGame(folder.path());
    ASSERT_TRUE(WIFEXITED(status)) << "the game did not exit by itself: " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "after-close.png"))
        << "the script went on after the close";

    const std::string trace = ReadText(folder.path() + "data/log/quibtorna.txt");
    const size_t confirmed = trace.find("\nexitConfirm\n");
    ASSERT_NE(confirmed, std::string::npos) << "the close did not go the exit question's way";
    EXPECT_EQ(trace.find("逃跑结算"), std::string::npos) << "a close is no flight";
    // Every movement of the human's coins, each saved when it happened.
    const std::regex moved("OperatePlayerGoldCount player 0, count (-?[0-9]+)");
    int64_t expectedCoins = kStartCoins;
    int movements = 0;
    for (std::sregex_iterator it(trace.begin(), trace.end(), moved), end; it != end; ++it) {
        EXPECT_LT(static_cast<size_t>(it->position()), confirmed) << "coins moved after the close";
        expectedCoins += std::stoll((*it)[1]);
        ++movements;
    }
    EXPECT_GE(movements, 1) << "the close came before the round had moved any coins";

    SaveData after;
    ASSERT_TRUE(after.load(folder.path() + "data/sav.sav"));
    EXPECT_EQ(after.m_coins, expectedCoins);
    EXPECT_EQ(after.m_startupCount, before.m_startupCount + 1);
    EXPECT_EQ(after.m_winCount + after.m_loseCount + after.m_drawCount,
              before.m_winCount + before.m_loseCount + before.m_drawCount)
        << "the round had ended before the close";
}

// From the start-up screen to the mall, card 1 bought and its "支付" sheet confirmed, then the
// window closed at once: the purchase is credited, announced (counted) and saved before the
// game is gone.
TEST(WindowClose, RightAfterAConfirmedPurchaseTheRecordHoldsIt) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display; CTest runs this under xvfb-run";
    }
    testutil::TempDir folder;
    std::filesystem::create_directory(folder.path() + "data");
    std::ofstream(folder.path() + "data/remote-switches.txt") << "0 1 0\n";  // no offer
    std::ofstream(folder.path() + "script.txt")
        << "wait 1\ntap 583 146\nwait 1\ntap 480 274\nwait 2\ntap 345 171\nwait 1\n"
        << "tap 782 482\nwait 1\n"
           "tap 288 20\nwait 1\ntap 165 175\ntap 615 171\nclose\nwait 30\n"
           "screenshot after-close.png\n";
    const pid_t game =
        testutil::StartQuietly({MAHJONG_GAME, "--speed", "60", "--seed", "1", "--data-dir",
                                folder.path() + "data", "--script", "script.txt"},
                               folder.path());
    int status = -1;
    ::waitpid(game, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the game did not exit by itself: " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "after-close.png"));
    SaveData after;
    ASSERT_TRUE(after.load(folder.path() + "data/sav.sav"));
    EXPECT_EQ(after.m_coins, 5000 + 200 + 60000) << "the sign-in's 200 and card 1";
    EXPECT_EQ(after.m_growth[0], 1);
}

}  // namespace
