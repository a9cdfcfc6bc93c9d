// What the computer-player logic would do in the human's seat (chair 0). The discard hint shows
// its choices and auto-play makes them. It is asked at the level that searches for ready hands
// and never looks at the wall or at other hands, and it asks its questions of copies of the
// hand (rules/HandQueries.h), so asking changes nothing.
//
// Every question goes through adviser() in HumanAdviser.cpp: that is the one place to choose
// which computer player (or strength) answers for the human.
#pragma once

#include <cstdint>

class CGameLogical;

namespace HumanAdviser {

// The computer player's level that answers.
inline constexpr uint8_t kLevel = 3;

// A move for chair 0: a command id, with the tile (gangs, discards) and the hand position (as
// the discard command takes it) where they apply, else 255.
struct Move {
    uint8_t command;
    uint8_t tile;
    uint8_t position;
};

// The three tiles to give away in the exchange.
void exchangeTiles(CGameLogical& logic, uint8_t out[3]);
// The suit (PAI_TYPE) to declare void.
uint8_t voidSuit(CGameLogical& logic);
// The discard: CMD_OUT_CARD with its tile and hand position.
Move discard(CGameLogical& logic);
// Its answer to the offer open to chair 0: a claim on another chair's discard (CMD_HU,
// CMD_ZHI_GANG, CMD_PENG or CMD_CANCEL), or (afterDraw) the choice after its own draw (CMD_HU,
// a gang with its tile, or CMD_OUT_CARD with the discard it would make).
Move answer(CGameLogical& logic, bool afterDraw);

}  // namespace HumanAdviser
