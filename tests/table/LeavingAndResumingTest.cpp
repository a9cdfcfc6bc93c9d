// The desk's result screen and the table's menu at the edges of their use: taps that arrive
// twice before the screen changes, and the table's pause while the application comes back.
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/base/RunSeed.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/testing/NodeQuery.h"
#include "shell/Layer_MessageBox.h"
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

}  // namespace
