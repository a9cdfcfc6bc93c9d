// The hand position of a tile as commands count it: the hand lists are right-aligned so the
// last tile sits at 12; 13 is the drawn tile held apart.
#pragma once

#include <cstdint>

#include "rules/GameRecords.h"

// Position of the first copy of tile in the hand lists, or 255 when the lists lack it.
uint8_t HandPositionOf(const PLAYER_DATA& hand, uint8_t tile);
