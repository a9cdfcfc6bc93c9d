// The discard hint: what the computer-player logic would do in the human's place, shown and
// never made (HumanAdviser answers; auto-play makes the same choices).
#pragma once

#include <cstdint>

#include "table/HumanAdviser.h"

namespace DiscardHint {

// The computer player's level the hint asks for.
inline constexpr uint8_t kLevel = HumanAdviser::kLevel;

// The hand position (as the discard command takes it) of the tile it would discard.
inline uint8_t discardPosition(CGameLogical& logic) {
    return HumanAdviser::discard(logic).position;
}
// Its answer to the offer open to chair 0: a claim on another chair's discard, or (afterDraw)
// the choice after its own draw. A command id (CMD_HU, CMD_PENG, a gang, CMD_CANCEL or
// CMD_OUT_CARD after a draw).
inline uint8_t answer(CGameLogical& logic, bool afterDraw) {
    return HumanAdviser::answer(logic, afterDraw).command;
}

}  // namespace DiscardHint
