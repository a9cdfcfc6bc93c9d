/*
 * Reads and writes the coins of the attached player record; without one, reads give 0 and writes
 * change nothing, not even the running total.
 */
#include "table/GameDeskCoinAccount.h"

#include "shell/SaveData.h"

int32_t GameDeskCoinAccount::GetCoins() const {
    return m_record ? m_record->m_coins : 0;
}

void GameDeskCoinAccount::SetCoins(int32_t coins) {
    if (!m_record) {
        return;
    }
    const int32_t before = m_record->m_coins;
    m_record->m_coins = coins < 0 ? 0 : coins;
    m_moved += int64_t{m_record->m_coins} - before;
    m_record->save();
}
