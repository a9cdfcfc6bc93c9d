// What the history screens write about a kept round: its date, mode, field, result and the
// human's biggest win, as the player reads them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Color.h"
#include "rules/RoundHistory.h"

namespace history_text {

// "01-04 16:38" in local time; a time outside the clock's range gives "--".
std::string Date(int64_t when);
// "血战到底" or "血流成河".
const char* ModeName(int mode);
// The field of the mode whose base stake the round had ("新手场" …), or "底注 N" for a base no
// field of the mode has.
std::string FieldName(int mode, int base);
// "+600", "-500", "0".
std::string Coins(int64_t result);
// Green for a gain, red for a loss, grey for neither.
engine::Color3B CoinsColour(int64_t result);
// "清一色 3番" for the biggest win; "未胡牌" without one.
std::string BiggestWin(const KeptRound& round);
// The hand type's name ("平胡" …).
std::string HandName(uint8_t hand);

}  // namespace history_text
