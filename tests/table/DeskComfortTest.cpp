// The comfort settings on a running table: a fast table halves its own delays but never the
// human's time, 自动胡 takes a win offered to the human, and a tap on the raised tile throws it
// only when that way of discarding is on.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/testing/NodeQuery.h"
#include "engine/ui/Button.h"
#include "profile/ButtonEx.h"
#include "profile/Preferences.h"
#include "table/ActionBatch.h"
#include "table/GameMenu.h"
#include "table/HumanAdviser.h"
#include "table/MyCardsBatch.h"
#include "tests/table/DeskFixture.h"

namespace {

constexpr double kStep = 0.05;

class DeskComfort : public DeskFixture {
  protected:
    void SetUp() override {
        DeskFixture::SetUp();
        Preferences::reload();  // the fixture's fresh folder: every setting off
    }
    void TearDown() override {
        Preferences::current() = Preferences();
        DeskFixture::TearDown();
    }

    bool waitFor(const std::function<bool()>& done, double limitSeconds) {
        return runUntil(done, limitSeconds, kStep);
    }

    static bool humansDiscard(GameDesk* desk) {
        return desk->deskState() == DS_DISCARD && desk->logic().m_nCurrentChair == 0;
    }

    static MyCard* spriteAt(GameDesk* desk, uint8_t handIndex) {
        for (const auto& card : desk->myCards()->getCards()) {
            if (card->isVisible() && card->m_handIndex == handIndex) {
                return card.get();
            }
        }
        MyCard* drawn = desk->myCards()->getMoCard();
        return drawn->isVisible() && drawn->m_handIndex == handIndex ? drawn : nullptr;
    }

    // The computer players' discards seen while time passes, as (time, chair).
    struct Discards {
        std::vector<std::pair<double, int>> seen;
        uint8_t counts[4] = {};
        // The shortest wait from one computer player's discard to the next one's.
        double shortestGap() const {
            double shortest = 1e9;
            for (size_t i = 1; i < seen.size(); ++i) {
                if (seen[i].second != seen[i - 1].second) {
                    shortest = std::min(shortest, seen[i].first - seen[i - 1].first);
                }
            }
            return shortest;
        }
    };

    // Lets `seconds` pass with the human idle, noting each computer discard and how long the
    // timer of each of the human's discard turns ran, from 30 seconds to none.
    void watch(GameDesk* desk, double seconds, Discards& discards,
               std::vector<double>& humanTurns) {
        const CGameLogical& logic = desk->logic();
        std::copy(logic.m_nTableCount, logic.m_nTableCount + 4, discards.counts);
        double turnOpened = -1;
        waitFor(
            [&] {
                for (int chair = 1; chair <= 3; ++chair) {
                    if (logic.m_nTableCount[chair] > discards.counts[chair]) {
                        discards.seen.emplace_back(now(), chair);
                    }
                }
                std::copy(logic.m_nTableCount, logic.m_nTableCount + 4, discards.counts);
                // The human's turn, from its full 30 seconds to none left.
                const bool humanTurn = humansDiscard(desk);
                if (humanTurn && desk->secondsLeft() == 30 && turnOpened < 0) {
                    turnOpened = now();
                }
                if (humanTurn && desk->secondsLeft() == 0 && turnOpened >= 0) {
                    humanTurns.push_back(now() - turnOpened);
                    turnOpened = -1;
                }
                if (!humanTurn) {
                    turnOpened = -1;
                }
                return false;
            },
            seconds);
    }
};

TEST_F(DeskComfort, AFastTableHalvesTheWaitBetweenComputerDiscardsButNotTheHumansTime) {
    GameDesk* desk = openTable(MODE_BLOOD_FLOW, 3);
    ASSERT_NE(desk, nullptr);
    Discards normal;
    std::vector<double> normalTurns;
    watch(desk, 110, normal, normalTurns);
    ASSERT_GE(normal.seen.size(), 4u);
    ASSERT_FALSE(normalTurns.empty());

    // Switched on the table's own settings panel: it counts from the next tick on.
    ASSERT_TRUE(tapNode(desk->menu()->settingsButton()));
    engine::Node* speed = engine::findNodeByName(desk, "animationSpeed");
    ASSERT_NE(speed, nullptr);
    ASSERT_TRUE(tapNode(speed));
    EXPECT_TRUE(Preferences::current().fastTable);
    ASSERT_TRUE(tapNode(engine::findNodeByName(desk, "close")));
    ASSERT_FALSE(engine::Director::getInstance()->isPaused());

    Discards fast;
    std::vector<double> fastTurns;
    watch(desk, 110, fast, fastTurns);
    ASSERT_GE(fast.seen.size(), 4u);
    ASSERT_FALSE(fastTurns.empty());
    EXPECT_NEAR(normal.shortestGap(), 2.0, 0.06);
    EXPECT_NEAR(fast.shortestGap(), normal.shortestGap() / 2, 0.06);
    // The human still has the full 30 seconds of each turn.
    for (const auto* turns : {&normalTurns, &fastTurns}) {
        for (double lasted : *turns) {
            EXPECT_NEAR(lasted, 30.0, 0.06);
        }
    }
}

// Plays the human's moves through the screen (the suggested exchange confirmed, the adviser's
// discards dragged up, offers without a win passed) until a win is offered; then `onOffer`
// looks at the table. False when the round ended without an offer.
class AutoHu : public DeskComfort {
  protected:
    bool playUntilAWinIsOffered(uint64_t seed, const std::function<void(GameDesk*)>& onOffer) {
        GameDesk* desk = openTable(MODE_BLOOD_FLOW, seed);
        if (!desk) {
            return false;
        }
        m_bot.advance(1.1);
        for (double waited = 0; waited < 3000 && !resultScreen(); waited += kStep) {
            CGameLogical& logic = desk->logic();
            const bool offerOpen =
                (desk->deskState() == DS_CLAIM || desk->deskState() == DS_SELF_CHOICE) &&
                logic.m_PlayerData[0].state == PS_CHOOSING;
            if (offerOpen && logic.m_nChooseBuf[0][OPT_HU]) {
                onOffer(desk);
                return true;
            }
            if (desk->deskState() == DS_EXCHANGE && !desk->myCards()->getHaveSelExCard()) {
                tapNode(desk->menu()->confirmButton());
            } else if (offerOpen && desk->actionMenu()->isVisible()) {
                tapNode(desk->actionMenu()->button(ActionBatch::BTN_PASS));
            } else if (humansDiscard(desk) && logic.m_PlayerData[0].huCount == 0) {
                const HumanAdviser::Move move = HumanAdviser::discard(logic);
                if (MyCard* card = spriteAt(desk, move.position)) {
                    const engine::Vec2 at = centreOf(card);
                    m_bot.drag(at.x, at.y, at.x, at.y + 160, 0.2);
                }
            }
            m_bot.advance(kStep);
        }
        return false;
    }
};

TEST_F(AutoHu, OnTheWinOfferedIsTakenAtOnceWithoutTheMenu) {
    Preferences::current().autoHu = true;
    bool offered = false;
    for (uint64_t seed = 1; seed <= 30 && !offered; ++seed) {
        TearDown();
        SetUp();
        Preferences::current().autoHu = true;
        offered = playUntilAWinIsOffered(seed, [this](GameDesk* desk) {
            const uint8_t wins = desk->logic().m_PlayerData[0].huCount;
            const double offeredAt = now();
            EXPECT_FALSE(desk->actionMenu()->isVisible());
            EXPECT_TRUE(waitFor(
                [&] { return desk->logic().m_PlayerData[0].huCount > wins || resultScreen(); },
                1.0));
            EXPECT_LE(now() - offeredAt, 0.6);
        });
    }
    EXPECT_TRUE(offered) << "no deal among the seeds offered the human a win";
}

TEST_F(AutoHu, OffTheWinWaitsOnTheMenuForTheHuman) {
    bool offered = false;
    for (uint64_t seed = 1; seed <= 30 && !offered; ++seed) {
        TearDown();
        SetUp();
        offered = playUntilAWinIsOffered(seed, [this](GameDesk* desk) {
            const uint8_t wins = desk->logic().m_PlayerData[0].huCount;
            ASSERT_TRUE(desk->actionMenu()->isVisible());
            EXPECT_TRUE(desk->actionMenu()->button(ActionBatch::BTN_HU)->isEnabled());
            m_bot.advance(5);
            EXPECT_EQ(desk->logic().m_PlayerData[0].huCount, wins);
            ASSERT_TRUE(tapNode(desk->actionMenu()->button(ActionBatch::BTN_HU)));
            m_bot.advanceFrames(1);
            EXPECT_GT(desk->logic().m_PlayerData[0].huCount, wins);
        });
    }
    EXPECT_TRUE(offered) << "no deal among the seeds offered the human a win";
}

class TapAgain : public DeskComfort {
  protected:
    // The table at the human's first discard turn, the suggested exchange sent.
    GameDesk* atFirstDiscard() {
        GameDesk* desk = openTable(MODE_BLOOD_FLOW, 5);
        if (!desk) {
            return nullptr;
        }
        m_bot.advance(1.1);
        tapNode(desk->menu()->confirmButton());
        return waitFor([desk] { return humansDiscard(desk); }, 60) ? desk : nullptr;
    }
};

TEST_F(TapAgain, OffATapOnTheRaisedTileLowersIt) {
    GameDesk* desk = atFirstDiscard();
    ASSERT_NE(desk, nullptr);
    MyCard* tile = spriteAt(desk, 5);
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(tapNode(tile));
    EXPECT_EQ(tile->getCardState(), MyCard::CS_RAISED);
    ASSERT_TRUE(tapNode(tile));
    EXPECT_EQ(tile->getCardState(), MyCard::CS_RESTING);
    EXPECT_TRUE(humansDiscard(desk));
}

TEST_F(TapAgain, OnATapRaisesATapAgainThrowsAndATapElsewhereLowers) {
    Preferences::current().tapAgainDiscards = true;
    GameDesk* desk = atFirstDiscard();
    ASSERT_NE(desk, nullptr);
    MyCard* tile = spriteAt(desk, 5);
    ASSERT_NE(tile, nullptr);

    // A tap on the felt lowers the raised tile and throws nothing.
    ASSERT_TRUE(tapNode(tile));
    EXPECT_EQ(tile->getCardState(), MyCard::CS_RAISED);
    m_bot.tap(480, 300);
    EXPECT_EQ(tile->getCardState(), MyCard::CS_RESTING);
    EXPECT_EQ(desk->myCards()->getSelected(), nullptr);

    // A touch begun off the hand and released above the raised tile throws nothing either.
    ASSERT_TRUE(tapNode(tile));
    const engine::Vec2 at = centreOf(tile);
    m_bot.drag(at.x, 300, at.x, at.y + 100, 0.2);
    EXPECT_TRUE(humansDiscard(desk));

    // A tap on another tile moves the raise; a tap on the raised one throws it.
    ASSERT_TRUE(tapNode(tile));
    MyCard* other = spriteAt(desk, 7);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(tapNode(other));
    EXPECT_EQ(other->getCardState(), MyCard::CS_RAISED);
    EXPECT_EQ(tile->getCardState(), MyCard::CS_RESTING);
    const uint8_t thrown = other->m_tile;
    ASSERT_TRUE(tapNode(other));
    m_bot.advanceFrames(1);
    EXPECT_FALSE(humansDiscard(desk));
    EXPECT_EQ(desk->logic().m_OutCard.chair, 0);
    EXPECT_EQ(desk->logic().m_OutCard.card, thrown);
}

}  // namespace
