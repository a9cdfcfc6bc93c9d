// The choices made for a chair without asking it: what the table does for a human whose time
// ran out, and (for the exchange and the void suit) what the computer players choose too. Pure
// functions of the chair's record, so the table, the computer player and the simulator's idle
// human all make the same move.
#pragma once

#include <cstdint>

#include "rules/GameRecords.h"

// The three tiles to give away: the suit with the fewest tiles (the lower suit number on
// equal counts) lowest first, completed from the next such suit when it has fewer than three.
// out[2] is the first tile chosen, out[0] the third; 255 fills the slots a hand of fewer than
// three tiles cannot.
void ExchangeTilesOfSmallestSuit(const PLAYER_DATA& player, uint8_t out[3]);

// The suit (PAI_TYPE) with the fewest tiles in the suit lists, the lower suit number on equal
// counts. The drawn tile is held apart from the lists and not counted.
uint8_t SuitWithFewestTiles(const PLAYER_DATA& player);

// Under the void-suit rule the void suit goes first: the drawn tile when it is of that suit,
// else the lowest tile of that suit in the hand; 255 when the chair holds none (or no void
// suit, 255, is known).
uint8_t VoidSuitTileToThrow(const PLAYER_DATA& player, uint8_t voidSuit);

// The hand position (13 = the drawn tile) of the discard made when time runs out: the void
// suit's tile while one is held, else the drawn tile, else (no drawn tile, after a meld) the
// leftmost tile of the hand. voidSuit is 255 when no void suit is known.
uint8_t ForcedDiscardPosition(const PLAYER_DATA& player, uint8_t voidSuit);
