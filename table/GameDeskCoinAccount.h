// The human's coins as the rules engine moves them: the player record, saved at every change;
// or, for a replayed round, a purse of its own that no file ever sees.
#pragma once

#include "rules/CoinAccount.h"

class SaveData;

class GameDeskCoinAccount : public CoinAccount {
  public:
    explicit GameDeskCoinAccount(SaveData* record = nullptr) : m_record(record) {}
    void attach(SaveData* record) { m_record = record; }
    // From now on the coins are this purse's, and the record is left alone.
    void holdInMemory(int32_t coins) {
        m_record = nullptr;
        m_purse = coins;
    }

    int32_t GetCoins() const override;
    // Never below 0; the record is rewritten at once.
    void SetCoins(int32_t coins) override;
    // The sum of the changes made through this account: what the round really moved, which
    // is less than the engine asked for once the purse ran dry.
    int64_t moved() const { return m_moved; }

  private:
    SaveData* m_record;
    int32_t m_purse = 0;
    int64_t m_moved = 0;
};
