// What the table shows a player: the panels hold balances, each coin change is drawn once,
// every hand lies open at the end, a raised tile's face is lit, the countdown runs only for the
// human.
#include <array>
#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "rules/CommonFunction.h"
#include "shell/SaveData.h"
#include "table/DeskCardsBatch.h"
#include "table/Layer_Win.h"
#include "table/MarkBatch.h"
#include "table/MyCardsBatch.h"
#include "table/Node_GetLoseScore.h"
#include "table/TimerSp.h"
#include "tests/table/DeskFixture.h"

namespace {

class EndOfRound : public DeskFixture, public ::testing::WithParamInterface<int> {
  protected:
    static std::string panelCoins(GameDesk* desk, uint8_t chair) {
        return desk->marks()->panel(chair)->coinsLabel()->getString();
    }
    // The computer players start far above what a round can cost, so no balance is floored
    // and each one is its start plus the round's accounts, whose coins have all moved.
    void expectBalances(GameDesk* desk, const std::array<int64_t, 4>& start) {
        EXPECT_EQ(panelCoins(desk, 0), std::to_string(record().m_coins));
        for (uint8_t chair = 1; chair <= 3; ++chair) {
            const int64_t balance = start[chair] + GameDesk::RoundAccounts(desk->logic(), chair);
            EXPECT_EQ(panelCoins(desk, chair), std::to_string(balance)) << int(chair);
        }
    }
    std::array<int64_t, 4> startingBalances(GameDesk* desk) {
        std::array<int64_t, 4> start{};
        for (uint8_t chair = 1; chair <= 3; ++chair) {
            start[chair] = std::stoll(panelCoins(desk, chair));
        }
        return start;
    }
};

TEST_P(EndOfRound, PanelsKeepBalancesOneNumberPerChangeAndEveryHandLiesOpen) {
    for (uint64_t seed : {3u, 8u}) {
        SCOPED_TRACE(seed);
        TearDown();
        SetUp();
        GameDesk* desk = openTable(GetParam(), seed, 100, 60000, 100000);
        ASSERT_NE(desk, nullptr);
        m_bot.advance(1.1);
        const std::array<int64_t, 4> start = startingBalances(desk);
        CGameLogical& logic = desk->logic();
        int wins = 0;
        while (!resultScreen() && engine::Director::getInstance()->getTotalTime() < 3000) {
            m_bot.advance(1);
            int now = 0;
            for (const PLAYER_DATA& player : logic.m_PlayerData) {
                now += player.huCount;
            }
            if (now != wins && !resultScreen()) {
                SCOPED_TRACE("after a win");
                expectBalances(desk, start);
                wins = now;
            }
        }
        ASSERT_NE(resultScreen(), nullptr);
        expectBalances(desk, start);

        // The result screen's number at each seat is the only one left.
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_FALSE(desk->marks()->scorePopup(seat)->isVisible()) << seat;
            EXPECT_TRUE(resultScreen()->scorePopup(seat)->isVisible()) << seat;
        }

        DeskCardsBatch* cards = desk->deskCards();
        for (uint8_t chair = 1; chair <= 3; ++chair) {
            const PLAYER_DATA& player = logic.m_PlayerData[chair];
            int tiles = 0;
            for (const uint8_t* list : player.suitList) {
                tiles += list[0];
            }
            int open = 0;
            for (const auto& card : cards->handSprites(chair)) {
                if (card->isVisible()) {
                    EXPECT_EQ(card->getSpriteFrame()->getName(),
                              CommonFunction::GetImageByByte(24 + chair, card->m_tile));
                    ++open;
                }
            }
            EXPECT_EQ(open, tiles) << int(chair);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothModes, EndOfRound, ::testing::Values(1, 2));

// Leaving charges the human at once; the panels follow, and the computer players' balances
// stay what they were (a flight moves none of their coins).
TEST_F(EndOfRound, AFlightLeavesEveryPanelOnItsBalance) {
    engine::RefPtr<GameDesk> desk(openTable(MODE_BLOOD_FLOW, 5, 100, 60000, 100000));
    ASSERT_NE(desk, nullptr);
    m_bot.advance(200);
    ASSERT_EQ(resultScreen(), nullptr);
    std::array<std::string, 4> before;
    for (uint8_t chair = 0; chair < 4; ++chair) {
        before[chair] = panelCoins(desk.get(), chair);
    }
    ASSERT_LT(desk->SettleFlight(), 0);
    EXPECT_EQ(panelCoins(desk.get(), 0), std::to_string(record().m_coins));
    EXPECT_NE(panelCoins(desk.get(), 0), before[0]);
    for (uint8_t chair = 1; chair <= 3; ++chair) {
        EXPECT_EQ(panelCoins(desk.get(), chair), before[chair]) << int(chair);
        EXPECT_EQ(std::to_string(desk->seatCoins(chair)), before[chair]);
    }
}

// A purse that runs dry pays only what it holds: the line under the banner tells the round as
// the settlement counted it and then what really left the purse.
TEST_F(EndOfRound, APurseThatRunsDryTellsWhatItReallyPaid) {
    record().m_coins = 150;
    ASSERT_NE(openTable(MODE_BLOOD_FIGHT, 5, 100, 0, 100000), nullptr);
    ASSERT_TRUE(playToTheEnd());
    Layer_Win* result = resultScreen();
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(record().m_coins, 0);
    EXPECT_EQ(result->m_humanCoinsMoved, -150);
    const std::string summary = result->summaryLabel()->getString();
    const std::string paid = "（实付 -150）";
    ASSERT_GE(summary.size(), paid.size()) << summary;
    EXPECT_EQ(summary.substr(summary.size() - paid.size()), paid) << summary;
    m_bot.advance(3);
    screenshotOnce("purse_ran_dry");
}

// On the human's turn a raised tile lights its face on the table; lowered, the light goes.
TEST_F(EndOfRound, RaisingATileLightsItsFaceOnTheTable) {
    GameDesk* desk = openTable(MODE_BLOOD_FLOW, 4);
    ASSERT_NE(desk, nullptr);
    ASSERT_TRUE(runUntil(
        [desk] { return desk->deskState() == DS_DISCARD && desk->logic().m_nCurrentChair == 0; },
        600));
    MyCard* card = desk->myCards()->GetForceOutCard();
    ASSERT_NE(card, nullptr);
    // One more tile of that face on the top seat's pile.
    const int count = desk->logic().m_nTableCount[2];
    std::vector<uint8_t> pile(desk->logic().m_nTableCards[2],
                              desk->logic().m_nTableCards[2] + count);
    pile.push_back(card->m_tile);
    desk->deskCards()->SetCardTable(2, count + 1, pile.data());
    const Card* shown =
        desk->deskCards()->discardSprites(2)[DeskCardsBatch::discardSlot(2, count)].get();
    ASSERT_EQ(shown->m_tile, card->m_tile);

    const engine::Vec2 at = centreOf(card);
    m_bot.tap(at.x, at.y);
    ASSERT_EQ(card->getCardState(), 1);
    EXPECT_EQ(shown->getColor(), DeskCardsBatch::kHighlight);
    m_bot.tap(at.x, at.y);
    ASSERT_EQ(card->getCardState(), 0);
    EXPECT_EQ(shown->getColor(), engine::Color3B::WHITE);
}

TEST_F(EndOfRound, TheCountdownShowsOnlyWhileTheHumanHasToDecide) {
    GameDesk* desk = openTable(MODE_BLOOD_FIGHT, 3);
    ASSERT_NE(desk, nullptr);
    int robotTurns = 0, humanTurns = 0;
    for (int step = 0; step < 4000 && !resultScreen(); ++step) {
        m_bot.advance(0.25);
        if (desk->deskState() != DS_DISCARD) {
            continue;
        }
        const bool human = desk->logic().m_nCurrentChair == 0;
        (human ? humanTurns : robotTurns) += 1;
        EXPECT_EQ(desk->timer()->secondsLabel()->isVisible(), human);
    }
    EXPECT_GT(robotTurns, 0);
    EXPECT_GT(humanTurns, 0);
}

}  // namespace
