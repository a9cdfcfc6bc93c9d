// The human's coins as the rules engine sees them. In the game this is the player record,
// which saves itself on every change; tests and tools use the plain in-memory account.
#pragma once

#include <cstdint>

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

// a + b, held at the int32 limits instead of wrapping.
inline int32_t SaturatingAdd(int32_t a, int64_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > INT32_MAX) {
        return INT32_MAX;
    }
    if (sum < INT32_MIN) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(sum);
}
