// The discard hint: what the computer-player logic would do in the human's place. It is asked
// at the level that searches for ready hands and never looks at the wall or at other hands,
// and the engine's lists it touches while it thinks are put back, so asking changes nothing.
#pragma once

#include <cstdint>

class CGameLogical;

namespace DiscardHint {

// The computer player's level the hint asks for.
inline constexpr uint8_t kLevel = 3;

// The hand position (as the discard command takes it) of the tile it would discard.
uint8_t discardPosition(CGameLogical& logic);
// Its answer to the offer open to chair 0: a claim on another chair's discard, or (afterDraw)
// the choice after its own draw. A command id (CMD_HU, CMD_PENG, a gang, CMD_CANCEL or
// CMD_OUT_CARD after a draw).
uint8_t answer(CGameLogical& logic, bool afterDraw);

}  // namespace DiscardHint
