// What the end of a round books in the player record: statistics, the run of wins and the
// daily and growth mission counters.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/GameRecords.h"

class CGameLogical;
class SaveData;

struct RoundOutcome {
    int32_t mode = MODE_BLOOD_FIGHT;
    // The human won in this round (its win was drawn on the table).
    bool humanWon = false;
    // Each chair's result: the sum of its settlement lines.
    int64_t result[GAME_PLAYER] = {};
    // Fan of the human's settlement lines together.
    int32_t humanFan = 0;
    uint8_t numFan[GAME_PLAYER] = {};
    HU_CURT huCurt[GAME_PLAYER] = {};
};

RoundOutcome ReadRoundOutcome(const CGameLogical& logic, const std::vector<HU_INFO*>& lines,
                              bool humanWon);

// Books the round; the caller saves the record.
void BookRoundInRecord(SaveData& record, const RoundOutcome& round);
