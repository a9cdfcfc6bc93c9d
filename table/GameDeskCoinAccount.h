// The human's coins as the rules engine moves them: the player record, saved at every change.
#pragma once

#include "rules/CoinAccount.h"

class SaveData;

class GameDeskCoinAccount : public CoinAccount {
  public:
    explicit GameDeskCoinAccount(SaveData* record = nullptr) : m_record(record) {}
    void attach(SaveData* record) { m_record = record; }

    int32_t GetCoins() const override;
    // Never below 0; the record is rewritten at once.
    void SetCoins(int32_t coins) override;

  private:
    SaveData* m_record;
};
