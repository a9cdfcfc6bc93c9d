// The flower-pig warning of blood flow: shown exactly while few tiles are left and the
// human's hand holds all three suits; never in blood battle, where the void-suit marks warn.
#include "engine/scene/LayerColor.h"
#include "tests/table/DeskFixture.h"

namespace {

class FlowerPigWarning : public DeskFixture {
  protected:
    // Plays an idle round; returns the seconds the warning showed, failing on any second where
    // it disagrees with the hand and the wall.
    int playIdle(int32_t mode, uint64_t seed) {
        GameDesk* desk = openTable(mode, seed, mode == 1 ? 100 : 200, mode == 1 ? 3000 : 12000,
                                   mode == 1 ? 100000 : 400000);
        m_bot.advance(1.1);
        int shown = 0;
        for (int second = 0; second < 4000 && !resultScreen(); ++second) {
            m_bot.advance(1);
            if (resultScreen() || desk->deskState() == DS_GAME_OVER) {
                break;
            }
            CGameLogical& logic = desk->logic();
            const bool late =
                ALL_CARD_COUNT - logic.m_nCountAllot <= GameDesk::kFlowerPigWarningTiles;
            const bool expected = mode == MODE_BLOOD_FLOW && late && logic.JudgeHuaZhu(0);
            // The tick that draws it may lag the engine by one step: compare on quiet seconds.
            if (desk->deskState() == DS_DISCARD && logic.m_nCurrentChair != 0) {
                EXPECT_EQ(desk->flowerPigWarning()->isVisible(), expected) << second;
            }
            if (desk->flowerPigWarning()->isVisible()) {
                ++shown;
                screenshotOnce("flower_pig_warning");
            }
        }
        return shown;
    }
};

TEST_F(FlowerPigWarning, ShowsLateInBloodFlowWhileTheHandHoldsThreeSuitsOnly) {
    int shown = 0;
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        TearDown();
        SetUp();
        shown += playIdle(MODE_BLOOD_FLOW, seed);
    }
    EXPECT_GT(shown, 0);
    TearDown();
    SetUp();
    EXPECT_EQ(playIdle(MODE_BLOOD_FIGHT, 1), 0);
}

}  // namespace
