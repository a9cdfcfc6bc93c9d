// What the end of a round books in the player record: statistics, the run of wins and the
// daily and growth mission counters.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/GameRecords.h"
#include "rules/RoundHistory.h"

class CGameLogical;
class SaveData;

// The human's wins in a round, each kept as it is scored (hand, fan, self-drawn) and their fan
// added up: the settlement lines of a win carry no fan, and the engine keeps only each chair's
// latest.
class HumanWinFan {
  public:
    // After every step of the engine: each win of chair 0 made since the last call adds the
    // fan it was scored with.
    void note(const CGameLogical& logic);
    int32_t total() const { return m_total; }
    // At most KeptRound::kMaxWins, in the order they were made.
    const std::vector<KeptWin>& wins() const { return m_wins; }

  private:
    uint8_t m_winsNoted = 0;
    int32_t m_total = 0;
    std::vector<KeptWin> m_wins;
};

struct RoundOutcome {
    int32_t mode = MODE_BLOOD_FIGHT;
    // The human won in this round (its win was drawn on the table).
    bool humanWon = false;
    // Each chair's result: the sum of its settlement lines.
    int64_t result[GAME_PLAYER] = {};
    // Fan of the human's wins together.
    int32_t humanFan = 0;
    // Fan of each chair's latest win; 0 for a chair that did not win.
    uint8_t numFan[GAME_PLAYER] = {};
    HU_CURT huCurt[GAME_PLAYER] = {};
};

RoundOutcome ReadRoundOutcome(const CGameLogical& logic, const std::vector<HU_INFO*>& lines,
                              bool humanWon, int32_t humanWinFan);

// Books the round; the caller saves the record.
void BookRoundInRecord(SaveData& record, const RoundOutcome& round);
