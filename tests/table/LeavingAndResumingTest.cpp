// The desk's result screen and the table's menu at the edges of their use: taps that arrive
// twice before the screen changes, and the table's pause while the application comes back.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/base/RunSeed.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/testing/NodeQuery.h"

#include "shell/Layer_MessageBox.h"
#include "shell/UnfinishedRound.h"
#include "table/GameMenu.h"
#include "table/GameScene.h"
#include "table/Layer_Win.h"
#include "tests/table/DeskFixture.h"

namespace {

class LeavingAndResumingTest : public DeskFixture {
  protected:
    // A tap delivered at once, without letting a frame pass.
    static void tapNow(const engine::Node* node) {
        const engine::Vec2 at = centreOf(node);
        auto* events = engine::EventDispatcher::getInstance();
        events->dispatchTouch(engine::TouchPhase::Began, 1, at);
        events->dispatchTouch(engine::TouchPhase::Ended, 1, at);
    }
};

TEST_F(LeavingAndResumingTest, ConfirmingTheWayBackTwiceClosesOnlyTheTable) {
    GameDesk* desk = openOverLobby(MODE_BLOOD_FIGHT);
    ASSERT_NE(desk, nullptr);
    ASSERT_TRUE(playToTheEnd());
    Layer_Win* screen = resultScreen();
    ASSERT_NE(screen, nullptr);
    tapNow(screen->closeButton());
    const auto boxes = engine::findNodesByType(screen, "Layer_MessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    auto* box = static_cast<Layer_MessageBox*>(boxes.front());
    engine::RefPtr<Layer_MessageBox> keep(box);
    tapNow(box->m_confirm);
    tapNow(box->m_confirm);
    m_bot.advanceFrames(1);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), m_lobby.get());
}

// While the leave question or the settings stand the table still, coming back from the
// background must not start the music again; closing them does.
TEST_F(LeavingAndResumingTest, ComingBackToAPausedTableKeepsTheMusicStill) {
    GameDesk* desk = openOverLobby(MODE_BLOOD_FIGHT);
    ASSERT_NE(desk, nullptr);
    auto& audio = engine::AudioEngine::getInstance();
    ASSERT_TRUE(audio.isBackgroundMusicPlaying());
    ASSERT_TRUE(m_bot.keyBack());
    ASSERT_NE(desk->menu()->leaveQuestion(), nullptr);
    m_app->applicationDidEnterBackground();
    m_app->applicationWillEnterForeground();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    tapNow(desk->menu()->leaveQuestion()->m_cancel);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    // Not paused: the music comes back with the application.
    m_app->applicationDidEnterBackground();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    m_app->applicationWillEnterForeground();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
}

std::string roundNote() {
    std::ifstream in(UnfinishedRound::NotePath(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The note beside the record says a round runs from the deal until it is settled: played to
// the end or left through the menu. A table that goes without either keeps it, and the next
// start charges the six bases of leaving once.
TEST_F(LeavingAndResumingTest, TheRoundNoteFollowsTheRoundUntilItIsSettled) {
    enum Way { PlayedOut, LeftByTheMenu, GoneUnsettled };
    for (const Way way : {PlayedOut, LeftByTheMenu, GoneUnsettled}) {
        SCOPED_TRACE(way);
        GameDesk* desk = openOverLobby(MODE_BLOOD_FIGHT);
        ASSERT_NE(desk, nullptr);
        EXPECT_EQ(roundNote(), "round 1 100 600\n");
        switch (way) {
            case PlayedOut:
                ASSERT_TRUE(playToTheEnd());
                break;
            case LeftByTheMenu:
                ASSERT_TRUE(m_bot.keyBack());
                ASSERT_NE(desk->menu()->leaveQuestion(), nullptr);
                tapNow(desk->menu()->leaveQuestion()->m_confirm);
                break;
            case GoneUnsettled:
                engine::Director::getInstance()->popScene();
                break;
        }
        m_bot.advanceFrames(2);
        if (way == PlayedOut) {
            EXPECT_EQ(roundNote(), "");
            engine::Director::getInstance()->popScene();
            m_bot.advanceFrames(2);
            continue;
        }
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), m_lobby.get());
        const int32_t coins = record().m_coins;
        const std::string told = UnfinishedRound::SettleLeftRound(record());
        if (way == LeftByTheMenu) {
            EXPECT_EQ(told, "");
            EXPECT_EQ(record().m_coins, coins);
        } else {
            EXPECT_NE(told.find("按逃跑扣除600金币"), std::string::npos) << told;
            EXPECT_EQ(record().m_coins, coins - 600);
        }
        EXPECT_EQ(UnfinishedRound::SettleLeftRound(record()), "");
    }
}

}  // namespace
