// 杠炮 (a win on the discard that follows a gang) counts only on that one discard.
#include <gtest/gtest.h>

#include <vector>

#include "base/WriteLog.h"
#include "rules/RoundInvariants.h"
#include "tests/rules/RiggedRound.h"
#include "tests/rules/TileNotation.h"

namespace {

class GangPao : public ::testing::Test {
  protected:
    void SetUp() override { mjlog::SetEnabled(false); }
    void TearDown() override { mjlog::SetEnabled(true); }
};

std::vector<uint8_t> CodesOfLastLine(const RiggedRound& round) {
    const std::vector<HU_INFO> lines = round.Lines();
    if (lines.empty()) {
        return {};
    }
    return {lines.back().types, lines.back().types + lines.back().typeCount};
}

}  // namespace

// 杠炮 belongs to the discard made right after a gang. Once a win has been made on that
// discard, play moves on and the next discard is an ordinary one.
TEST_F(GangPao, CountsOnlyOnTheDiscardRightAfterTheGang) {
    RiggedRound round({.mode = MODE_BLOOD_FIGHT,
                       .dealer = 0,
                       .hands = {"5555w 123w 46w 789w 8w", "222t 333t 444t 55t 7t 8t",
                                 "11b 22b 33b 44b 55b 66b 7b", "123t 456t 789t 11t 99b"},
                       .dealerDraw = "8w",
                       .draws = "9b 9t",
                       .voids = {PAI_TONG, PAI_WAN, PAI_WAN, PAI_WAN}});
    CGameLogical& g = round.logic;
    ASSERT_TRUE(round.Send(0, CMD_AN_GANG, Tile("5w")));
    ASSERT_TRUE(round.DiscardDrawn(0));  // 9b, right after the gang
    ASSERT_EQ(g.m_nChooseBuf[3][OPT_HU], 1);
    ASSERT_TRUE(round.Send(3, CMD_HU));
    EXPECT_EQ(CodesOfLastLine(round), (std::vector<uint8_t>{HU_PING, HU_ADD_GANGPAO}));

    // Chair 2 draws 9t and lets it go; chair 1 wins on it with a plain 清一色 of 3 fan.
    ASSERT_EQ(g.m_nCurrentChair, 2);
    ASSERT_TRUE(round.DiscardDrawn(2));
    ASSERT_EQ(g.m_nChooseBuf[1][OPT_HU], 1);
    round.moves.clear();
    ASSERT_TRUE(round.Send(1, CMD_HU));
    EXPECT_EQ(CodesOfLastLine(round), (std::vector<uint8_t>{HU_QINGYISE}));
    EXPECT_EQ(round.CoinsMoved(1), 400);
    EXPECT_EQ(round.CoinsMoved(2), -400);
    std::string why;
    EXPECT_TRUE(CheckRoundInvariants(g, &why)) << why;
}
