// The computer player's shape play for one suit: which tiles of a holding are in runs and
// triplets, which make pairs, and which free tiles are weighed with a neighbour. All of that
// depends on the faces held alone (not on the suit, the discards or the wall), and the same
// few thousand holdings come back again and again, so each thread keeps the readings it made
// lately and reads a holding only when it is not among them. The dead outs a neighbour is
// weighed by change with every discard; the Robot applies them to the reading on each
// decision.
#pragma once

#include <cstdint>

#include "rules/GameRecords.h"

struct SuitShapeReading {
    // partner's bit for a neighbour two faces up (a closed wait); without it the partner is
    // the next face up (two-sided or edge wait). Partner 0: no neighbour.
    static constexpr uint8_t kGapPartner = 0x10;
    static constexpr uint8_t kPartnerIndex = 0x0F;

    // Reads the sorted holding tiles[0..count), count at most LIST_MAX_TILES, all of one suit.
    void Read(const uint8_t* tiles, int count);

    // The holding this is the reading of (see ReadingOf), 0 for none.
    uint64_t key = 0;
    // Bit i - 1 for each hand index i not in a run or triplet: the neighbour pass visits them
    // in hand order.
    uint16_t free = 0;
    // By hand index - 1: 0 in a run or triplet, 1 in a pair, 2 otherwise; the only tile of a
    // suit is 13 (thrown before any other shape).
    uint8_t level[LIST_MAX_TILES];
    // By hand index - 1: the neighbour a free tile is weighed with.
    uint8_t partner[LIST_MAX_TILES];
};

// The reading of the sorted holding tiles[0..count) of suit `suit` (0-2), count at most
// LIST_MAX_TILES: the thread's own when it read the same faces lately, else read now. Valid
// until the thread's next call; a holding with a tile outside the suit is read into `scratch`
// and never kept.
const SuitShapeReading& ReadingOf(const uint8_t* tiles, int count, int suit,
                                  SuitShapeReading& scratch);
