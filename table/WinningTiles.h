// What the winning-tile panel lists: the tiles that would win the human's hand, the fan each
// scores and how many copies the human cannot see. Asked of the human's hand as a value
// (rules/HandQueries.h: its waits for a hand of 13, the desk's ting table for a raised tile of
// 14); the round is only read.
#pragma once

#include <cstdint>

#include "rules/CGameLogical.h"
#include "table/GameDeskTingTable.h"

struct WinningTile {
    uint8_t tile = INVALID_BYTE;
    uint8_t fan = 0;
    uint8_t unseen = 0;  // copies in the wall and the other chairs' concealed hands
};

struct WinningTiles {
    static constexpr int kMax = MAX_CARD_CODE;
    int count = 0;
    WinningTile tiles[kMax];

    bool allGone() const;
    bool operator==(const WinningTiles& other) const;
};

// The ting list of the human's hand of 13 tiles, with the fan of each tile, in the engine's
// list shape (byte 0 the count). Empty for a hand of 14.
struct HumanWaits {
    uint8_t tiles[HU_LIST_SIZE] = {};
    uint8_t fans[HU_LIST_SIZE] = {};
};

// The waits of chair 0's hand, as the engine's ting list would name them.
HumanWaits readHumanWaits(const CGameLogical& logic);

// Nothing once the human has won. With `raisedTile` one of the ting table's candidates, what
// discarding it would wait for; otherwise what the hand of 13 waits for. The unseen counts are
// read afresh from what the human can see.
WinningTiles humanWinningTiles(const CGameLogical& logic, const HumanWaits& waits,
                               const TingTable& table, int tingCount, uint8_t raisedTile);
