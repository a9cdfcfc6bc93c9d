// Writing hands in tests: digits followed by a suit letter, w wan, t tiao, b tong, so
// "123w 99b" is 1-2-3 wan and a pair of 9 tong.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/CGameLogical.h"

std::vector<uint8_t> Tiles(const char* text);
uint8_t Tile(const char* text);

// Replaces the chair's hand lists with the tiles (no drawn tile) and its melds with none.
void SetHand(CGameLogical& logic, uint8_t chair, const char* text);
// Appends a meld of the tile.
void AddTestMeld(CGameLogical& logic, uint8_t chair, uint8_t kind, const char* tile);
