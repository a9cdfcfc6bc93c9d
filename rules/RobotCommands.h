// The command a computer player sends for its chair, the payload made from its choice: on its
// own turn (a self-drawn hu, a gang with its tile, or a discard by hand position) and in a claim
// window. Whoever drives computer players through a round (the simulator, 大师's playouts) sends
// these.
#pragma once

#include <cstdint>

#include "rules/ComputerPlayer.h"
#include "rules/RoundLog.h"

class CGameLogical;

// On the chair's turn (phase PhaseThinkingOutCard, the chair to play).
RoundCommand TurnCommandOf(const CGameLogical& logic, ComputerPlayer& robot, uint8_t chair);
// In a claim window, for a chair that holds an option.
RoundCommand ClaimCommandOf(const CGameLogical& logic, ComputerPlayer& robot, uint8_t chair);
