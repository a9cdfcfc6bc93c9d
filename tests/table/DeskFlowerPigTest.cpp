// The flower-pig warning of blood flow: shown exactly while few tiles are left, the human's
// hand holds all three suits and at most one chair has won (the fine's condition); never in blood
// battle, where the void-suit marks warn.
#include "engine/scene/LayerColor.h"
#include "table/DeskCardsBatch.h"
#include "table/OutCard.h"
#include "tests/table/DeskFixture.h"
#include "tests/table/WorldBox.h"

namespace {

// The strip covers none of the human's first two discard rows and no enlarged discard.
void ExpectClearOfTheHumansRowsAndTheEnlargedDiscards(const GameDesk& desk) {
    const engine::Rect strip = tabletest::worldBox(desk.flowerPigWarning());
    const DeskCardsBatch& cards = *desk.deskCards();
    for (int k = 0; k < 2 * DeskCardsBatch::kDiscardRow; ++k) {
        const Card* tile = cards.discardSprites(0)[DeskCardsBatch::discardSlot(0, k)].get();
        if (tile->isVisible()) {
            EXPECT_FALSE(strip.intersectsRect(tabletest::worldBox(tile))) << "discard " << k;
        }
    }
    for (int seat = 0; seat < 4; ++seat) {
        const OutCard* enlarged = cards.enlargedDiscard(seat);
        if (enlarged && enlarged->isVisible()) {
            EXPECT_FALSE(strip.intersectsRect(tabletest::worldBox(enlarged))) << "seat " << seat;
        }
    }
}

class FlowerPigWarning : public DeskFixture {
  protected:
    // Plays an idle round; returns the seconds the warning showed, failing on any second where
    // it disagrees with the hand and the wall, or when it outlives the round under the result
    // screen.
    int playIdle(int32_t mode, uint64_t seed) {
        GameDesk* desk = openTable(mode, seed, mode == 1 ? 100 : 200, mode == 1 ? 3000 : 12000,
                                   mode == 1 ? 100000 : 400000);
        m_bot.advance(1.1);
        int shown = 0;
        bool showing = false;
        for (int second = 0; second < 4000 && !resultScreen(); ++second) {
            m_bot.advance(1);
            if (resultScreen() || desk->deskState() == DS_GAME_OVER) {
                break;
            }
            CGameLogical& logic = desk->logic();
            const bool late =
                ALL_CARD_COUNT - logic.m_nCountAllot <= GameDesk::kFlowerPigWarningTiles;
            int winners = 0;
            for (const PLAYER_DATA& hand : logic.m_PlayerData) {
                winners += hand.huCount > 0;
            }
            // Two winners settle the round on its wins alone: no fine is coming.
            const bool expected =
                mode == MODE_BLOOD_FLOW && late && logic.JudgeHuaZhu(0) && winners <= 1;
            // The tick that draws it may lag the engine by one step: compare on quiet seconds.
            if (desk->deskState() == DS_DISCARD && logic.m_nCurrentChair != 0) {
                EXPECT_EQ(desk->flowerPigWarning()->isVisible(), expected) << second;
            }
            showing = desk->flowerPigWarning()->isVisible();
            if (showing) {
                ExpectClearOfTheHumansRowsAndTheEnlargedDiscards(*desk);
                ++shown;
                screenshotOnce("flower_pig_warning");
            }
        }
        EXPECT_TRUE(resultScreen());
        EXPECT_FALSE(desk->flowerPigWarning()->isVisible());
        m_endedShowing += showing;
        return shown;
    }
    int m_endedShowing = 0;
};

TEST_F(FlowerPigWarning, ShowsLateInBloodFlowWhileTheHandHoldsThreeSuitsOnly) {
    int shown = 0;
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        TearDown();
        SetUp();
        shown += playIdle(MODE_BLOOD_FLOW, seed);
    }
    EXPECT_GT(shown, 0);
    // At least one of the rounds reached its end with the warning up.
    EXPECT_GT(m_endedShowing, 0);
    TearDown();
    SetUp();
    EXPECT_EQ(playIdle(MODE_BLOOD_FIGHT, 1), 0);
}

}  // namespace
