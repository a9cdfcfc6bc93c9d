// The human's coins as the rules engine sees them. In the game this is the player record,
// which saves itself on every change; tests and tools use the plain in-memory account.
#pragma once

#include <cstdint>

#include "base/SaturatingAdd.h"

class CoinAccount {
  public:
    virtual ~CoinAccount() = default;
    virtual int32_t GetCoins() const = 0;
    // Stores a new balance (the engine never passes a negative one).
    virtual void SetCoins(int32_t coins) = 0;
};

class InMemoryCoinAccount : public CoinAccount {
  public:
    explicit InMemoryCoinAccount(int32_t coins = 0) : m_coins(coins) {}
    int32_t GetCoins() const override { return m_coins; }
    void SetCoins(int32_t coins) override { m_coins = coins; }

  private:
    int32_t m_coins;
};
