// One chair's hand as a value: its concealed tiles, melds and void suit, what its earlier
// wins fixed and the round's rules, copied out of the round so that questions about it
// (rules/HandQueries.h) never touch the round itself.
#pragma once

#include <cstdint>

#include "rules/GameRecords.h"
#include "rules/TileEfficiency.h"

class CGameLogical;
struct SeatView;

// The rules of the round a hand is judged under.
struct HandRules {
    int32_t mode = MODE_BLOOD_FIGHT;
    int32_t maxFan = 4;
    uint8_t minFan = 1;  // a ting list names only the tiles that win at least this
    bool voidRule = true;
};

struct Hand {
    // The concealed tiles as the engine keeps them: per suit, byte 0 the count, then the
    // tiles in order (lists 3 and 4 stay empty in play).
    uint8_t suitList[SUIT_LIST_COUNT][LIST_SIZE] = {};
    STAND_CARD melds{};
    uint8_t voidSuit = INVALID_BYTE;  // the declared void suit, 255 before one is declared
    // A chair that has won before (blood flow) counts the gen and gangs of its first win.
    uint8_t huCount = 0;
    uint8_t firstGen = 0;
    uint8_t firstGang = 0;
    // What a win now would add for the turn it falls on (HU_ADD_TIANHU, HU_ADD_DIHU), or 0.
    uint8_t turnAddition = 0;
    HandRules rules;

    // Concealed tiles in lists 0-2.
    int TileCount() const;
    // Copies of the tile among the concealed tiles.
    int Copies(uint8_t tile) const;
    // Puts a tile into its list / takes one copy out (false when the hand holds none). Codes
    // without a list are left out.
    void Add(uint8_t tile);
    bool Remove(uint8_t tile);
    Hand With(uint8_t tile) const;
    Hand Without(uint8_t tile) const;
    // Holds these tiles (face counts) instead of its concealed ones.
    void HoldCounts(const efficiency::Counts counts);
};

// The chair's hand as the round holds it, its drawn tile apart (Hand::With adds it).
Hand HandOfChair(const CGameLogical& logic, uint8_t chair);
// The hand a seat knows of itself: its melds and void suit and the round's rules, no tiles
// yet (HoldCounts gives it the holding in question). Earlier wins and the turn count for
// nothing.
Hand HandOfSeat(const SeatView& view);
