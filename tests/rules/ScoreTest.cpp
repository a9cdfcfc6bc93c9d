// Payment of one win, straight from the winner's hu record.
#include <gtest/gtest.h>

#include <vector>

#include "base/WriteLog.h"
#include "rules/CGameLogical.h"

namespace {

// Runs ScoreOneHuCal on a hand-filled hu record for chair 1 and checks the result from three
// sides: the settlement lines, the coins reported to a listener, and the win account. A table of
// cases drives the paid wins, each on its own game object, and a separate test covers a win that
// pays nothing. The record and the chair states must be set before the call, since the payment is
// worked out from them.
struct Payment {
    int chair, other, money;
    std::vector<uint8_t> types;
    bool operator==(const Payment&) const = default;
};

// Sums the amounts per chair, so several payments to one chair show as a single net figure; the
// animation flag is ignored.
class Recorder : public GameLogicListener {
  public:
    void OnLogicOver(int) override {}
    void ShowGoldAction(uint8_t chair, int32_t amount, bool) override { moved[chair] += amount; }
    int64_t moved[GAME_PLAYER] = {};
};

struct Case {
    const char* what;
    uint8_t method;
    std::vector<uint8_t> codes;  // the winner's hu record
    uint8_t loser;               // 255 for a self-drawn win
    std::vector<uint8_t> left;   // chairs that have left
    bool ziMoJiaDi;
    // Compared in order: payers by rising chair number, then the winner, who is named as the other
    // chair in every line, including its own.
    std::vector<Payment> lines;
    std::vector<int64_t> moved;
};

}  // namespace

// Each payer owes the base doubled for every fan after the first: 3 fan gives 100 * 2 * 2 = 400,
// and the cap of 4 fan gives 800.
TEST(ScoreOneWin, LinesAndCoinsAtBase100) {
    const std::vector<uint8_t> pengGang{HU_PENGPENG, HU_ADD_GANG};
    const std::vector<uint8_t> qing{HU_QINGYISE};
    const std::vector<uint8_t> qingQiDui{HU_QINGQIDUI};
    const Case cases[] = {
        {"碰碰胡 with a concealed gang on a discard: 3 fan",
         HM_DIANPAO,
         pengGang,
         2,
         {},
         false,
         {{2, 1, -400, pengGang}, {1, 1, 400, pengGang}},
         {0, 400, -400, 0}},
        {"self-drawn 清一色 with one chair left: two payers",
         HM_ZIMO,
         qing,
         255,
         {3},
         false,
         {{0, 1, -400, qing}, {2, 1, -400, qing}, {1, 1, 800, qing}},
         {-400, 800, -400, 0}},
        {"清七对 is paid at the cap of 4 fan",
         HM_DIANPAO,
         qingQiDui,
         0,
         {},
         false,
         {{0, 1, -800, qingQiDui}, {1, 1, 800, qingQiDui}},
         {-800, 800, 0, 0}},
        {"self-drawn with the extra base: paid and shown, marked 44",
         HM_ZIMO,
         qing,
         255,
         {},
         true,
         {{0, 1, -500, {HU_ADD_ZIMO, HU_QINGYISE}},
          {2, 1, -500, {HU_ADD_ZIMO, HU_QINGYISE}},
          {3, 1, -500, {HU_ADD_ZIMO, HU_QINGYISE}},
          {1, 1, 1500, {HU_ADD_ZIMO, HU_QINGYISE}}},
         {-500, 1500, -500, -500}},
    };
    mjlog::SetEnabled(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object per case keeps lines, accounts and departed chairs from leaking into the
        // next one.
        CGameLogical logic;
        Recorder recorder;
        logic.SetListener(&recorder);
        logic.m_Config.m_bZiMoJiaDi = c.ziMoJiaDi;
        for (uint8_t chair : c.left) {
            // A chair that has left pays nothing, so a self-drawn win at 400 then brings 800
            // instead of 1200.
            logic.m_PlayerData[chair].state = PS_LEFT;
        }
        HU_CURT& curt = logic.GetHuCurt()[1];
        curt.method = c.method;
        // The count must match the codes copied below, as it bounds how much of the array is
        // valid.
        curt.methodCount = static_cast<uint8_t>(c.codes.size());
        std::copy(c.codes.begin(), c.codes.end(), curt.nMethod);
        ASSERT_EQ(logic.ScoreOneHuCal(1, c.loser), 1);

        std::vector<HU_INFO*> lines;
        logic.GethuFunList(lines);
        std::vector<Payment> payments;
        for (const HU_INFO* line : lines) {
            payments.push_back({line->chair,
                                line->otherChair,
                                line->GetMoney(),
                                {line->types, line->types + line->typeCount}});
        }
        EXPECT_EQ(payments, c.lines);
        EXPECT_EQ(std::vector<int64_t>(recorder.moved, recorder.moved + 4), c.moved);
        // The win accounts leave the extra base out.
        const int32_t extra = c.ziMoJiaDi ? 300 : 0;
        // With the extra base, 1500 coins move but the account holds 1200. The 300 is one base
        // from each of three payers, so it fits only a case where nobody has left.
        EXPECT_EQ(logic.m_nHuWin[1], c.moved[1] - extra);
    }
    mjlog::SetEnabled(true);
}

TEST(ScoreOneWin, BelowTheMinimumFanNothingIsPaid) {
    mjlog::SetEnabled(false);
    CGameLogical logic;
    logic.m_Config.m_nMaxFan = 0;  // every win capped below the minimum of 1
    HU_CURT& curt = logic.GetHuCurt()[1];
    curt.method = HM_DIANPAO;
    curt.methodCount = 1;
    curt.nMethod[0] = HU_PING;
    // No listener is set here, so the refusal shows in the return value, the emptied record and
    // the absence of lines.
    EXPECT_EQ(logic.ScoreOneHuCal(1, 0), 0);
    EXPECT_EQ(curt.methodCount, 0);  // the record is cleared
    std::vector<HU_INFO*> lines;
    logic.GethuFunList(lines);
    EXPECT_TRUE(lines.empty());
    mjlog::SetEnabled(true);
}
