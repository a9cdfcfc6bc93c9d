// The mission screen and its bars: progress and button state read from the record each frame,
// claiming (once, saturating, saved, announced), the two "already claimed" messages, the daily
// reset, the two tabs and the way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>

#include "engine/scene/Director.h"
#include "engine/testing/Automation.h"
#include "lobby/Layer_Bankruptcy.h"
#include "lobby/Layer_SignIn.h"
#include "lobby/Layout_MissionBar_Growth.h"
#include "lobby/MissionTables.h"
#include "lobby/Scene_Main.h"
#include "lobby/Scene_Mall.h"
#include "lobby/Scene_Mission.h"
#include "shell/Sprite_MessageBox.h"
#include "table/GameDesk.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

using Bar = Layout_MissionBar;
using engine::Director;

// Checks the mission screen against the player's record, which the bars read through pointers and
// show anew each frame. A test usually sets counters in record(), opens the screen, presses a
// bar's button, and compares the live record, savedRecord() and the message box. A button claims
// the reward, reports that it was already claimed, or goes to where the mission is played,
// depending on the bar's content. After changing the record directly, a test must run a frame
// before it looks at a bar again.
class MissionTest : public lobbytest::LobbyFixture {
  protected:
    // Returns null when the screen could not be created, so callers assert on the result before
    // using it. The frame lets the pushed screen become the running one and its bars take up the
    // record.
    Scene_Mission* openScreen() {
        Scene_Mission* screen = Scene_Mission::create();
        if (screen) {
            Director::getInstance()->pushScene(screen);
            m_screen.advance(1.0 / 60);
        }
        return screen;
    }
    // Bars by their row in the tables, counted from 1 as the players see them.
    Bar* daily(Scene_Mission* screen, int row) { return screen->bars()[row - 1]; }
    // The screen keeps the daily bars first and the growth bars after them. With 8 daily missions,
    // growth row 1 is at index 8 + 1 - 1 = 8.
    Bar* growth(Scene_Mission* screen, int row) {
        return screen->bars()[DailyMissions(record()).size() + row - 1];
    }
    // Scrolls the bar's list so that the bar stands as near the middle of the list's window as
    // the list lets it (a list pulled past its ends springs back and takes no taps).
    void bringIntoView(Bar* bar) {
        // A bar sits in the list's inner container, which sits in the list. The cast is unchecked,
        // so the bar must come from such a list.
        auto* list = static_cast<engine::ui::ListView*>(bar->getParent()->getParent());
        const float shift =
            testutil::HeadlessScreen::centreOf(list).y - testutil::HeadlessScreen::centreOf(bar).y;
        const float offset = list->getScrollOffset();
        // The scroll is held between 0 and the list's maximum. With an offset of 0, a bar 300
        // below the middle and a maximum of 200, the container moves by 200 and the bar stays 100
        // below the middle.
        const float wanted = std::clamp(offset + shift, 0.0f, list->getMaxScroll());
        engine::Node* inner = list->getInnerContainer();
        inner->setPositionY(inner->getPositionY() + wanted - offset);
    }
    // A bar far down its list lies outside the window and could not be tapped where it stands. The
    // bar's own tab has to be the selected one.
    void press(Bar* bar) {
        bringIntoView(bar);
        tap(bar->button());
    }
    // The caption is a picture, so it is recognised by the name of its sprite frame and not by a
    // text.
    static std::string caption(const Bar* bar) {
        return bar->button()->titleSprite()->getSpriteFrame()->getName();
    }
    // The normal picture of a button.
    static std::string frameOf(const engine::Node* button) {
        return lobbytest::dumpOf(button)["frame"];
    }
    // Gives the label's text whether or not the box is showing, so tests check its visibility
    // separately.
    const std::string& message(Scene_Mission* screen) {
        return screen->messageBox()->label()->getString();
    }
};

TEST_F(MissionTest, TheTablesBindEveryMissionToItsOwnMarker) {
    const auto daily = DailyMissions(record());
    ASSERT_EQ(daily.size(), 8u);
    // The set holds addresses inside the record. Two missions sharing a counter would collapse
    // into one entry and make the set smaller than the table.
    std::set<const int32_t*> counters;
    for (const auto& mission : daily) {
        counters.insert(mission.counter);
    }
    EXPECT_EQ(counters.size(), 8u);  // one counter each

    const auto growth = GrowthMissions(record());
    ASSERT_EQ(growth.size(), 31u);
    // A growth mission is marked by one bit in a byte, and several tiers share the byte. Only the
    // pair of byte and bit has to be unique.
    std::set<std::pair<const uint8_t*, uint8_t>> marks;
    for (size_t i = 0; i < growth.size(); ++i) {
        const auto& attr = growth[i].attr;
        // insert() reports false for a pair that is already there, so a duplicate is caught at its
        // own row.
        EXPECT_TRUE(marks.insert({attr.claimed, attr.claimedBit}).second) << "row " << i + 1;
        // Within a group the targets rise with the bits.
        if (i > 0 && growth[i - 1].attr.claimed == attr.claimed) {
            EXPECT_GT(attr.target, growth[i - 1].attr.target) << "row " << i + 1;
            // The tiers of a group take the bits 1, 2, 4 and so on. The product is an int, so a
            // tier after bit 128 would need 256, which the 8-bit field cannot hold, and the check
            // would fail.
            EXPECT_EQ(attr.claimedBit, growth[i - 1].attr.claimedBit * 2) << "row " << i + 1;
        }
    }
    EXPECT_EQ(growth[0].go, Layout_MissionBar_Growth::GoTarget::Mall);
    for (int row = 21; row <= 25; ++row) {
        EXPECT_EQ(growth[row - 1].go, Layout_MissionBar_Growth::GoTarget::Mode2) << row;
    }
    // Index 15 is row 16, since the vector counts from 0.
    EXPECT_EQ(growth[15].go, Layout_MissionBar_Growth::GoTarget::Mode1);
}

TEST_F(MissionTest, BarsShowTheRecordEveryFrame) {
    // Covers both kinds of bar under, on and past their targets. Growth rows are written with 100
    // added, so 107 stands for growth row 7.
    const struct {
        const char* label;
        int row;  // daily rows 1-8, growth rows 101-131
        // For a daily mission -1 means claimed, and the bar shows it as full. A growth mission
        // keeps its claims in separate bits, so a negative counter there is no claim and shows as
        // 0.
        int32_t counter;
        // The count shown stops at the target: 7 of 5 reads "5/5" and 150 of 100 reads "100/100".
        const char* progress;
        // Whole percent, rounded down: 3 of 8 is 37.5 and shows as 37.
        float percent;
        Bar::ButtonContent content;
    } cases[] = {
        {"daily, past the target", 1, 7, "5/5", 100, Bar::BC_CLAIM},
        {"daily, on the target", 3, 4, "4/4", 100, Bar::BC_CLAIM},
        {"daily, under way", 4, 3, "3/8", 37, Bar::BC_GO},
        {"daily, claimed", 2, -1, "5/5", 100, Bar::BC_CLAIMED},
        {"growth, under way", 107, 150, "150/200", 75, Bar::BC_GO},
        {"growth, reached", 106, 150, "100/100", 100, Bar::BC_CLAIM},
        {"growth, a broken negative counter", 110, -4, "0/30", 0, Bar::BC_GO},
    };
    Scene_Mission* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Bar* bar = c.row > 100 ? growth(screen, c.row - 100) : daily(screen, c.row);
        // The counter is a pointer into the record, so writing through it changes what the bar
        // reads. Growth bars have an attribute type of their own, hence the cast.
        if (c.row > 100) {
            *static_cast<Layout_MissionBar_Growth*>(bar)->missionGrowthAttr().counter = c.counter;
        } else {
            *bar->missionAttr().counter = c.counter;
        }
        m_screen.advance(1.0 / 60);
        EXPECT_EQ(bar->progressLabel()->getString(), c.progress);
        EXPECT_FLOAT_EQ(bar->progressBar()->getPercent(), c.percent);
        EXPECT_EQ(bar->buttonContent(), c.content);
    }
    // Both arrays are indexed by the value of Bar::ButtonContent and must follow its order. The
    // first two entries share a caption, so only the body tells those states apart.
    const char* bodies[] = {"btn_normal_lvse.png", "btn_normal_huise.png", "btn_normal_lanse.png"};
    const char* captions[] = {"img_rw_zi_qd.png", "img_rw_zi_qd.png", "img_rw_zi_qzrw.png"};
    // Relies on the counters the loop above left behind: row 1 can be claimed, row 2 is claimed
    // and row 4 is under way.
    for (Bar* bar : {daily(screen, 1), daily(screen, 2), daily(screen, 4)}) {
        EXPECT_EQ(frameOf(bar->button()), bodies[bar->buttonContent()]);
        EXPECT_EQ(caption(bar), captions[bar->buttonContent()]);
    }
}

TEST_F(MissionTest, ADailyRewardIsClaimedOnceUntilTheNextDay) {
    record().m_coins = 1000;
    record().m_dayToDay[0] = 7;
    Scene_Mission* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    Bar* bar = daily(screen, 1);
    ASSERT_EQ(bar->buttonContent(), Bar::BC_CLAIM);

    // Two presses before the next frame pay once.
    bringIntoView(bar);
    // The position is taken once and the touches are sent directly, with no frame between the two
    // presses. The claim must therefore be marked in the record by the press itself, not by the
    // next refresh of the bar.
    const engine::Vec2 at = testutil::HeadlessScreen::centreOf(bar->button());
    for (int i = 0; i < 2; ++i) {
        testutil::HeadlessScreen::touch(engine::TouchPhase::Began, at);
        testutil::HeadlessScreen::touch(engine::TouchPhase::Ended, at);
    }
    m_screen.advance(1.0 / 60);
    // 1000 + 200, where a second payment would have made it 1400.
    EXPECT_EQ(record().m_coins, 1200);
    EXPECT_EQ(record().m_dayToDay[0], -1);
    EXPECT_EQ(savedRecord().m_coins, 1200);
    EXPECT_EQ(savedRecord().m_dayToDay[0], -1);
    EXPECT_EQ(bar->buttonContent(), Bar::BC_CLAIMED);
    EXPECT_EQ(bar->progressLabel()->getString(), "5/5");
    EXPECT_TRUE(screen->messageBox()->isVisible());

    // The box hides by itself within this time, so the message checked next comes from the new
    // press.
    m_screen.advance(2.1);
    EXPECT_FALSE(screen->messageBox()->isVisible());
    press(bar);
    EXPECT_EQ(message(screen), "您已经领取了该奖励\n每日任务每天最多可以领取一次");
    EXPECT_EQ(record().m_coins, 1200);

    // The next day's first sign-in panel clears it.
    setToday(2026, 12, 25);
    // The last sign-in is set to the day before the new date, which makes this the first panel of
    // a new day.
    record().m_lastSignTime = static_cast<int32_t>(lobbytest::localNoon(2026, 12, 24));
    Layer_SignIn* panel = Layer_SignIn::create();
    ASSERT_NE(panel, nullptr);
    panel->close();
    // The bar was never rebuilt. It shows 0/5 because it reads the counter again in this frame.
    m_screen.advance(1.0 / 60);
    EXPECT_EQ(bar->progressLabel()->getString(), "0/5");
    EXPECT_EQ(bar->buttonContent(), Bar::BC_GO);
}

TEST_F(MissionTest, ClaimingAnnouncesTheReward) {
    // Exactly on the target of 5, which is enough to claim.
    record().m_dayToDay[0] = 5;
    Scene_Mission* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    press(daily(screen, 1));
    EXPECT_EQ(message(screen), "获得奖励200");
    EXPECT_TRUE(screen->messageBox()->isVisible());
}

TEST_F(MissionTest, GrowthTiersAreClaimedEachWithItsOwnBit) {
    record().m_coins = 0;
    // Lies between the second and third tier of wins, so growth rows 5 and 6 can be claimed
    // together while row 7 stands at 150 of 200.
    record().m_winCount = 150;
    record().m_growth[8] = 5;  // five runs of four wins
    Scene_Mission* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    screen->selectTab(Scene_Mission::Tab::Growth);
    m_screen.advance(1.0 / 60);
    EXPECT_EQ(growth(screen, 5)->buttonContent(), Bar::BC_CLAIM);
    EXPECT_EQ(growth(screen, 6)->buttonContent(), Bar::BC_CLAIM);
    EXPECT_EQ(growth(screen, 7)->buttonContent(), Bar::BC_GO);
    EXPECT_EQ(growth(screen, 7)->progressLabel()->getString(), "150/200");

    press(growth(screen, 5));
    press(growth(screen, 6));
    // Each claim adds its own bit and keeps the other: 1 for row 5, 2 for row 6, together 3.
    EXPECT_EQ(record().m_growthClaimed[2], 1 | 2);
    EXPECT_EQ(record().m_coins, 500 + 800);
    EXPECT_EQ(message(screen), "获得奖励800");

    press(growth(screen, 29));
    EXPECT_EQ(record().m_growthClaimed[8], 1);
    EXPECT_EQ(growth(screen, 30)->buttonContent(), Bar::BC_GO);
    EXPECT_EQ(growth(screen, 31)->buttonContent(), Bar::BC_GO);
    // Raises the counter far enough for both remaining tiers of this group.
    record().m_growth[8] = 20;
    m_screen.advance(1.0 / 60);
    EXPECT_EQ(growth(screen, 30)->buttonContent(), Bar::BC_CLAIM);
    // The third tier is claimed before the second. The byte becomes 1 | 4 = 5, and row 30, whose
    // bit 2 is still clear, can be claimed as before. The order of claims is free.
    press(growth(screen, 31));
    EXPECT_EQ(record().m_growthClaimed[8], 1 | 4);
    EXPECT_EQ(growth(screen, 30)->buttonContent(), Bar::BC_CLAIM);
    EXPECT_EQ(growth(screen, 31)->buttonContent(), Bar::BC_CLAIMED);
    EXPECT_EQ(savedRecord().m_growthClaimed[8], 1 | 4);
    EXPECT_EQ(savedRecord().m_coins, 500 + 800 + 800 + 1200);

    // A press on a claimed tier gives only a message, and the balance stays at 3300.
    press(growth(screen, 29));
    EXPECT_EQ(message(screen), "您已经领取了该奖励\n成长任务每天最多可以领取一次");
    EXPECT_EQ(record().m_coins, 500 + 800 + 800 + 1200);
}

TEST_F(MissionTest, RewardsStopAtTheLargestBalance) {
    // Ten below the largest int32_t, so a plain addition of either reward would overflow.
    record().m_coins = INT32_MAX - 10;
    record().m_dayToDay[5] = 4;
    record().m_growth[0] = 1;
    Scene_Mission* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    press(daily(screen, 6));
    EXPECT_EQ(record().m_coins, INT32_MAX);
    screen->selectTab(Scene_Mission::Tab::Growth);
    // The balance is already full, so this claim adds nothing, yet it is still marked as claimed
    // and saved.
    press(growth(screen, 1));
    EXPECT_EQ(record().m_coins, INT32_MAX);
    EXPECT_EQ(record().m_growthClaimed[0], 1);
    EXPECT_EQ(savedRecord().m_coins, INT32_MAX);
}

TEST_F(MissionTest, TabsShowOneListAndMoveTheArrow) {
    Scene_Mission* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    using Tab = Scene_Mission::Tab;
    // Daily is selected at the start and needs no tap. Coming back to it at the end shows that the
    // switch works both ways.
    for (Tab tab : {Tab::Daily, Tab::Growth, Tab::Daily}) {
        if (tab != screen->selectedTab()) {
            tap(screen->tabButton(tab));
        }
        const Tab other = tab == Tab::Daily ? Tab::Growth : Tab::Daily;
        ASSERT_EQ(screen->selectedTab(), tab);
        EXPECT_TRUE(screen->list(tab)->isVisible());
        EXPECT_FALSE(screen->list(other)->isVisible());
        EXPECT_EQ(screen->tabButton(tab)->getLocalZOrder(), 1);
        EXPECT_EQ(screen->tabButton(other)->getLocalZOrder(), 0);
        EXPECT_EQ(frameOf(screen->tabButton(tab)), "btn_normal_currentPage.png");
        EXPECT_EQ(frameOf(screen->tabButton(other)), "btn_normal_nonCurrentPage.png");
        const ButtonEx* selected = screen->tabButton(tab);
        // The tab's position serves as its top right corner. Half the width to the left is its
        // middle, and the full height plus 5 down puts the arrow 5 below its lower edge.
        EXPECT_FLOAT_EQ(screen->arrow()->getPositionX(),
                        selected->getPositionX() - selected->getContentSize().width / 2);
        EXPECT_FLOAT_EQ(screen->arrow()->getPositionY(),
                        selected->getPositionY() - selected->getContentSize().height - 5);
    }
}

TEST_F(MissionTest, BackButtonAndBackKeyReturnToTheScreenBelow) {
    engine::Automation bot;
    // The first pass leaves by the button and the second by the key. Each opens a new screen,
    // because the one before it has been left.
    for (bool byKey : {false, true}) {
        Scene_Mission* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(Director::getInstance()->getRunningScene(), screen);
        if (byKey) {
            ASSERT_TRUE(bot.keyBack());
        } else {
            tap(screen->backButton());
        }
        m_screen.advance(1.0 / 60);
        EXPECT_EQ(Director::getInstance()->getRunningScene(), m_screen.scene()) << byKey;
    }
}

// The go buttons: the bankruptcy check against the first field of the mission's mode (the aid
// panel over the mission screen), then that field's table over the mission screen.
TEST_F(MissionTest, GoButtonsCheckTheFieldsMinimumThenOpenItsTable) {
    const std::string noAidLeft =
        "进入该场至少需要3000金币\n不好意思，破产补助一天最多能领2次\n今天您已经领完了，请充值或明"
        "天"
        "再来吧";
    // The edges matter most: 2999 is one coin short of 3000, while exactly 3000 and exactly 12000
    // are enough. A balance of 5000 would do for the first mode but not for the second. The aid
    // left counts only for a player who is short, so 12000 coins with no aid still open the table.
    const struct {
        const char* label;
        int row;  // daily rows 1-8, growth rows 101-131
        int32_t coins;
        uint8_t aidLeft;
        const char* opens;  // "aid", "message" or "table"
        // Compared only when a table opens, so the other cases leave them at 0.
        int32_t mode, baseStake;
    } cases[] = {
        {"daily, short of 3000, aid left", 1, 2500, 2, "aid", 0, 0},
        {"daily, short of 3000, no aid left", 1, 2500, 0, "message", 0, 0},
        {"daily, 2999 coins", 4, 2999, 1, "aid", 0, 0},
        {"daily, far above the field's top", 1, 200000, 2, "table", 1, 100},
        {"growth, blood battle rounds", 116, 3000, 2, "table", 1, 100},
        {"growth, river rounds short of 12000", 121, 5000, 2, "aid", 0, 0},
        {"growth, river rounds", 122, 12000, 0, "table", 2, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        record().m_coins = c.coins;
        record().m_bankruptcyAidLeft = c.aidLeft;
        Scene_Mission* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        const bool growthRow = c.row > 100;
        if (growthRow) {
            screen->selectTab(Scene_Mission::Tab::Growth);
        }
        Bar* bar = growthRow ? growth(screen, c.row - 100) : daily(screen, c.row);
        // These missions must still be under way, or the press would claim a reward instead of
        // going anywhere.
        ASSERT_EQ(bar->buttonContent(), Bar::BC_GO);
        press(bar);
        m_screen.advance(1.0 / 60);

        engine::Node* aid = screen->getChildByName(Layer_Bankruptcy::kName);
        // Compared both ways: the panel must be there in the aid cases and missing in all the
        // others.
        EXPECT_EQ(aid != nullptr, std::string(c.opens) == "aid");
        if (aid) {
            EXPECT_EQ(aid->getLocalZOrder(), 10);
        }
        EXPECT_EQ(screen->messageBox()->isVisible(), std::string(c.opens) == "message");
        if (std::string(c.opens) == "message") {
            EXPECT_EQ(message(screen), noAidLeft);
        }
        engine::Scene* running = Director::getInstance()->getRunningScene();
        // Without a table the mission screen is still on top. It is taken off here, so that the
        // next case opens its own over the same scene.
        if (std::string(c.opens) != "table") {
            EXPECT_EQ(running, screen);
            EXPECT_EQ(record().m_coins, c.coins);  // nothing paid on the way
            Director::getInstance()->popScene();
            m_screen.advance(1.0 / 60);
            continue;
        }
        // The desk is found by name in the running scene, and the cast gives null if that scene
        // has none.
        auto* desk =
            running ? dynamic_cast<GameDesk*>(running->getChildByName(GameDesk::kName)) : nullptr;
        ASSERT_NE(desk, nullptr);
        EXPECT_EQ(desk->logic().m_Config.m_nGameMode, c.mode);
        EXPECT_EQ(desk->logic().m_nBaseScore, c.baseStake);
        // Leaving the table comes back to the missions.
        Director::getInstance()->popScene();
        m_screen.advance(1.0 / 60);
        EXPECT_EQ(Director::getInstance()->getRunningScene(), screen);
        // The second pop removes the mission screen itself, after the first one removed the table.
        Director::getInstance()->popScene();
        m_screen.advance(1.0 / 60);
    }
}

TEST_F(MissionTest, TheFirstTopUpMissionOpensTheMall) {
    Scene_Mission* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    screen->selectTab(Scene_Mission::Tab::Growth);
    Bar* firstTopUp = growth(screen, 1);
    // No purchase has been counted in this record, so the button leads on instead of claiming.
    ASSERT_EQ(firstTopUp->buttonContent(), Bar::BC_GO);
    press(firstTopUp);
    m_screen.advance(1.0 / 60);
    EXPECT_NE(dynamic_cast<Scene_Mall*>(Director::getInstance()->getRunningScene()), nullptr);
}

TEST_F(MissionTest, TheLobbysMissionButtonOpensTheScreen) {
    record().m_lastSignTime = static_cast<int32_t>(lobbytest::localNoon(2026, 12, 24));
    // The reference keeps this lobby alive for the final check, which expects the same object to
    // be running again.
    engine::RefPtr<Scene_Main> lobby = Scene_Main::create();
    ASSERT_NE(lobby, nullptr);
    Director::getInstance()->pushScene(lobby.get());
    m_screen.advance(1.0 / 60);
    tap(lobby->getChildByName("mission"));
    m_screen.advance(1.0 / 60);
    auto* screen = dynamic_cast<Scene_Mission*>(Director::getInstance()->getRunningScene());
    ASSERT_NE(screen, nullptr);
    tap(screen->backButton());
    m_screen.advance(1.0 / 60);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), lobby.get());
}

}  // namespace
