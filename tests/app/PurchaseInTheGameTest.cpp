// Purchases in the headless game, through its real screens and the desktop host's sandbox
// store: the way in, the mall or the time-limited gift bag showing its price, its buy button,
// the "支付" sheet confirmed, then the game quits at once or some game time later. The answer takes
// effect at the frame after the confirm, so the same script gives the same record and the same
// screen every time, and the screen the player is on announces the purchase and shows the coins at
// once; a quit right after the confirm loses nothing.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "shell/SaveData.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace {

// Consent, the start button, the first start's offer of the guided round answered later, its
// sign-in panel closed (200 coins): the lobby.
constexpr const char* kIntoTheLobby =
    "wait 1\ntap 583 146\nwait 1\ntap 480 274\nwait 2\ntap 345 171\nwait 1\ntap 782 482\nwait 1\n";
constexpr const char* kConfirmThePaySheet = "tap 615 171\n";
constexpr int32_t kCoinsInTheLobby = 5200;

struct Purchase {
    const char* name;
    const char* open;  // from the lobby to the mall or the bag's panel
    const char* buy;   // its buy button: the pay sheet opens
    int32_t coins;
    const char* price;  // on the screen before the pay sheet opens
    const char* announcement;
};
const Purchase kPurchases[] = {
    {"mall card 1", "tap 288 20\nwait 1\n", "tap 165 175\n", 60000, "6", "购买成功，获得60000金币"},
    {"time-limited gift bag", "tap 626 497\nwait 1\n", "tap 466 135\n", 200000, "20",
     "限时礼包购买成功,获得200000金币"},
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The text of the first label named `name` in a node dump; "" when there is none.
std::string TextOf(const std::string& dump, const std::string& name) {
    const size_t node = dump.find("\"name\": \"" + name + "\"");
    const std::string key = "\"text\": \"";
    const size_t text = dump.find(key, node == std::string::npos ? dump.size() : node);
    if (text == std::string::npos) {
        return "";
    }
    const size_t from = text + key.size();
    return dump.substr(from, dump.find('"', from) - from);
}

struct GameRun {
    std::string before;  // the screen before the buy button is pressed
    std::string dump;    // the screen right after the confirm
    std::string record;  // sav.sav after the game ended
    SaveData saved;      // the same, loaded
};

GameRun Play(const Purchase& purchase, double secondsBeforeQuit) {
    testutil::TempDir folder;
    std::filesystem::create_directory(folder.path() + "data");
    // No start-up gift-bag offer over the lobby.
    std::ofstream(folder.path() + "data/remote-switches.txt") << "0 1 0\n";
    std::ofstream(folder.path() + "script.txt")
        << kIntoTheLobby << purchase.open << "dump before.json\n"
        << purchase.buy << kConfirmThePaySheet << "dump after.json\n"
        << "wait " << secondsBeforeQuit << "\nquit\n";
    const pid_t game = testutil::StartQuietly(
        {MAHJONG_GAME, "--headless", "--seed", "1", "--now", "2027-01-10 10:00", "--data-dir",
         folder.path() + "data", "--script", "script.txt"},
        folder.path());
    int status = -1;
    ::waitpid(game, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    GameRun run{ReadFile(folder.path() + "before.json"),
                ReadFile(folder.path() + "after.json"),
                ReadFile(folder.path() + "data/sav.sav"),
                {}};
    EXPECT_TRUE(run.saved.load(folder.path() + "data/sav.sav"));
    return run;
}

TEST(PurchaseInTheGame, IsCreditedAnnouncedAndShownAtTheFrameAfterTheConfirmEveryTime) {
    for (const Purchase& purchase : kPurchases) {
        SCOPED_TRACE(purchase.name);
        const GameRun first = Play(purchase, 0);
        EXPECT_EQ(TextOf(first.before, "price"), purchase.price) << "the price shows first";
        const std::string coins = "\"" + std::to_string(kCoinsInTheLobby + purchase.coins) + "\"";
        EXPECT_NE(first.dump.find(coins), std::string::npos) << "the money bar shows the coins";
        EXPECT_NE(first.dump.find(std::string("\"") + purchase.announcement + "\""),
                  std::string::npos)
            << "the purchase is announced";
        EXPECT_EQ(first.dump.find("Layer_GiftBag"), std::string::npos)
            << "the bought bag's panel closes";
        for (double seconds : {0.0, 2.0, 20.0}) {
            SCOPED_TRACE(seconds);
            const GameRun run = Play(purchase, seconds);
            EXPECT_EQ(run.dump, first.dump);
            EXPECT_EQ(run.record, first.record);
            EXPECT_EQ(run.saved.m_coins, kCoinsInTheLobby + purchase.coins);
            EXPECT_EQ(run.saved.m_growth[0], 1) << "counted once for the top-up missions";
        }
    }
}

}  // namespace
