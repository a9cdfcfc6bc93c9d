// 战绩 worked out from the kept rounds: per mode the rounds, the rounds won (a gain in coins),
// the win rate, the coins won and lost, the self-drawn wins and the biggest fan with its hand;
// the hand types the human won with; and the coins round by round, added up.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "rules/RoundHistory.h"

struct ModeStatistics {
    int rounds = 0;
    int roundsWon = 0;
    int64_t coinsWon = 0;   // the gains added up
    int64_t coinsLost = 0;  // the losses added up, as a positive number
    int selfDrawnWins = 0;
    uint8_t biggestFan = 0;
    uint8_t biggestHand = 0;  // 0 before any win

    // Rounds won × 100 / rounds, truncated; 0 without a round.
    int winRatePercent() const { return rounds == 0 ? 0 : roundsWon * 100 / rounds; }
};

struct RoundStatistics {
    static constexpr int kFirstHand = HU_PING;
    static constexpr int kHands = HU_QINGLONGQIDUI - HU_PING + 1;

    std::array<ModeStatistics, 2> modes;  // blood battle, blood flow
    std::array<int, kHands> handsWon{};   // wins by hand type, 平胡 first
    // The human's coins over the rounds, oldest first: the running sum of their results.
    std::vector<int64_t> coinCurve;

    const ModeStatistics& of(int mode) const { return modes[mode == MODE_BLOOD_FLOW ? 1 : 0]; }
};

// A result is taken within the int32 range of a balance, so that no sum can overflow.
RoundStatistics ReadRoundStatistics(const std::deque<KeptRound>& rounds);
