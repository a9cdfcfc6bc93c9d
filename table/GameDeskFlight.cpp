// Leaving a round early: the rules engine settles it as a flight and the human pays for it.
#include <algorithm>
#include <climits>

#include "base/WriteLog.h"
#include "shell/SaveData.h"
#include "shell/UnfinishedRound.h"
#include "table/DeskGuide.h"
#include "table/GameDesk.h"
#include "table/MarkBatch.h"

int64_t GameDesk::RoundAccounts(const CGameLogical& logic, uint8_t chair) {
    chair &= 3;
    return static_cast<int64_t>(logic.m_nHuWin[chair]) + logic.m_nHuLose[chair] +
           logic.m_nGangMoney[chair][chair] + logic.m_nHuaZhuMoney[chair] +
           logic.m_nDaJiaoMoney[chair];
}

int64_t GameDesk::SettleFlight() {
    // A table whose views could not be built never dealt, and a replay or the guide plays for
    // nothing: nothing is owed.
    if (!m_myCards || booksNothing() || m_logic.m_sysPhase == PhaseSetOver || humanHasWon()) {
        return 0;
    }
    // Every win and gang of the round has already moved coins; only what the flight adds to the
    // accounts (ready-hand money, gang money given back) and the six bases are still owed. The
    // engine's result for the chair that fled is floored at 0 and so cannot be the charge: a
    // player who was losing would get the losses back by leaving.
    const int64_t before = RoundAccounts(m_logic, 0);
    m_logic.m_bFlee[0] = 1;
    m_logic.HandleSetOver();
    const int64_t charge = RoundAccounts(m_logic, 0) - before -
                           kFlightBases * static_cast<int64_t>(m_logic.m_nBaseScore);

    // The round ends here: no tick may take it for a finished round and book it.
    m_deskState = DS_GAME_OVER;
    unscheduleAllCallbacks();

    const int64_t coins = std::clamp<int64_t>(record().m_coins + charge, 0, INT32_MAX);
    m_coinAccount.SetCoins(static_cast<int32_t>(coins));
    m_marks->setCoins(0, record().m_coins);
    WriteLog("逃跑结算: 扣 %lld, 剩余金币 %d (结果 %d)", static_cast<long long>(-charge),
             record().m_coins, m_logic.GetAIScore(0));
    closeRoundNote();
    return charge;
}

void GameDesk::openRoundNote() {
    // Only the fixed part of the flight can be known without the round itself.
    m_notedLeaveCharge = kFlightBases * static_cast<int64_t>(m_logic.m_nBaseScore);
    UnfinishedRound::Begin(m_logic.m_Config.m_nGameMode, m_logic.m_nBaseScore, m_notedLeaveCharge);
}

void GameDesk::followRoundNote() {
    if (m_notedLeaveCharge > 0 && humanHasWon()) {
        m_notedLeaveCharge = 0;
        UnfinishedRound::SetLeaveCharge(0);
    }
}

void GameDesk::closeRoundNote() {
    if (m_notedLeaveCharge >= 0) {
        m_notedLeaveCharge = -1;
        UnfinishedRound::End();
    }
}

GameDesk::~GameDesk() {
    // A desk that goes while its round is unsettled (the game closed mid-round) keeps the
    // note for the next start; a winner who left owes nothing and is told nothing.
    if (m_deskState == DS_GAME_OVER || humanHasWon()) {
        closeRoundNote();
    }
}
