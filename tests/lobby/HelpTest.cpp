// The help screen: three picture pages behind three tabs, opening on basic play, scrolling
// pages taller than their list (vertically only), and the way back.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/NodeQuery.h"
#include "lobby/Scene_Help.h"
#include "tests/lobby/LobbyScreen.h"

namespace {

using lobbytest::LobbyScreen;

// Each test starts with the help scene already pushed over the headless lobby and one frame run.
// `screen` is declared before `help`, so the record and the lobby's scene exist before the
// constructor body creates the help screen.
class HelpTest : public ::testing::Test {
  protected:
    HelpTest() {
        // Set before the scene is created, because the coin bar keeps the balance it finds at
        // opening.
        screen.record().m_coins = 4321;
        engine::RefPtr<Scene_Help> created(Scene_Help::create());
        // The raw pointer outlives `created`, which lets go at the end of the constructor. From
        // then on the scene stack keeps the screen alive, so `help` must not be followed once the
        // screen has been left.
        help = created.get();
        engine::Director::getInstance()->pushScene(help);
        screen.frame();
    }
    // Only tab `current` raised with its page showing, the arrow under its middle.
    void expectSelected(int current) {
        for (int i = 0; i < Scene_Help::kPageCount; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(help->page(i)->isVisible(), i == current);
            // The raised tab has order 1 and the other two 0, so it draws over its neighbours.
            EXPECT_EQ(help->tab(i)->getLocalZOrder(), i == current ? 1 : 0);
        }
        const engine::Rect tab = help->tab(current)->getBoundingBox();
        EXPECT_NEAR(help->arrow()->getPositionX(), tab.getMidX(), 0.01);
        // The arrow sits 5 units below the tab's bottom edge.
        EXPECT_NEAR(help->arrow()->getPositionY(), tab.getMinY() - 5, 0.01);
    }

    LobbyScreen screen;
    Scene_Help* help = nullptr;
};

TEST_F(HelpTest, OpensOnBasicPlayAndTabsSwitchPages) {
    EXPECT_TRUE(screen.missing().empty());
    EXPECT_EQ(help->page(1)->getName(), "BasicPlay");
    expectSelected(1);
    const std::string opened = screen.bot.dump();
    // Tapping the tab that is already selected must change nothing, so the whole scene dump is
    // compared with the one taken before.
    ASSERT_TRUE(screen.tap(help->tab(1)));
    EXPECT_EQ(screen.bot.dump(), opened);

    ASSERT_TRUE(screen.tap(help->tab(0)));
    expectSelected(0);
    ASSERT_TRUE(screen.tap(help->tab(2)));
    expectSelected(2);
    // The tabs sit side by side at the panel's top, none covering another.
    const engine::Size panel = help->getChildByName("panel")->getContentSize();
    for (int i = 0; i < Scene_Help::kPageCount; ++i) {
        const engine::Rect tab = help->tab(i)->getBoundingBox();
        // Right edges fall at 4/6, 5/6 and 6/6 of the panel's width, so the last tab ends flush
        // with the panel.
        EXPECT_NEAR(tab.getMaxX(), panel.width * (4 + i) / 6, 0.01);
        EXPECT_NEAR(tab.getMaxY(), panel.height - 4, 0.01);
        if (i > 0) {
            EXPECT_LE(help->tab(i - 1)->getBoundingBox().getMaxX(), tab.getMinX());
        }
    }
}

TEST_F(HelpTest, CoinBarShowsTheBalanceAtOpening) {
    auto* bar = dynamic_cast<Sprite_MoneyBar*>(engine::findNodeByPath(help, "panel/moneyBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_amount->getString(), "4321");
    EXPECT_FALSE(bar->m_addButton->isVisible());
    // The record changes under the open screen and half a second passes, yet the bar still shows
    // 4321: this screen does not follow the balance.
    screen.record().m_coins = 99;
    screen.advance(0.5);
    EXPECT_EQ(bar->m_amount->getString(), "4321");
}

TEST_F(HelpTest, BackKeyDoesNothingAndTheBackButtonReturns) {
    ASSERT_TRUE(screen.bot.keyBack());
    EXPECT_EQ(screen.running(), help);
    // The key is not the help screen's: the lobby beneath would hear it, as nothing stops it.
    ASSERT_TRUE(screen.tap(engine::findNodeByPath(help, "panel/back")));
    EXPECT_EQ(screen.running(), screen.scene());
}

TEST_F(HelpTest, TallPagesScrollVerticallyAndShortOnesDoNot) {
    const engine::Size list(620, 380);
    // Every shipped page is taller than its list.
    for (int i = 0; i < Scene_Help::kPageCount; ++i) {
        EXPECT_GT(help->page(i)->getMaxScroll(), 0) << help->page(i)->getName();
        EXPECT_EQ(help->page(i)->getContentSize(), list);
    }

    engine::ui::ListView* tall = help->page(1);
    // Half of the 620 by 380 list, turned into world coordinates because the drags are given in
    // those.
    const engine::Vec2 middle = tall->convertToWorldSpace(engine::Vec2(310, 190));
    // Taken before either drag, so the last check covers sideways drift from both of them.
    const float innerX = tall->getInnerContainer()->getPositionX();
    // Dragging upwards brings lower content into view. The second of time after it lets the list
    // come to rest before the offset is read.
    ASSERT_TRUE(screen.bot.drag(middle.x, middle.y, middle.x, middle.y + 200));
    screen.advance(1);
    EXPECT_GT(tall->getScrollOffset(), 100);
    ASSERT_TRUE(screen.bot.drag(middle.x + 150, middle.y, middle.x - 150, middle.y));
    screen.advance(1);
    EXPECT_FLOAT_EQ(tall->getInnerContainer()->getPositionX(), innerX);

    // This page is never added to a scene, so the RefPtr alone keeps it alive. A picture shorter
    // than the list must give a scroll range of exactly 0, not a negative one.
    engine::RefPtr<engine::ui::ListView> shortPage(
        Scene_Help::createPage("Image/Number/img_qd_sz-l.png", list));
    ASSERT_NE(shortPage, nullptr);
    EXPECT_EQ(shortPage->getMaxScroll(), 0);
}

TEST_F(HelpTest, ScreenshotsOfEachTab) {
    // In tab order, so index 1 is the basic play page the screen opens on.
    const char* names[] = {"help_questions.png", "help_basic_play.png", "help_fan_counting.png"};
    for (int i = 0; i < Scene_Help::kPageCount; ++i) {
        ASSERT_TRUE(screen.tap(help->tab(i)));
        EXPECT_TRUE(screen.screenshot(names[i]));
    }
    // Checked last, once every page has been shown.
    EXPECT_TRUE(screen.missing().empty());
}

}  // namespace
