// Checks that hold between any two commands of a round, whatever was sent: shared by the
// engine's tests and the command-line simulator.
#pragma once

#include <string>

class CGameLogical;

// True when the round's records are consistent; otherwise false with the first fault in why
// (when given). Checks: a known phase; every tile accounted for once (wall rest, hands, drawn
// tiles, melds, piles, pending discard), except that a tile won from another chair may show
// both as the winner's drawn tile and as the pending discard; hand sizes; the chair to play;
// no coin balance below 0 while the round runs.
bool CheckRoundInvariants(const CGameLogical& logic, std::string* why);
