/*
 * Routes the balance to the attached record, or to the in-memory purse when there is none.
 */
#include "table/GameDeskCoinAccount.h"

#include "shell/SaveData.h"

int32_t GameDeskCoinAccount::GetCoins() const {
    return m_record ? m_record->m_coins : m_purse;
}

void GameDeskCoinAccount::SetCoins(int32_t coins) {
    const int32_t before = GetCoins();
    const int32_t after = coins < 0 ? 0 : coins;
    // Going from 30 to a requested -20 counts as -30.
    m_moved += int64_t{after} - before;
    if (!m_record) {
        m_purse = after;
        return;
    }
    m_record->m_coins = after;
    m_record->save();
}
