// Rigged rounds shared by the scenario and refusal tests.
#pragma once

#include "tests/rules/RiggedRound.h"

// Blood fight; chair 2 deals a winning hand (平胡 + 天胡); chair 1 then draws 5b, on which
// chair 0 waits.
RiggedRound::Setup DealerWinsSetup();
// Blood fight; chair 0 deals and throws 5t at once; chairs 1 and 3 both wait on it.
RiggedRound::Setup TwoWinnersSetup();
// Blood fight; chair 0 throws 5t at once; chair 1 may peng it, chair 3 wins on it.
RiggedRound::Setup PengOrHuSetup();
// Blood flow; chair 3 pengs the dealer's 7w (chair 1, waiting on 7w, lets it go), then draws
// the fourth 7w and may add it to the peng, where chair 1 may rob it. Then 9b.
RiggedRound::Setup AddedGangSetup();
