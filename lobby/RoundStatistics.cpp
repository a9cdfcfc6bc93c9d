/*
 * Makes one pass over the kept rounds, adding each to its mode's totals, to the counts of hands
 * and to a running sum of coins. The curve gets one point a round in the order of the deque.
 */
#include "lobby/RoundStatistics.h"

#include "base/SaturatingAdd.h"

RoundStatistics ReadRoundStatistics(const std::deque<KeptRound>& rounds) {
    RoundStatistics statistics;
    int64_t coins = 0;
    for (const KeptRound& kept : rounds) {
        ModeStatistics& mode = statistics.modes[kept.round.mode == MODE_BLOOD_FLOW ? 1 : 0];
        const int64_t result = SaturatingAdd(0, kept.results[0]);
        ++mode.rounds;
        if (result > 0) {
            ++mode.roundsWon;
            mode.coinsWon += result;
        } else {
            // The result is zero or below here: -500 adds 500, and 0 adds nothing.
            mode.coinsLost -= result;
        }
        for (const KeptWin& win : kept.humanWins) {
            mode.selfDrawnWins += win.selfDrawn ? 1 : 0;
            // On equal fan the earlier win stays; the test for 0 records the first win even if its
            // fan is 0.
            if (win.fan > mode.biggestFan || mode.biggestHand == 0) {
                mode.biggestFan = win.fan;
                mode.biggestHand = win.hand;
            }
            const int hand = win.hand - RoundStatistics::kFirstHand;
            // A hand outside the table is left out of this count only; the mode's figures above
            // already include it.
            if (hand >= 0 && hand < RoundStatistics::kHands) {
                ++statistics.handsWon[hand];
            }
        }
        coins += result;
        statistics.coinCurve.push_back(coins);
    }
    return statistics;
}
