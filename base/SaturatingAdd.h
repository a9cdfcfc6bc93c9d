// Coin balances, accounts and counters are 32-bit; a sum that would leave that range stops at
// its limit instead of wrapping round to the other sign. Every addition to a balance goes
// through here.
#pragma once

#include <cstdint>
#include <limits>

inline int32_t SaturatingAdd(int32_t value, int64_t amount) {
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    // Compared before adding, so that not even the 64-bit sum can overflow.
    if (amount >= kMax - value) {
        return static_cast<int32_t>(kMax);
    }
    if (amount <= kMin - value) {
        return static_cast<int32_t>(kMin);
    }
    return static_cast<int32_t>(value + amount);
}
