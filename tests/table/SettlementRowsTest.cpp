// The rows of the round's details name who paid whom, how a win was made and its fan.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "table/SettlementRows.h"
#include "tests/rules/RiggedRound.h"
#include "tests/rules/TileNotation.h"

// Found by argument lookup: SettlementRow lives in the global namespace.
bool operator==(const SettlementRow& a, const SettlementRow& b) {
    return a.parties == b.parties && a.kinds == b.kinds && a.money == b.money && a.gang == b.gang;
}

std::ostream& operator<<(std::ostream& out, const SettlementRow& row) {
    return out << "{" << row.parties << " | " << row.kinds << " | " << row.money
               << (row.gang ? " | gang" : "") << "}";
}

namespace {

const std::array<std::string, 4> kNames = {"我", "甲", "乙", "丙"};

// Blood flow: chair 1 wins on chair 0's 9t, gangs chair 0's next 9t and wins on the
// replacement tile; then everybody passes to the end of the wall.
class SettlementRowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CGameLogical& g = round_.logic;
        ASSERT_TRUE(round_.DiscardDrawn(0));
        ASSERT_TRUE(round_.Send(1, CMD_HU));
        ASSERT_TRUE(round_.DiscardDrawn(0));
        ASSERT_TRUE(round_.Send(1, CMD_ZHI_GANG));
        ASSERT_TRUE(round_.Send(1, CMD_HU));
        round_.PassUntil(0);
        ASSERT_EQ(g.m_sysPhase, PhaseSetOver);
        g.GethuFunList(lines_);
    }
    std::vector<SettlementRow> rowsOf(uint8_t chair) const {
        return DescribeSettlement(lines_, &round_.logic, chair, kNames);
    }

    RiggedRound round_{
        {.mode = MODE_BLOOD_FLOW,
         .dealer = 0,
         .hands = {"1b 2b 3b 4b 5b 6b 7b 8b 1w 2w 3w 4w 6w", "555w 123t 456t 789t 9t",
                   "11b 22b 33b 44b 66b 77b 8b", "1w 2w 3w 4w 6w 7w 8w 9w 1t 2t 3t 4t 6t"},
         .dealerDraw = "9t",
         .draws = "5w 9t 9w"}};
    std::vector<HU_INFO*> lines_;
};

TEST_F(SettlementRowsTest, NameThePayerThePayeeTheMethodAndTheFan) {
    using Rows = std::vector<SettlementRow>;
    // A self-drawn win is paid by three chairs: one row for each, as each payer's tab tells it.
    EXPECT_EQ(rowsOf(1), (Rows{
                             {"我 → 甲", "刮风下雨", 200, true},
                             {"我 → 甲", "点炮 平胡 1番", 100, false},
                             {"我 → 甲", "自摸 平胡 杠开 2番", 200, false},
                             {"乙 → 甲", "自摸 平胡 杠开 2番", 200, false},
                             {"丙 → 甲", "自摸 平胡 杠开 2番", 200, false},
                         }));
    EXPECT_EQ(rowsOf(0), (Rows{
                             {"我 → 甲", "刮风下雨", -200, true},
                             {"我 → 甲", "点炮 平胡 1番", -100, false},
                             {"我 → 甲", "自摸 平胡 杠开 2番", -200, false},
                             {"我 → 乙", "大叫4番", -800, false},
                         }));
    // Chair 2 was ready at the end of the wall and is paid by the two chairs that were not.
    EXPECT_EQ(rowsOf(2), (Rows{
                             {"", "刮风下雨", 0, true},
                             {"乙 → 甲", "自摸 平胡 杠开 2番", -200, false},
                             {"我 → 乙", "大叫4番", 800, false},
                             {"丙 → 乙", "大叫4番", 800, false},
                         }));
}

// Chair 0 and chair 1 each make a concealed gang, so each pays for the other's: the two
// payments between them are two rows, the same on both tabs, never one net row with an arrow
// one way.
TEST(SettlementRowsGangs, GangsPaidInBothDirectionsAreARowEach) {
    RiggedRound round(
        {.mode = MODE_BLOOD_FLOW,
         .dealer = 0,
         .hands = {"1111w 2w 3w 4w 5w 6w 7w 8w 5t 6t", "1111b 2b 3b 4b 5b 6b 7b 8b 9b 2t",
                   "2b 3b 4b 5b 6b 7b 8b 9b 2w 3w 4w 5w 6w", "3t 4t 7t 8t 99w 77w 2w 3w 4w 11t"},
         .dealerDraw = "9t",
         .draws = "9b 5b 6b 8t 7t"});
    CGameLogical& g = round.logic;
    ASSERT_TRUE(round.Send(0, CMD_AN_GANG, Tile("1w")));
    ASSERT_TRUE(round.DiscardDrawn(0));
    ASSERT_TRUE(round.DiscardDrawn(3));
    ASSERT_TRUE(round.DiscardDrawn(2));
    ASSERT_EQ(g.m_nCurrentChair, 1);
    ASSERT_TRUE(round.Send(1, CMD_AN_GANG, Tile("1b")));
    round.PassUntil(0);
    ASSERT_EQ(g.m_sysPhase, PhaseSetOver);
    ASSERT_GT(g.m_nGangMoney[0][1], 0);
    ASSERT_GT(g.m_nGangMoney[1][0], 0);
    std::vector<HU_INFO*> lines;
    g.GethuFunList(lines);

    std::vector<SettlementRow> gangs[4];
    for (uint8_t chair = 0; chair < 4; ++chair) {
        for (const SettlementRow& row : DescribeSettlement(lines, &g, chair, kNames)) {
            if (row.gang) {
                gangs[chair].push_back(row);
            }
        }
    }
    using Rows = std::vector<SettlementRow>;
    EXPECT_EQ(gangs[0], (Rows{
                            {"甲 → 我", "刮风下雨", 200, true},
                            {"我 → 甲", "刮风下雨", -200, true},
                            {"乙 → 我", "刮风下雨", 200, true},
                            {"丙 → 我", "刮风下雨", 200, true},
                        }));
    EXPECT_EQ(gangs[1], (Rows{
                            {"我 → 甲", "刮风下雨", 200, true},
                            {"甲 → 我", "刮风下雨", -200, true},
                            {"乙 → 甲", "刮风下雨", 200, true},
                            {"丙 → 甲", "刮风下雨", 200, true},
                        }));
    EXPECT_EQ(gangs[2], (Rows{
                            {"乙 → 我", "刮风下雨", -200, true},
                            {"乙 → 甲", "刮风下雨", -200, true},
                        }));
}

TEST_F(SettlementRowsTest, TheLineUnderTheBannerSumsTheRoundByKind) {
    EXPECT_EQ(DescribeRoundFor(lines_, 0, true), "胡牌 -300  刮风下雨 -200  大叫 -800  本局 -1300");
    EXPECT_EQ(DescribeRoundFor(lines_, 2, true), "胡牌 -200  大叫 +1600  本局 +1400");
    // Nobody won and nothing moved: the round is still told, as a draw with a result of 0.
    EXPECT_EQ(DescribeRoundFor({}, 0, false), "流局  本局 0");
    // A purse that ran dry paid less than the lines say; what really left it is told too, and
    // only then.
    EXPECT_EQ(DescribeRoundFor(lines_, 0, true, -1000),
              "胡牌 -300  刮风下雨 -200  大叫 -800  本局 -1300（实付 -1000）");
    EXPECT_EQ(DescribeRoundFor(lines_, 0, true, -1300),
              "胡牌 -300  刮风下雨 -200  大叫 -800  本局 -1300");
}

// Without the engine the lines still tell the payer of every payment and the hand, but not
// how the win was made nor who paid whose gangs.
TEST_F(SettlementRowsTest, WithoutTheEngineOnlyTheLinesThemselvesAreTold) {
    const std::vector<SettlementRow> rows = DescribeSettlement(lines_, nullptr, 0, kNames);
    ASSERT_GE(rows.size(), 2u);
    // The net gang line cannot be told as payments without the engine's pairs.
    EXPECT_EQ(rows[0], (SettlementRow{"", "刮风下雨", -200, true}));
    EXPECT_EQ(rows[1], (SettlementRow{"我 → 甲", "平胡", -100, false}));
    EXPECT_TRUE(DescribeSettlement(lines_, nullptr, 7, kNames).empty());
}

}  // namespace
