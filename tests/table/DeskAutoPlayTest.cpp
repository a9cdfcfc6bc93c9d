// Auto-play (托管) on a running table: the computer-player logic makes the human's moves a moment
// after each turn opens, taps on the hand or on the buttons hand control back, and with the
// preference on two time-outs in a row switch it on.
#include <algorithm>
#include <vector>

#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/testing/NodeQuery.h"
#include "engine/ui/Button.h"
#include "profile/Preferences.h"
#include "table/ActionBatch.h"
#include "table/DeskCardsBatch.h"
#include "table/GameMenu.h"
#include "table/HumanAdviser.h"
#include "table/Layer_Win.h"
#include "table/MarkBatch.h"
#include "table/MyCardsBatch.h"
#include "table/Node_AutoPlay.h"
#include "table/OutCard.h"
#include "table/Sprite_PlayerInfo.h"
#include "tests/table/DeskFixture.h"
#include "tests/table/WorldBox.h"

namespace {

constexpr double kStep = 0.05;

class DeskAutoPlay : public DeskFixture {
  protected:
    void TearDown() override {
        Preferences::current().autoPlayAfterTimeOuts = false;
        DeskFixture::TearDown();
    }

    // A tile of the hand, away from the drawn one.
    static const MyCard* handTile(GameDesk* desk) {
        for (const auto& card : desk->myCards()->getCards()) {
            if (card->isVisible() && card->m_handIndex == 3) {
                return card.get();
            }
        }
        return nullptr;
    }

    // Lets time pass in short steps until `done` or the limit.
    bool waitFor(const std::function<bool()>& done, double limitSeconds) {
        return runUntil(done, limitSeconds, kStep);
    }

    static std::string caption(GameDesk* desk) {
        return desk->autoPlayView()->button()->getTitleText();
    }
};

// Watches the human's decisions while auto-play plays: each is made after the short delay, with
// no menu shown, and a discard is the adviser's tile.
struct DecisionWatch {
    void look(GameDesk* desk, ActionBatch* menu) {
        CGameLogical& logic = desk->logic();
        const bool open = desk->humanTurnOpen();
        if (open && menu->isVisible()) {
            ADD_FAILURE() << "the action menu shows while auto-play answers, state "
                          << desk->deskState();
        }
        if (open && !wasOpen) {
            since = DeskFixture::now();
            state = desk->deskState();
            expected = state == DS_DISCARD ? HumanAdviser::discard(logic).tile : INVALID_BYTE;
        }
        if (wasOpen && (!open || desk->deskState() != state)) {
            const double lasted = DeskFixture::now() - since;
            EXPECT_GE(lasted, GameDesk::kAutoPlayDelay - 0.05) << "state " << state;
            EXPECT_LE(lasted, GameDesk::kAutoPlayDelay + 0.1) << "state " << state;
            ++decisions;
            if (state == DS_DISCARD) {
                EXPECT_TRUE(DeskFixture::humanThrew(logic, expected)) << "not the adviser's tile";
                ++discards;
            }
            if (open) {  // the next decision opened at once (a pass after a draw, then the discard)
                since = DeskFixture::now();
                state = desk->deskState();
                expected = state == DS_DISCARD ? HumanAdviser::discard(logic).tile : INVALID_BYTE;
                wasOpen = true;
                return;
            }
        }
        wasOpen = open;
    }

    bool wasOpen = false;
    int32_t state = DS_DRAW;
    double since = 0;
    uint8_t expected = INVALID_BYTE;
    int decisions = 0;
    int discards = 0;
};

// While it shows, the banner covers no tile of any seat (hands, melds, discards, the enlarged
// discards), no seat's panel, nor the flower-pig warning.
void expectBannerClearOfTheTable(GameDesk* desk) {
    const engine::Node* banner = desk->autoPlayView()->banner();
    if (!banner->isVisible()) {
        return;
    }
    const engine::Rect box = tabletest::worldBox(banner);
    std::vector<const engine::Node*> others;
    for (const auto& card : desk->myCards()->getCards()) {
        others.push_back(card.get());
    }
    others.push_back(desk->myCards()->getMoCard());
    DeskCardsBatch* cards = desk->deskCards();
    for (int seat = 0; seat < 4; ++seat) {
        for (const auto* list :
             {&cards->handSprites(seat), &cards->meldSprites(seat), &cards->discardSprites(seat)}) {
            for (const auto& card : *list) {
                others.push_back(card.get());
            }
        }
        others.push_back(cards->drawnSprite(seat));
        others.push_back(cards->enlargedDiscard(seat));
        others.push_back(desk->marks()->panel(seat));
    }
    others.push_back(desk->getChildByName("flowerPigWarning"));
    for (const engine::Node* other : others) {
        bool shown = other != nullptr;
        for (const engine::Node* n = other; n && shown; n = n->getParent()) {
            shown = n->isVisible();
        }
        if (shown) {
            const engine::Rect tile = tabletest::worldBox(other);
            EXPECT_FALSE(
                box.getMaxX() > tile.getMinX() + 0.5f && tile.getMaxX() > box.getMinX() + 0.5f &&
                box.getMaxY() > tile.getMinY() + 0.5f && tile.getMaxY() > box.getMinY() + 0.5f)
                << "the 托管 banner covers " << other->typeName();
        }
    }
}

class DeskAutoPlayRound : public DeskAutoPlay, public ::testing::WithParamInterface<int32_t> {};

TEST_P(DeskAutoPlayRound, PlaysTheWholeRoundFarFasterThanTheTimeOutsAndEndsWithIt) {
    const int32_t mode = GetParam();
    GameDesk* desk = openTable(mode, 40 + mode);
    ASSERT_NE(desk, nullptr);
    m_bot.advance(1.1);
    ASSERT_EQ(desk->deskState(), DS_EXCHANGE);
    ASSERT_NE(desk->autoPlayView(), nullptr);
    EXPECT_EQ(caption(desk), Node_AutoPlay::kOffCaption);
    EXPECT_FALSE(desk->autoPlayView()->banner()->isVisible());
    screenshotOnce(mode == MODE_BLOOD_FIGHT ? "autoplay_button_off" : "autoplay_button_off_flow");

    const double start = DeskFixture::now();
    ASSERT_TRUE(tapNode(desk->autoPlayView()->button()));
    ASSERT_TRUE(desk->autoPlay());
    EXPECT_EQ(caption(desk), Node_AutoPlay::kOnCaption);
    EXPECT_TRUE(desk->autoPlayView()->banner()->isVisible());

    DecisionWatch watch;
    double humanTime = 0;
    ActionBatch* menu = desk->actionMenu();
    for (double waited = 0; waited < 1500 && !resultScreen(); waited += kStep) {
        watch.look(desk, menu);
        humanTime += desk->humanTurnOpen() ? kStep : 0;
        if (watch.discards == 3) {
            screenshotOnce(mode == MODE_BLOOD_FIGHT ? "autoplay_banner" : "autoplay_banner_flow");
        }
        expectBannerClearOfTheTable(desk);
        m_bot.advance(kStep);
    }
    ASSERT_NE(resultScreen(), nullptr) << "the round did not end";
    const double elapsed = DeskFixture::now() - start;
    // The time-outs alone would need 15 s for the exchange and 30 s for every other decision;
    // the whole round, the computer players' turns included, takes less than that.
    const double timeOuts = 15 + 30.0 * (watch.decisions - 1);
    EXPECT_GE(watch.decisions, 5);
    EXPECT_GE(watch.discards, 3);
    EXPECT_LT(humanTime * 30, timeOuts) << humanTime << " s open for " << watch.decisions;
    EXPECT_LT(elapsed, timeOuts) << elapsed << " s for " << watch.decisions << " decisions";
    EXPECT_EQ(desk->timeOutsInARow(), 0);

    // Over with the round: the banner goes, and the button no longer switches it on.
    EXPECT_FALSE(desk->autoPlay());
    EXPECT_FALSE(desk->autoPlayView()->banner()->isVisible());
    desk->setAutoPlay(true);
    EXPECT_FALSE(desk->autoPlay());
}

INSTANTIATE_TEST_SUITE_P(BothModes, DeskAutoPlayRound,
                         ::testing::Values(MODE_BLOOD_FIGHT, MODE_BLOOD_FLOW));

TEST_F(DeskAutoPlay, TapsOnTheButtonsOrTheHandHandControlBackAndCancelThePendingMove) {
    GameDesk* desk = openTable(MODE_BLOOD_FIGHT, 5);
    ASSERT_NE(desk, nullptr);
    CGameLogical& logic = desk->logic();
    m_bot.advance(1.1);

    // Switched off again during the exchange, before its move: nothing is sent, the panel stays.
    ASSERT_TRUE(tapNode(desk->autoPlayView()->button()));
    m_bot.advance(0.4);
    ASSERT_TRUE(tapNode(desk->autoPlayView()->button()));
    EXPECT_FALSE(desk->autoPlay());
    m_bot.advance(2);
    EXPECT_EQ(logic.m_ExChange[0].sent, 0);
    EXPECT_TRUE(desk->menu()->exchangePanel()->isVisible());
    EXPECT_FALSE(desk->autoPlayView()->banner()->isVisible());
    // The time-out still moves when the human does not.
    ASSERT_TRUE(waitFor([&] { return logic.m_ExChange[0].sent == 1; }, 15));

    // Switched on while the void-suit buttons show: they go and the adviser's suit is chosen.
    ASSERT_TRUE(waitFor([&] { return desk->deskState() == DS_DING_QUE; }, 5));
    ASSERT_TRUE(desk->actionMenu()->isVisible());
    const uint8_t suit = HumanAdviser::voidSuit(logic);
    ASSERT_TRUE(tapNode(desk->autoPlayView()->button()));
    EXPECT_FALSE(desk->actionMenu()->isVisible());
    m_bot.advance(1);
    ASSERT_EQ(logic.m_DingQue[0].chosen, 1);
    EXPECT_EQ(logic.m_DingQue[0].suit, suit);

    // A tap on the hand while the discard is pending: control is back, no tile is raised and no
    // tile goes; the human's timer runs on.
    const auto discarding = [&] {
        return desk->deskState() == DS_DISCARD && logic.m_nCurrentChair == 0;
    };
    ASSERT_TRUE(waitFor(discarding, 120));
    m_bot.advance(0.3);
    const uint8_t held = logic.m_PlayerData[0].handCount;
    ASSERT_TRUE(tapNode(handTile(desk)));
    EXPECT_FALSE(desk->autoPlay());
    EXPECT_FALSE(desk->autoPlayView()->banner()->isVisible());
    m_bot.advance(3);
    EXPECT_TRUE(discarding());
    EXPECT_EQ(logic.m_PlayerData[0].handCount, held);
    EXPECT_EQ(desk->myCards()->getSelected(), nullptr);
    EXPECT_GE(desk->secondsLeft(), 25);

    // Back on through the button, then the settings opened before the move: the table stands
    // still while they are open and the discard goes once they close.
    ASSERT_TRUE(tapNode(desk->autoPlayView()->button()));
    m_bot.advance(0.3);
    ASSERT_TRUE(tapNode(desk->menu()->settingsButton()));
    m_bot.advance(3);
    EXPECT_TRUE(discarding());
    EXPECT_TRUE(desk->autoPlay());
    ASSERT_TRUE(tapNode(engine::findNodeByName(desk, "close")));
    m_bot.advance(GameDesk::kAutoPlayDelay);
    EXPECT_FALSE(discarding());
    ASSERT_TRUE(tapNode(desk->autoPlayView()->takeOverButton()));
    EXPECT_FALSE(desk->autoPlay());

    // With control back, a tap on the hand on the human's turn raises the tile as before.
    ASSERT_TRUE(waitFor(discarding, 120));
    ASSERT_TRUE(tapNode(desk->myCards()->GetForceOutCard()));
    EXPECT_NE(desk->myCards()->getSelected(), nullptr);
}

TEST_F(DeskAutoPlay, RapidTapsOnTheButtonLeaveWhatTheLastSaysAndTheDelayRunsFromIt) {
    GameDesk* desk = openTable(MODE_BLOOD_FIGHT, 11);
    ASSERT_NE(desk, nullptr);
    CGameLogical& logic = desk->logic();
    m_bot.advance(1.1);
    desk->setAutoPlay(true);
    const auto discarding = [&] {
        return desk->deskState() == DS_DISCARD && logic.m_nCurrentChair == 0 &&
               desk->humanTurnOpen();
    };
    // Each case taps on a discard of the human's that auto-play has had pending for 0.4 s: an
    // even count leaves it on with the move due a whole delay after the last tap, an odd count
    // leaves the turn to the human.
    for (const int taps : {2, 3, 6, 7}) {
        SCOPED_TRACE(testing::Message() << taps << " taps");
        ASSERT_TRUE(waitFor(discarding, 200));
        m_bot.advance(0.4);
        for (int tap = 0; tap < taps; ++tap) {
            ASSERT_TRUE(tapNode(desk->autoPlayView()->button()));
        }
        const bool on = taps % 2 == 0;
        EXPECT_EQ(desk->autoPlay(), on);
        EXPECT_EQ(desk->autoPlayView()->banner()->isVisible(), on);
        EXPECT_EQ(caption(desk), on ? Node_AutoPlay::kOnCaption : Node_AutoPlay::kOffCaption);
        if (!on) {
            m_bot.advance(2);
            EXPECT_TRUE(discarding()) << "moved for a human in control";
            ASSERT_TRUE(tapNode(desk->autoPlayView()->button()));
        }
        const double lastTap = DeskFixture::now();
        ASSERT_TRUE(waitFor([&] { return !discarding(); }, 3));
        EXPECT_GE(DeskFixture::now() - lastTap, GameDesk::kAutoPlayDelay - 0.05);
        EXPECT_LE(DeskFixture::now() - lastTap, GameDesk::kAutoPlayDelay + 0.1);
    }
}

TEST_F(DeskAutoPlay, TakingOverDuringAClaimBringsTheMenuBack) {
    // The first offer the human gets while auto-play is on, in the first round that has one.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        TearDown();
        SetUp();
        GameDesk* desk = openTable(MODE_BLOOD_FIGHT, seed);
        ASSERT_NE(desk, nullptr);
        m_bot.advance(1.1);
        desk->setAutoPlay(true);
        const auto offered = [&] { return desk->deskState() == DS_CLAIM && desk->humanTurnOpen(); };
        if (!waitFor([&] { return offered() || resultScreen(); }, 600) || !offered()) {
            continue;
        }
        EXPECT_FALSE(desk->actionMenu()->isVisible());
        m_bot.advance(0.3);
        desk->setAutoPlay(false);
        EXPECT_TRUE(desk->actionMenu()->isVisible());
        m_bot.advance(2);
        EXPECT_TRUE(offered()) << "answered for a human in control";
        return;
    }
    FAIL() << "no claim offer in six rounds";
}

TEST_F(DeskAutoPlay, TwoTimeOutsInARowSwitchItOnOnlyWithThePreference) {
    struct Case {
        bool preference;
        bool humanPicksTheVoidSuit;  // a move of the human between the time-outs
        bool expectOn;
    };
    for (const Case c :
         {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << "preference " << c.preference << ", human moves "
                                        << c.humanPicksTheVoidSuit);
        TearDown();
        SetUp();
        Preferences::current().autoPlayAfterTimeOuts = c.preference;
        GameDesk* desk = openTable(MODE_BLOOD_FIGHT, 9);
        ASSERT_NE(desk, nullptr);
        CGameLogical& logic = desk->logic();
        m_bot.advance(1.1);
        ASSERT_TRUE(waitFor([&] { return logic.m_ExChange[0].sent == 1; }, 16));
        EXPECT_EQ(desk->timeOutsInARow(), 1);
        EXPECT_FALSE(desk->autoPlay());

        ASSERT_TRUE(waitFor([&] { return desk->deskState() == DS_DING_QUE; }, 5));
        if (c.humanPicksTheVoidSuit) {
            ASSERT_TRUE(tapNode(desk->actionMenu()->button(ActionBatch::BTN_WAN)));
            EXPECT_EQ(desk->timeOutsInARow(), 0);
            // The human's first discard runs out of time too: one in a row again.
            ASSERT_TRUE(waitFor(
                [&] { return desk->deskState() == DS_DISCARD && logic.m_nCurrentChair == 0; },
                120));
            ASSERT_TRUE(waitFor([&] { return desk->timeOutsInARow() == 1; }, 31));
        } else {
            ASSERT_TRUE(waitFor([&] { return logic.m_DingQue[0].chosen == 1; }, 31));
            EXPECT_EQ(desk->timeOutsInARow(), c.preference ? 0 : 2);
        }
        EXPECT_EQ(desk->autoPlay(), c.expectOn);
        EXPECT_EQ(desk->autoPlayView()->banner()->isVisible(), c.expectOn);
        if (c.expectOn) {
            // The next decision is made by auto-play, not by the timer.
            ASSERT_TRUE(waitFor(
                [&] { return desk->deskState() == DS_DISCARD && logic.m_nCurrentChair == 0; },
                120));
            const uint8_t piles = logic.m_nTableCount[0];
            m_bot.advance(GameDesk::kAutoPlayDelay + 0.1);
            EXPECT_TRUE(logic.m_nTableCount[0] > piles || logic.m_OutCard.chair == 0);
        }
    }
}

}  // namespace
