// Settlement when a round ends: after wins, at the end of the wall, and when a chair flees.
#include "base/WriteLog.h"
#include "rules/CGameLogical.h"

// Adds a chair's five accounts. Losses are stored as negative numbers, so everything is summed.
// The sum is built in 64 bits and then limited to the int32 range.
int32_t CGameLogical::RoundTotal(uint8_t chair) const {
    const int64_t total = static_cast<int64_t>(m_nHuWin[chair]) + m_nHuLose[chair] +
                          m_nGangMoney[chair][chair] + m_nHuaZhuMoney[chair] +
                          m_nDaJiaoMoney[chair];
    return SaturatingAdd(0, total);
}

// Replaces m_nScore with the round's result, never below 0, whatever the coin movements had left
// there.
void CGameLogical::CalcHuScore() {
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        const int32_t total = RoundTotal(chair);
        m_nScore[chair] = total < 0 ? 0 : total;
    }
}

void CGameLogical::CalcNoCardScore() {
    for (int32_t& score : m_nScore) {
        score = 0;
    }
    if (m_Config.m_nGameMode == MODE_SINGLE_WIN) {
        ScoreNoCardNormalCal();
    } else {
        ScoreNoCardBloodCal();
    }
    // Must come last: it rebuilds m_nScore from the accounts filled above and drops what
    // OperatePlayerGoldCount put there on the way. Coins already moved in chair 0's account stay
    // moved.
    CalcHuScore();
}

// Gives back what one chair took from another through gangs. The two chairs must differ, because
// the diagonal holds net totals. If 200 was taken, the net of from drops by 200 and that of to
// rises by 200. The cell is then zeroed, so a second call does nothing.
void CGameLogical::RefundGangMoney(uint8_t from, uint8_t to, bool moveCoins) {
    const int32_t amount = m_nGangMoney[from][to];
    if (amount <= 0) {
        return;
    }
    m_nGangMoney[from][from] -= amount;
    m_nGangMoney[to][to] += amount;
    m_nGangMoney[from][to] = 0;
    if (moveCoins) {
        OperatePlayerGoldCount(from, -amount, false);
        OperatePlayerGoldCount(to, amount, false);
    }
}

// Sorts the chairs into pig, not ready and ready, and leaves the states, counts and fans that
// SettleWallEndAccounts works from. It must run first, and once per round, since the counts add
// up.
void CGameLogical::ClassifyAtWallEnd(bool skipWinners) {
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        if (skipWinners && m_PlayerData[chair].huCount > 0) {
            continue;
        }
        if (JudgeHuaZhu(chair)) {
            m_PlayerData[chair].state = PS_HUAZHU;
            ++m_nHuaZhuCount;
            // A pig is not tested for readiness, so it is never counted among the chairs that are
            // not ready and pays no ready-hand money.
            continue;
        }
        m_nDaJiaoFan[chair] = static_cast<uint8_t>(JudgeDajiao(chair));
        if (m_nDaJiaoFan[chair] == 0) {
            m_PlayerData[chair].state = PS_NOT_TING;
            ++m_nNotTingCount;
        } else {
            // This mark is how the settlement recognises a ready chair.
            m_HuCurt[chair].method = HM_DAJIAO;
        }
    }
}

void CGameLogical::SettleWallEndAccounts(bool bloodMode) {
    const int pigs = m_nHuaZhuCount;
    const int notReady = m_nNotTingCount;
    // With four pigs nobody is left to be paid, so no money moves at all.
    if (pigs == GAME_PLAYER) {
        for (HU_CURT& curt : m_HuCurt) {
            curt.method = HM_NONE;
        }
        return;
    }
    const int32_t pigFine = SaturatingAdd(0, 16LL * m_nBaseScore);
    auto isPig = [this](uint8_t c) { return m_PlayerData[c].state == PS_HUAZHU; };
    auto isNotReady = [this](uint8_t c) { return m_PlayerData[c].state == PS_NOT_TING; };
    // Ready-hand money changes hands only while some remaining chair is ready.
    const int remaining = GAME_PLAYER - pigs - (bloodMode ? m_nWinnerCount : 0);
    // In blood fight with one winner and one pig, two chairs remain. If both are not ready, nobody
    // can be paid; if one is, it pays the other.
    const bool readyPayments = notReady > 0 && notReady != remaining;
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        if (pigs > 0) {
            if (isPig(chair)) {
                // The factor is negative: with base 100 the fine is 1600, so a single pig is
                // charged 4800 and each other chair gets 1600. Two pigs are charged 3200 each.
                m_nHuaZhuMoney[chair] =
                    SaturatingAdd(m_nHuaZhuMoney[chair], int64_t{pigFine} * (pigs - 4));
                for (uint8_t receiver = 0; receiver < GAME_PLAYER && bloodMode; ++receiver) {
                    if (!isPig(receiver) && !m_bFlee[receiver]) {
                        AddHuFunList(chair, receiver, -pigFine, 0, HU_SETTLE_HUAZHU);
                    }
                }
            } else if (!m_bFlee[chair]) {
                const int32_t received = SaturatingAdd(0, int64_t{pigFine} * pigs);
                m_nHuaZhuMoney[chair] = SaturatingAdd(m_nHuaZhuMoney[chair], received);
                if (bloodMode) {
                    AddHuFunList(chair, chair, received, 0, HU_SETTLE_HUAZHU);
                }
            }
        }
        if (!readyPayments) {
            continue;
        }
        if (m_HuCurt[chair].method == HM_DAJIAO) {
            const uint8_t fan = m_nDaJiaoFan[chair];
            m_nNumFan[chair] = fan;
            const int32_t value = WinValue(fan);
            // The ready chair collects its hand's value from each chair that is not ready: value
            // 200 and two payers give it 400, and each payer loses 200.
            m_nDaJiaoMoney[chair] = SaturatingAdd(m_nDaJiaoMoney[chair], int64_t{value} * notReady);
            for (uint8_t payer = 0; payer < GAME_PLAYER; ++payer) {
                if (!isNotReady(payer)) {
                    continue;
                }
                m_nDaJiaoMoney[payer] = SaturatingAdd(m_nDaJiaoMoney[payer], -value);
                if (bloodMode) {
                    AddHuFunList(payer, chair, -value, fan, HU_SETTLE_DAJIAO);
                }
            }
            if (bloodMode) {
                // A ready chair never pays ready-hand money, so its account holds just what it
                // collected.
                AddHuFunList(chair, chair, m_nDaJiaoMoney[chair], fan, HU_SETTLE_DAJIAO);
            }
        } else if (isNotReady(chair)) {
            for (uint8_t other = 0; other < GAME_PLAYER; ++other) {
                // A chair that is not ready returns the gang money it took from every other chair.
                // The chair itself is skipped, since its own cell is the net total.
                if (other != chair) {
                    RefundGangMoney(chair, other, bloodMode);
                }
            }
        }
    }
    // In single-win mode only the accounts change here; CalcHuScore turns them into scores.
    if (!bloodMode) {
        return;
    }
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        // Fines and ready-hand money move as one sum per chair. Gang refunds are left out because
        // RefundGangMoney has already moved them.
        const int32_t money = SaturatingAdd(m_nHuaZhuMoney[chair], m_nDaJiaoMoney[chair]);
        if (money != 0) {
            OperatePlayerGoldCount(chair, money, true);
        }
    }
}

// Chairs that have won are not judged again, as they may already be out of play.
void CGameLogical::ScoreNoCardBloodCal() {
    ClassifyAtWallEnd(true);
    SettleWallEndAccounts(true);
}

// All four chairs are judged, and coins and settlement lines are left alone.
void CGameLogical::ScoreNoCardNormalCal() {
    ClassifyAtWallEnd(false);
    SettleWallEndAccounts(false);
}

void CGameLogical::CalcFleeScore() {
    ScoreFleeCal(m_Config.m_nGameMode != MODE_SINGLE_WIN);
}

// Settles for a chair that is marked as fled but has not left. Ready chairs are paid by it alone,
// it returns its gang money, and then it is fined. bloodMode affects only the log.
void CGameLogical::ScoreFleeCal(bool bloodMode) {
    // Only with three tiles or fewer left are the remaining hands judged for readiness.
    const bool judgeHands = m_nCountAllot > ALL_CARD_COUNT - 4;
    uint8_t fleeChair = INVALID_BYTE;
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        m_nDaJiaoFan[chair] = 0;
    }
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        if (m_bFlee[chair] && !IsLeft(chair)) {
            fleeChair = chair;
            if (judgeHands) {
                // The fleeing chair counts as not ready without a look at its hand.
                m_PlayerData[chair].state = PS_NOT_TING;
                ++m_nNotTingCount;
            }
            continue;
        }
        if (IsLeft(chair)) {
            continue;
        }
        m_HuCurt[chair].method = HM_NONE;
        if (!judgeHands) {
            continue;
        }
        const int fan = JudgeDajiao(chair);
        if (fan > 0) {
            m_HuCurt[chair].method = HM_DAJIAO;
            m_nNumFan[chair] = static_cast<uint8_t>(fan);
        } else {
            ++m_nNotTingCount;
        }
    }
    if (fleeChair == INVALID_BYTE) {
        WriteLog("flee chair error");
        return;
    }
    if (bloodMode) {
        WriteLog("flee chair: %d", fleeChair);
    }
    for (uint8_t chair = 0; chair < GAME_PLAYER; ++chair) {
        if (chair == fleeChair || m_bFlee[chair]) {
            continue;
        }
        if (m_HuCurt[chair].method == HM_DAJIAO) {
            const int32_t value = WinValue(m_nNumFan[chair]);
            m_nDaJiaoMoney[chair] = SaturatingAdd(m_nDaJiaoMoney[chair], value);
            m_nDaJiaoMoney[fleeChair] = SaturatingAdd(m_nDaJiaoMoney[fleeChair], -value);
        }
        // Only the accounts move, not the coins, because the result goes straight into m_nScore.
        RefundGangMoney(fleeChair, chair, false);
        m_nScore[chair] = RoundTotal(chair);
    }
    // Has to follow the loop, which still charges this chair. The fine is six bases: with base
    // 100, a total of 250 becomes -350 and is stored as 0.
    const int32_t fleeTotal =
        SaturatingAdd(RoundTotal(fleeChair), -6LL * static_cast<int32_t>(m_nBaseScore));
    m_nScore[fleeChair] = fleeTotal < 0 ? 0 : fleeTotal;
}
