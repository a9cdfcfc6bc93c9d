// A round in play keeps a note beside the player record, so that a round the game never saw
// end (a tab reloaded or closed, a window closed or a process killed mid-round) is settled
// and told at the next start instead of vanishing without a word.
#pragma once

#include <cstdint>
#include <string>

class SaveData;

namespace UnfinishedRound {

// The note's file, in the record's folder.
constexpr const char* kFileName = "round.note";
std::string NotePath();

// A round was dealt at this mode and base stake; leaving it now would cost `leaveCharge`
// coins (0 or more).
void Begin(int mode, int baseStake, int64_t leaveCharge);
// The round still runs, but leaving it now costs `leaveCharge` (0 once the human has won).
void SetLeaveCharge(int64_t leaveCharge);
// The round was settled: finished, or left and paid for at the table.
void End();

// At start-up: when the last run left a round unsettled, its leave charge is taken from the
// record (never below 0 coins) and saved, the note is cleared first so that nothing is charged
// twice, and the text telling the player is returned; "" when there was none.
std::string SettleLeftRound(SaveData& record);

}  // namespace UnfinishedRound
