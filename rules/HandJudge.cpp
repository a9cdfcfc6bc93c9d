/*
 * Puts each holding into a fresh copy of the seat's hand and passes that to the hand queries, so
 * no question affects the next.
 */
#include "rules/HandJudge.h"

#include <algorithm>

#include "rules/HandQueries.h"

Hand HandJudge::Holding(const efficiency::Counts counts) const {
    Hand hand = m_seat;
    hand.HoldCounts(counts);
    return hand;
}

int HandJudge::Waits(const efficiency::Counts counts, uint8_t tiles[MAX_CARD_CODE],
                     uint8_t fans[MAX_CARD_CODE]) const {
    const HandWaits waits = WaitsOf(Holding(counts));
    std::copy_n(waits.tile, waits.count, tiles);
    std::copy_n(waits.fan, waits.count, fans);
    return waits.count;
}

int HandJudge::FanOfWin(const efficiency::Counts counts) const {
    const HandWin win = WinOf(Holding(counts));
    // With minFan 2, a 1-fan win returns 0, the same as no win.
    return win.Wins() && win.fan >= m_seat.rules.minFan ? win.fan : 0;
}
