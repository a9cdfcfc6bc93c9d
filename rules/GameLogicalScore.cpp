// Money of a round: wins, gang money, coin movements and the settlement lines.
#include "base/WriteLog.h"
#include "rules/CGameLogical.h"

// Moves the money of gangs and wins and writes the settlement lines. A gang is paid at once by
// PayGangMoney; a win enters through ScoreOneHuCal, which checks the fan and passes it to
// ScoreDianPao or ScoreZiMo. Both take the value of the win from the fan, book it in the tallies
// with MoveWinMoney, add a line for each payment and move the coins through
// OperatePlayerGoldCount. The caller must have judged the hand and set the method in m_HuCurt
// first, since the scoring branches on it and copies its types into the lines.
int32_t CGameLogical::WinValue(int fan) const {
    // base × 2^(fan − 1); a raised fan cap cannot push it past the int32 range.
    const int shift = fan < 1 ? 0 : (fan > 32 ? 32 : fan - 1);
    const int64_t value = static_cast<int64_t>(m_nBaseScore) << shift;
    return value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value);
}

void CGameLogical::AddLineTypes(HU_INFO& line, uint8_t winner) {
    const HU_CURT& curt = m_HuCurt[winner];
    for (int i = 0; i < curt.methodCount && i < HU_METHOD_SLOTS; ++i) {
        line.AddType(curt.nMethod[i]);
    }
}

// Writes to the newest entry, so it has to follow its own AddHuFunList before another line is
// added.
void CGameLogical::NoteWinLine(uint8_t winner, int fan) {
    if (!m_HuFunWins.empty()) {
        m_HuFunWins.back() = HU_LINE_WIN{m_HuCurt[winner].method, static_cast<uint8_t>(fan)};
    }
}

void CGameLogical::OperatePlayerGoldCount(uint8_t chair, int32_t amount, bool animate) {
    WriteLog("OperatePlayerGoldCount player %d, count %d", chair, amount);
    if (chair >= GAME_PLAYER) {
        return;
    }
    // Chair 0 plays with the coin account, the others with m_nScore. Both stop at zero: a chair
    // holding 150 that loses 400 ends at 0, while the desk is still shown -400.
    if (chair == 0) {
        const int32_t coins = SaturatingAdd(m_pCoinAccount->GetCoins(), amount);
        m_pCoinAccount->SetCoins(coins < 0 ? 0 : coins);
    } else {
        const int32_t score = SaturatingAdd(m_nScore[chair], amount);
        m_nScore[chair] = score < 0 ? 0 : score;
    }
    if (m_pDesk != nullptr) {
        m_pDesk->ShowGoldAction(chair, amount, animate);
    }
}

// A wan gang costs one base per payer, the other kinds two. With base 100 and three other chairs
// in play, an an gang brings 600. For MELD_MINGGANG the discarder alone pays; for the rest the
// argument is ignored, so callers pass INVALID_BYTE.
int32_t CGameLogical::PayGangMoney(uint8_t ganger, uint8_t kind, uint8_t discarder) {
    const int32_t amount = (kind == MELD_WANGANG ? 1 : 2) * static_cast<int32_t>(m_nBaseScore);
    int32_t sum = 0;
    for (uint8_t payer = 0; payer < GAME_PLAYER; ++payer) {
        const bool pays =
            kind == MELD_MINGGANG ? payer == discarder : payer != ganger && !IsLeft(payer);
        if (!pays) {
            continue;
        }
        m_nGangMoney[payer][payer] = SaturatingAdd(m_nGangMoney[payer][payer], -amount);
        OperatePlayerGoldCount(payer, -amount, true);
        m_nGangMoney[ganger][ganger] = SaturatingAdd(m_nGangMoney[ganger][ganger], amount);
        m_nGangMoney[ganger][payer] = SaturatingAdd(m_nGangMoney[ganger][payer], amount);
        sum += amount;
    }
    OperatePlayerGoldCount(ganger, sum, true);
    return sum;
}

int CGameLogical::ScoreOneHuCal(uint8_t nWinChair, uint8_t nLostChair) {
    WriteLog("nWinChair = %d, nLostChair = %d", nWinChair, nLostChair);
    HU_CURT& curt = m_HuCurt[nWinChair];
    // Added before JudgeFan, so the type is in the record when the fan is counted.
    if (curt.method == HM_DIANPAO && m_bLastGang && nWinChair != m_nLastGangPrevChair) {
        AddHuMethod(nWinChair, HU_ADD_GANGPAO);
    }
    const int fan = JudgeFan(nWinChair);
    if (fan < m_nMinFan) {
        curt.clear();
        return 0;
    }
    // A return of 0 tells the caller that no money moved, and it then treats the claim as a false
    // win.
    if (curt.method != HM_DIANPAO && curt.method != HM_ZIMO) {
        return 0;
    }
    m_nNumFan[nWinChair] = static_cast<uint8_t>(fan);
    WriteLog("nFanSum = %d", fan);
    // Holds the money of one win only: when several chairs win on one tile, each scoring starts
    // again from zero.
    for (int32_t& money : m_nCurHuMoney) {
        money = 0;
    }
    if (curt.method == HM_DIANPAO) {
        return ScoreDianPao(nWinChair, nLostChair, fan);
    }
    ScoreZiMo(nWinChair, fan);
    return 1;
}

// Touches the tallies alone; coins are the caller's job. Losses are kept negative in m_nHuLose.
void CGameLogical::MoveWinMoney(uint8_t payer, uint8_t winner, int32_t value) {
    m_nCurHuMoney[payer] = SaturatingAdd(m_nCurHuMoney[payer], -value);
    m_nHuLose[payer] = SaturatingAdd(m_nHuLose[payer], -value);
    m_nCurHuMoney[winner] = SaturatingAdd(m_nCurHuMoney[winner], value);
    m_nHuWin[winner] = SaturatingAdd(m_nHuWin[winner], value);
}

int CGameLogical::ScoreDianPao(uint8_t winner, uint8_t discarder, int fan) {
    if (discarder >= GAME_PLAYER) {
        return 0;
    }
    const int32_t value = WinValue(fan);
    HU_CURT& curt = m_HuCurt[winner];
    MoveWinMoney(discarder, winner, value);
    curt.loserCount = 1;
    curt.losers[0] = discarder;
    // The payer's line comes first, then the winner's, with opposite amounts: -200 and 200 for fan
    // 2 at base 100.
    AddHuFunList(discarder, winner, -value, 0, INVALID_BYTE);
    AddLineTypes(m_HuFunList.back(), winner);
    NoteWinLine(winner, fan);
    AddHuFunList(winner, winner, value, 0, INVALID_BYTE);
    AddLineTypes(m_HuFunList.back(), winner);
    NoteWinLine(winner, fan);
    OperatePlayerGoldCount(discarder, -value, true);
    OperatePlayerGoldCount(winner, value, true);
    return 1;
}

// Shifts one base per chair in play from the ganger to the winner, the rate PayGangMoney charged
// for a wan gang. Only m_nGangMoney changes here; the returned sum reaches the coins through
// ScoreZiMo.
int32_t CGameLogical::HandOverRobbedGang(uint8_t ganger, uint8_t winner) {
    const int32_t base = m_nBaseScore;
    int32_t extra = 0;
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        if (chair == ganger || IsLeft(chair)) {
            continue;
        }
        m_nGangMoney[ganger][ganger] = SaturatingAdd(m_nGangMoney[ganger][ganger], -base);
        m_nGangMoney[winner][winner] = SaturatingAdd(m_nGangMoney[winner][winner], base);
        m_nGangMoney[winner][ganger] = SaturatingAdd(m_nGangMoney[winner][ganger], base);
        extra += base;
    }
    return extra;
}

void CGameLogical::ScoreZiMo(uint8_t winner, int fan) {
    // A ganger who was robbed pays for every chair and hands the gang money of that gang over
    // to the winner.
    uint8_t nChairBaoPai = INVALID_BYTE;
    int32_t extra = 0;
    if (m_bQiangGang && winner != m_nQiangGangChair && m_nQiangGangChair < GAME_PLAYER) {
        nChairBaoPai = m_nQiangGangChair;
        extra = HandOverRobbedGang(nChairBaoPai, winner);
    }
    WriteLog("nChairBaoPai = %d", nChairBaoPai);
    const int32_t value = WinValue(fan);
    m_HuCurt[winner].loserCount = 0;
    int32_t total = 0;
    int32_t handedOver = extra;  // paid with the robbed ganger's first line
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        if (chair == winner || (m_Config.m_nGameMode != MODE_SINGLE_WIN && IsLeft(chair))) {
            continue;
        }
        // The robbed ganger is charged once for each chair that would have paid. With base 100,
        // fan 2 and nobody gone he pays 500, 200 and 200, the first including 300 of gang money,
        // and the winner gets 900.
        const uint8_t payer = nChairBaoPai != INVALID_BYTE ? nChairBaoPai : chair;
        total = SaturatingAdd(total, ChargeSelfDrawn(payer, winner, value, fan, handedOver));
        handedOver = 0;
    }
    const int32_t won = SaturatingAdd(total, extra);
    const bool ziMoJiaDi = m_Config.m_bZiMoJiaDi != 0;
    AddHuFunList(winner, winner, won, 0, ziMoJiaDi ? uint8_t{HU_ADD_ZIMO} : INVALID_BYTE);
    AddLineTypes(m_HuFunList.back(), winner);
    NoteWinLine(winner, fan);
    OperatePlayerGoldCount(winner, won, true);
}

// Returns the payment without handedOver, because ScoreZiMo adds that sum to the winner's total
// itself.
int32_t CGameLogical::ChargeSelfDrawn(uint8_t payer, uint8_t winner, int32_t value, int fan,
                                      int32_t handedOver) {
    HU_CURT& curt = m_HuCurt[winner];
    int32_t paid = value;
    MoveWinMoney(payer, winner, paid);
    // losers has room for three; a robbed ganger can fill several slots.
    if (curt.loserCount < 3) {
        curt.losers[curt.loserCount++] = payer;
    }
    AddHuFunList(payer, winner, 0, 0, INVALID_BYTE);
    NoteWinLine(winner, fan);
    HU_INFO& line = m_HuFunList.back();
    if (m_Config.m_bZiMoJiaDi != 0) {
        line.AddType(HU_ADD_ZIMO);
        // The extra base goes into the coins and the line after MoveWinMoney has booked the plain
        // value.
        paid = SaturatingAdd(paid, m_nBaseScore);
    }
    const int32_t money = SaturatingAdd(-paid, -handedOver);
    line.SetMoney(money);
    OperatePlayerGoldCount(payer, money, true);
    AddLineTypes(line, winner);
    return paid;
}
