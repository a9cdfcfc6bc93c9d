// Money of a round: wins, gang money, coin movements and the settlement lines.
#include "base/WriteLog.h"
#include "rules/CGameLogical.h"

int32_t CGameLogical::WinValue(int fan) const {
    // base × 2^(fan − 1); a raised fan cap cannot push it past the int32 range.
    const int shift = fan < 1 ? 0 : (fan > 32 ? 32 : fan - 1);
    const int64_t value = static_cast<int64_t>(m_nBaseScore) << shift;
    return value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value);
}

// Copies the winner's methods onto a settlement line, so it has to run before that winner's record
// is cleared.
void CGameLogical::AddLineTypes(HU_INFO& line, uint8_t winner) {
    const HU_CURT& curt = m_HuCurt[winner];
    for (int i = 0; i < curt.methodCount && i < HU_METHOD_SLOTS; ++i) {
        line.AddType(curt.nMethod[i]);
    }
}

// Writes to the newest entry, so it must be called after the AddHuFunList of its line and before
// the next one.
void CGameLogical::NoteWinLine(uint8_t winner, int fan) {
    if (!m_HuFunWins.empty()) {
        m_HuFunWins.back() = HU_LINE_WIN{m_HuCurt[winner].method, static_cast<uint8_t>(fan)};
    }
}

// Changes a chair's balance: chair 0 through the coin account, the others in m_nScore. A balance
// stops at 0, but the desk is given the full amount: 300 coins and -500 leave 0 while
// ShowGoldAction receives -500.
void CGameLogical::OperatePlayerGoldCount(uint8_t chair, int32_t amount, bool animate) {
    WriteLog("OperatePlayerGoldCount player %d, count %d", chair, amount);
    if (chair >= GAME_PLAYER) {
        return;
    }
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

// A wan gang costs each payer one base, the other kinds two. The discarder alone pays for a ming
// gang; otherwise all other chairs still in play do. With base 100 and three payers an an gang
// brings 600. The discarder argument is ignored for the other kinds.
int32_t CGameLogical::PayGangMoney(uint8_t ganger, uint8_t kind, uint8_t discarder) {
    const int32_t amount = (kind == MELD_WANGANG ? 1 : 2) * static_cast<int32_t>(m_nBaseScore);
    int32_t sum = 0;
    for (uint8_t payer = 0; payer < GAME_PLAYER; ++payer) {
        const bool pays =
            kind == MELD_MINGGANG ? payer == discarder : payer != ganger && !IsLeft(payer);
        if (!pays) {
            continue;
        }
        // The diagonal [c][c] is a chair's net gang money, while [ganger][payer] remembers who
        // paid it. RefundGangMoney needs the second to give the money back.
        m_nGangMoney[payer][payer] = SaturatingAdd(m_nGangMoney[payer][payer], -amount);
        OperatePlayerGoldCount(payer, -amount, true);
        m_nGangMoney[ganger][ganger] = SaturatingAdd(m_nGangMoney[ganger][ganger], amount);
        m_nGangMoney[ganger][payer] = SaturatingAdd(m_nGangMoney[ganger][payer], amount);
        sum += amount;
    }
    OperatePlayerGoldCount(ganger, sum, true);
    return sum;
}

// Books one win and returns 1, or returns 0 if nothing was booked. The caller must have judged the
// hand and set curt.method. nLostChair counts only for HM_DIANPAO; a self-drawn win may pass
// INVALID_BYTE.
int CGameLogical::ScoreOneHuCal(uint8_t nWinChair, uint8_t nLostChair) {
    WriteLog("nWinChair = %d, nLostChair = %d", nWinChair, nLostChair);
    HU_CURT& curt = m_HuCurt[nWinChair];
    // Added before JudgeFan, so the method is already in the record when the fan is counted.
    if (curt.method == HM_DIANPAO && m_bLastGang && nWinChair != m_nLastGangPrevChair) {
        AddHuMethod(nWinChair, HU_ADD_GANGPAO);
    }
    const int fan = JudgeFan(nWinChair);
    if (fan < m_nMinFan) {
        curt.clear();
        return 0;
    }
    if (curt.method != HM_DIANPAO && curt.method != HM_ZIMO) {
        return 0;
    }
    m_nNumFan[nWinChair] = static_cast<uint8_t>(fan);
    WriteLog("nFanSum = %d", fan);
    const int32_t value = WinValue(fan);
    const int32_t base = m_nBaseScore;
    // m_nCurHuMoney covers this win alone, whereas m_nHuWin and m_nHuLose add up over the round.
    for (int32_t& money : m_nCurHuMoney) {
        money = 0;
    }

    if (curt.method == HM_DIANPAO) {
        if (nLostChair >= GAME_PLAYER) {
            return 0;
        }
        m_nCurHuMoney[nLostChair] = SaturatingAdd(m_nCurHuMoney[nLostChair], -value);
        m_nHuLose[nLostChair] = SaturatingAdd(m_nHuLose[nLostChair], -value);
        m_nCurHuMoney[nWinChair] = SaturatingAdd(m_nCurHuMoney[nWinChair], value);
        m_nHuWin[nWinChair] = SaturatingAdd(m_nHuWin[nWinChair], value);
        curt.loserCount = 1;
        curt.losers[0] = nLostChair;
        AddHuFunList(nLostChair, nWinChair, -value, 0, INVALID_BYTE);
        AddLineTypes(m_HuFunList.back(), nWinChair);
        NoteWinLine(nWinChair, fan);
        AddHuFunList(nWinChair, nWinChair, value, 0, INVALID_BYTE);
        AddLineTypes(m_HuFunList.back(), nWinChair);
        NoteWinLine(nWinChair, fan);
        OperatePlayerGoldCount(nLostChair, -value, true);
        OperatePlayerGoldCount(nWinChair, value, true);
        return 1;
    }

    // Self-drawn (a robbed gang included): a ganger who was robbed pays for every chair and
    // hands the gang money of that gang over to the winner.
    uint8_t nChairBaoPai = INVALID_BYTE;
    int32_t extra = 0;
    // The flag is still set while an unrobbed ganger draws its replacement tile. Comparing the
    // chairs keeps that ganger's own win out of this branch.
    if (m_bQiangGang && nWinChair != m_nQiangGangChair && m_nQiangGangChair < GAME_PLAYER) {
        nChairBaoPai = m_nQiangGangChair;
        for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
            if (chair == nChairBaoPai || IsLeft(chair)) {
                continue;
            }
            // With base 100 and three other chairs in play, 300 moves from the robbed chair to the
            // winner. It is filed as taken from the robbed chair, so RefundGangMoney can return it
            // later.
            m_nGangMoney[nChairBaoPai][nChairBaoPai] -= base;
            m_nGangMoney[nWinChair][nWinChair] += base;
            m_nGangMoney[nWinChair][nChairBaoPai] += base;
            extra += base;
        }
    }
    WriteLog("nChairBaoPai = %d", nChairBaoPai);
    const bool ziMoJiaDi = m_Config.m_bZiMoJiaDi != 0;
    curt.loserCount = 0;
    int32_t total = 0;
    bool extraPaid = false;
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        if (chair == nWinChair || (m_Config.m_nGameMode != MODE_SINGLE_WIN && IsLeft(chair))) {
            continue;
        }
        // One share falls due per losing chair. After a robbed gang the same payer carries all of
        // them, so it can appear several times in curt.losers.
        const uint8_t payer = nChairBaoPai != INVALID_BYTE ? nChairBaoPai : chair;
        int32_t paid = value;
        m_nCurHuMoney[payer] = SaturatingAdd(m_nCurHuMoney[payer], -paid);
        m_nHuLose[payer] = SaturatingAdd(m_nHuLose[payer], -paid);
        m_nCurHuMoney[nWinChair] = SaturatingAdd(m_nCurHuMoney[nWinChair], paid);
        m_nHuWin[nWinChair] = SaturatingAdd(m_nHuWin[nWinChair], paid);
        if (curt.loserCount < 3) {
            curt.losers[curt.loserCount++] = payer;
        }
        AddHuFunList(payer, nWinChair, 0, 0, INVALID_BYTE);
        NoteWinLine(nWinChair, fan);
        // Refers to the line just added, so no other line may be added before the last use of it
        // below.
        HU_INFO& line = m_HuFunList.back();
        if (ziMoJiaDi) {
            line.AddType(HU_ADD_ZIMO);
            paid = SaturatingAdd(paid, base);
        }
        int32_t money = -paid;
        // The gang money goes on the first line only. With value 200, no extra base and extra 300,
        // the three lines read -500, -200 and -200, and the winner's line reads 900.
        if (nChairBaoPai != INVALID_BYTE && !extraPaid) {
            money = SaturatingAdd(money, -extra);
            extraPaid = true;
        }
        line.SetMoney(money);
        OperatePlayerGoldCount(payer, money, true);
        AddLineTypes(line, nWinChair);
        total = SaturatingAdd(total, paid);
    }
    const int32_t won = SaturatingAdd(total, extra);
    AddHuFunList(nWinChair, nWinChair, won, 0, ziMoJiaDi ? uint8_t{HU_ADD_ZIMO} : INVALID_BYTE);
    AddLineTypes(m_HuFunList.back(), nWinChair);
    NoteWinLine(nWinChair, fan);
    OperatePlayerGoldCount(nWinChair, won, true);
    return 1;
}
