/*
 * Checks a player record's arithmetic without touching a file: table rows feed the free function
 * SaturatingAdd, and fresh SaveData objects get their public fields set before the coin and
 * win-rate methods run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "base/SaturatingAdd.h"
#include "shell/SaveData.h"

namespace {

TEST(SaturatingAddTest, StopsAtTheInt32Limits) {
    const struct {
        int32_t value;
        int64_t amount;
        int32_t sum;
    } cases[] = {
        {100, -50, 50},
        {INT_MAX - 1, 1, INT_MAX},
        {INT_MAX - 1, 5, INT_MAX},
        {INT_MIN + 1, -5, INT_MIN},
        {0, INT64_MAX, INT_MAX},
        {0, INT64_MIN, INT_MIN},
        {INT_MAX, INT64_MIN, INT_MIN},
        {INT_MIN, INT64_MAX, INT_MAX},
        {INT_MAX, -1, INT_MAX - 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaturatingAdd(c.value, c.amount), c.sum) << c.value << " + " << c.amount;
    }
}

TEST(SaveDataCoinsTest, BalanceSaturatesAndCanBeKeptOffDebt) {
    SaveData record;
    record.m_coins = INT_MAX - 10;
    record.addCoins(350000);
    EXPECT_EQ(record.m_coins, INT_MAX);
    record.m_coins = 100;
    // From 100 coins, -500 would end at -400, so this call stops at 0, while addCoins() below lets
    // the balance go into debt.
    record.addCoinsNotBelowZero(-500);
    EXPECT_EQ(record.m_coins, 0);
    record.addCoins(-500);
    EXPECT_EQ(record.m_coins, -500);
}

TEST(SaveDataWinRateTest, CountsWinsAgainstLossesOnly) {
    const struct {
        int32_t wins, losses, draws;
        int percent;
    } cases[] = {
        {1, 2, 0, 33},
        {0, 0, 0, 0},
        {0, 0, 9, 0},
        {1, 2, 50, 33},
        {2, 1, 0, 66},
        {5, 0, 3, 100},
        {INT_MAX, INT_MAX, 0, 50},
        {INT_MAX, 1, 0, 99},
    };
    // Percentages are cut, not rounded: 2 wins and 1 loss give 66. INT_MAX wins and losses add up
    // past 32 bits yet must give 50.
    for (const auto& c : cases) {
        SaveData record;
        record.m_winCount = c.wins;
        record.m_loseCount = c.losses;
        record.m_drawCount = c.draws;
        EXPECT_EQ(record.winRate_Percent(), c.percent) << c.wins << "/" << c.losses;
    }
}

}  // namespace
