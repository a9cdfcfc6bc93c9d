// The daily sign-in panel: the reward ladder, the card pictures, the daily reset, the banner
// and the coin shower, closing, and the panel swallowing touches.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/armature/Armature.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/testing/NodeQuery.h"
#include "lobby/Layer_SignIn.h"
#include "lobby/Scene_Main.h"
#include "shell/HttpData.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

using lobbytest::dumpOf;
using lobbytest::localNoon;

// Opens the sign-in panel on a clock that stands at noon on 24 December 2026 and checks what it
// pays, draws and saves. A test first puts the last sign-in time and the streak into record(),
// because the sign-in is already settled when openPanel() returns. The outcome is then read from
// the panel, from the live record() and from savedRecord(), so a payment that was made but not
// saved shows up. lookOf() sums up a card's pictures in one word, and m_screen.advance() moves the
// animations on to a chosen moment. The last test goes through the lobby, which decides by itself
// whether to open the panel.
class SignInTest : public lobbytest::LobbyFixture {
  protected:
    // Once added, the panel belongs to the scene and the pointer returned does not keep it alive.
    // A test that looks at the panel after closing it must hold it in a RefPtr. Null means that
    // creation failed, so callers assert on it first.
    Layer_SignIn* openPanel() {
        Layer_SignIn* panel = Layer_SignIn::create();
        if (panel) {
            m_screen.scene()->addChild(panel);
        }
        return panel;
    }
    // The card's look by the pictures it shows: "passed", "today" or "coming".
    static std::string lookOf(const Layer_SignIn::DayCard& day, int i) {
        const std::string card = dumpOf(day.card)["frame"];
        const std::string plate = day.plate->getSpriteFrame()->getName();
        const std::string coin = day.coin->getSpriteFrame()->getName();
        const std::string digits = dumpOf(day.reward)["charMap"];
        const std::string n = std::to_string(i + 1);
        // Coin pictures are numbered from 1, and a passed day's has an extra 0 before the number:
        // for i = 2 the passed coin is img_qd_jb03.png and the other one img_qd_jb3.png.
        if (card == "img_qd_bg03.png" && plate == "img_qd_bg04.png" &&
            coin == "img_qd_jb0" + n + ".png" && digits == "img_qd_sz-h.png") {
            return "passed";
        }
        // Today's card and the coming ones share the coin and digit pictures and differ only in
        // card and plate. A card with pictures from two looks gives "mixed", which matches no
        // expected look, so a half-changed card fails.
        if (coin != "img_qd_jb" + n + ".png" || digits != "img_qd_sz-l.png") {
            return "mixed";
        }
        if (card == "img_qd_bg01.png" && plate == "img_qd_bg05.png") {
            return "today";
        }
        if (card == "img_qd_bg02.png" && plate == "img_qd_bg06.png") {
            return "coming";
        }
        return "mixed";
    }
};

// After a sign-in yesterday the old streak is the card index, held at the last card, and the
// streak grows by one. With an old streak of 8 the index is 6, the reward 1700 and the new streak
// 9. Any other gap in the table starts again at card 0 with a streak of 1, even when day and month
// match but the year does not.
TEST_F(SignInTest, TheLadderPaysByTheStreak) {
    const struct {
        const char* label;
        int lastYear, lastMonth, lastDay;  // today is 24 December 2026; year 0: never signed
        uint8_t streakBefore;
        int dayIndex;
        int32_t reward;
        uint8_t streakAfter;
    } cases[] = {
        {"first sign-in", 0, 0, 0, 0, 0, 200, 1},
        {"second day in a row", 2026, 12, 23, 1, 1, 450, 2},
        {"seventh day in a row", 2026, 12, 23, 6, 6, 1700, 7},
        {"ninth day in a row", 2026, 12, 23, 8, 6, 1700, 9},
        {"a day missed", 2026, 12, 22, 4, 0, 200, 1},
        {"a year away, same day", 2025, 12, 24, 5, 0, 200, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Zero is the stored form of "never signed", so it must not go through localNoon(), which
        // would make a date of it.
        record().m_lastSignTime =
            c.lastYear ? static_cast<int32_t>(localNoon(c.lastYear, c.lastMonth, c.lastDay)) : 0;
        record().m_signStreak = c.streakBefore;
        // The cases share one record and each sign-in pays into it, so the balance is set afresh
        // to keep the sums below independent of the case before.
        record().m_coins = 1000;

        Layer_SignIn* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->dayIndex(), c.dayIndex);
        EXPECT_EQ(panel->paidReward(), c.reward);
        EXPECT_EQ(record().m_coins, 1000 + c.reward);
        EXPECT_EQ(record().m_signStreak, c.streakAfter);
        const SaveData saved = savedRecord();
        EXPECT_EQ(saved.m_coins, 1000 + c.reward);
        EXPECT_EQ(saved.m_signStreak, c.streakAfter);
        EXPECT_EQ(saved.m_lastSignTime, static_cast<int32_t>(localNoon(2026, 12, 24)));
        for (int i = 0; i < Layer_SignIn::kDays; ++i) {
            const Layer_SignIn::DayCard& day = panel->dayCard(i);
            // The three looks follow from the index alone: on the second day in a row (index 1)
            // card 0 is passed, card 1 is today and cards 2 to 6 are coming.
            const char* expected = i < c.dayIndex ? "passed" : i == c.dayIndex ? "today" : "coming";
            EXPECT_EQ(lookOf(day, i), expected) << "card " << i;
            EXPECT_EQ(day.reward->getString(), std::to_string(Layer_SignIn::kRewards[i]));
            EXPECT_EQ(day.caption->getString(), "第" + std::to_string(i + 1) + "天");
            EXPECT_FALSE(day.card->isTouchEnabled());
        }
        // All cases use the same scene, so the panel is closed before the next one opens over it.
        panel->close();
    }
}

TEST_F(SignInTest, TheFirstPanelOfADayResetsTheDailyMissionsAndTheAid) {
    record().m_lastSignTime = static_cast<int32_t>(localNoon(2026, 12, 23));
    record().m_signStreak = 1;
    record().m_bankruptcyAidLeft = 0;
    for (int32_t& counter : record().m_dayToDay) {
        counter = -1;  // every daily reward claimed yesterday
    }
    // Marker values in the growth counters, so that a reset reaching beyond the daily ones would
    // be noticed.
    record().m_growth[2] = 40;
    record().m_growthClaimed[2] = 1;
    ASSERT_NE(openPanel(), nullptr);
    const SaveData saved = savedRecord();
    for (int i = 0; i < SaveData::kDayToDayCount; ++i) {
        EXPECT_EQ(record().m_dayToDay[i], 0) << i;
        EXPECT_EQ(saved.m_dayToDay[i], 0) << i;
    }
    EXPECT_EQ(saved.m_bankruptcyAidLeft, 2);
    // Growth missions are never reset.
    EXPECT_EQ(saved.m_growth[2], 40);
    EXPECT_EQ(saved.m_growthClaimed[2], 1);
}

TEST_F(SignInTest, ASecondOpeningOnTheSameDayPaysNothing) {
    // The fixture's record has no sign-in yet, so the first opening pays the first step: 500 + 200
    // = 700.
    record().m_coins = 500;
    ASSERT_NE(openPanel(), nullptr);
    ASSERT_EQ(record().m_coins, 700);
    // Progress made after the first opening. A second reset would turn this 3 back into 0.
    record().m_dayToDay[0] = 3;
    Layer_SignIn* again = openPanel();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->paidReward(), 0);
    EXPECT_EQ(record().m_coins, 700);
    EXPECT_EQ(record().m_dayToDay[0], 3);  // no second reset today
    EXPECT_EQ(traceContaining("您今天已经签到过了"), 1);
    // The search starts at the second panel, because the first one is still in the scene and has a
    // banner of its own.
    EXPECT_EQ(engine::findNodeByName(again, "rewardBanner"), nullptr);
}

TEST_F(SignInTest, TheRewardStopsAtTheLargestBalance) {
    // Only 50 coins fit below the limit while the first step pays 200. The sum must be held at
    // INT32_MAX, since a plain int32_t addition would overflow.
    record().m_coins = INT32_MAX - 50;
    Layer_SignIn* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(record().m_coins, INT32_MAX);
    EXPECT_EQ(savedRecord().m_coins, INT32_MAX);
}

TEST_F(SignInTest, BannerThenCoinShower) {
    record().m_lastSignTime = static_cast<int32_t>(localNoon(2026, 12, 23));
    // An old streak of 2 leads to the third step, which is the 700 read from the banner below.
    record().m_signStreak = 2;
    Layer_SignIn* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    engine::Node* banner = engine::findNodeByName(panel, "rewardBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_FLOAT_EQ(banner->getScale(), 0);
    // Just past the 0.3 s of growing, so the banner has its full size while the coin shower has
    // not begun.
    m_screen.advance(0.35);
    EXPECT_FLOAT_EQ(banner->getScale(), 1);
    std::vector<engine::Node*> amount = engine::findNodesByType(banner, "Label");
    ASSERT_EQ(amount.size(), 1u);
    EXPECT_TRUE(amount[0]->isVisible());
    EXPECT_EQ(static_cast<engine::Label*>(amount[0])->getString(), "700");
    EXPECT_TRUE(engine::findNodesByType(panel, "Armature").empty());

    m_screen.advance(0.7);  // one second after opening
    const std::vector<engine::Node*> shower = engine::findNodesByType(panel, "Armature");
    ASSERT_EQ(shower.size(), 1u);
    EXPECT_EQ(static_cast<engine::Armature*>(shower[0])->getCurrentAnimation(), "play");

    m_screen.advance(1.0);  // 0.3 s growing and 1.5 s showing are over
    EXPECT_EQ(engine::findNodeByName(panel, "rewardBanner"), nullptr);
    EXPECT_EQ(panel->getParent(), m_screen.scene());  // the ladder stays until closed
}

TEST_F(SignInTest, SwallowsTouchesAndClosesByItsButton) {
    int touchesBelow = 0;
    engine::Node* below = engine::Node::create();
    // Added before the panel and so beneath it. The listener claims every touch that gets this
    // far, which makes the counter show what the panel lets through.
    m_screen.scene()->addChild(below);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++touchesBelow;
        return true;
    };
    engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener, below);
    engine::RefPtr<Layer_SignIn> panel = openPanel();  // kept to look at once closed
    ASSERT_NE(panel, nullptr);
    m_screen.advance(0.1);

    tap(engine::Vec2(20, 20));    // beside the board
    tap(panel->dayCard(3).card);  // a card takes no touch either
    EXPECT_EQ(touchesBelow, 0);
    tap(panel->closeButton());
    EXPECT_EQ(panel->getParent(), nullptr);
    // The same point as the first tap. That it counts now proves that the listener worked all
    // along and that the open panel had held the touches back.
    tap(engine::Vec2(20, 20));
    EXPECT_EQ(touchesBelow, 1);
}

// The lobby at its first display: the panel when a sign-in is due, else the start-up gift-bag
// offer, which also follows the panel's closing.
TEST_F(SignInTest, TheLobbyOpensThePanelWhenASignInIsDue) {
    HttpData::getInstance()->setIsShowStart(2);
    record().m_startupCount = 2;  // a start-up that offers the time-limited bag
    const struct {
        const char* label;
        int lastDay;  // of December 2026; today is the 24th
        bool panel;
    } cases[] = {
        {"signed in yesterday", 23, true},
        {"signed in today", 24, false},
        {"a clock set back", 25, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The lobby compares this day with the 24th: the 23rd makes a sign-in due, while the 24th
        // and a date in the future do not.
        record().m_lastSignTime = static_cast<int32_t>(localNoon(2026, 12, c.lastDay));
        record().m_signStreak = 1;
        record().m_coins = 5000;
        engine::RefPtr<Scene_Main> lobby = Scene_Main::create();
        ASSERT_NE(lobby, nullptr);
        engine::Director::getInstance()->pushScene(lobby.get());
        m_screen.advance(1.0 / 60);
        auto* panel = static_cast<Layer_SignIn*>(lobby->getChildByName(Layer_SignIn::kName));
        EXPECT_EQ(panel != nullptr, c.panel);
        // With a streak of 1 from yesterday the second step is paid: 5000 + 450 = 5450.
        EXPECT_EQ(record().m_coins, c.panel ? 5450 : 5000);
        const bool offered = lobby->getChildByName("Layer_GiftBag_TimeLimit") != nullptr;
        EXPECT_EQ(offered, !c.panel);  // the offer waits for the panel to close
        if (panel) {
            // No frame is run between this tap and the checks, so closing must remove the panel
            // and bring up the offer within the tap itself.
            tap(panel->closeButton());
            EXPECT_EQ(lobby->getChildByName(Layer_SignIn::kName), nullptr);
            EXPECT_NE(lobby->getChildByName("Layer_GiftBag_TimeLimit"), nullptr);
        }
        // The lobby is taken off and a frame run before the next case pushes its own, so the cases
        // do not pile up on the director.
        engine::Director::getInstance()->popScene();
        m_screen.advance(1.0 / 60);
    }
}

}  // namespace
