// How far a holding is from a winning hand, counted in tiles still to draw, for the computer
// players that weigh their discards by tile efficiency. A holding is 27 face counts (tile
// codes) plus the sets already laid down; a suit mask says which suits may take part (the void
// suit, or the third suit a hand must drop, never can). Only the suits in the mask count:
// every other tile is dead weight that must be thrown.
#pragma once

#include <cstdint>

#include "rules/GameRecords.h"

namespace efficiency {

using Counts = uint8_t[MAX_CARD_CODE];

inline constexpr unsigned kAllSuits = 7;
inline constexpr unsigned SuitBit(int suit) {
    return 1u << suit;
}
// A draw count no holding reaches: the target cannot be made (too few usable tiles, or melds
// that rule it out).
inline constexpr int kUnreachable = 99;

// Fewest draws to four sets and a pair, counting `laidSets` melds as sets already made. 0 means
// the holding is complete; a ready 13-tile holding needs 1.
int DrawsToStandard(const Counts counts, int laidSets, unsigned suitMask);
// Fewest draws to seven pairs (a face held four times is two pairs); only without melds.
int DrawsToSevenPairs(const Counts counts, unsigned suitMask);
// Fewest draws to triplets and a pair; `laidSets` are pengs or gangs (no sequence melds).
int DrawsToAllTriplets(const Counts counts, int laidSets, unsigned suitMask);

// The splits of one suit's holding into sets, blocks and an eye, as the counting keeps them.
struct SuitBlocks;

// Draws to four sets and a pair (or seven pairs, when asked and there are no melds) of one
// holding, and of that holding with one more tile: the question a player asks of every tile it
// might draw, answered without working out the unchanged suits again.
class DrawCounter {
  public:
    DrawCounter(const Counts counts, int laidSets, unsigned suitMask, bool sevenPairs);
    int Draws() const { return m_draws; }
    // Draws once `tile` is added (a tile outside the mask changes nothing).
    int DrawsWith(int tile) const { return DrawsChanged(tile, 1); }
    // Draws once one held copy of `tile` is taken out.
    int DrawsWithout(int tile) const { return DrawsChanged(tile, -1); }
    // Draws once suit `suit`'s holding is `faces` instead (nine counts of at most 4; a suit
    // outside the mask changes nothing).
    int DrawsWithSuit(int suit, const uint8_t faces[9]) const;

    // Splits of some suits: count entries packed eye << 7 | sets << 4 | partials.
    struct SplitList {
        uint8_t count = 0;
        uint8_t entries[10] = {};
    };

  private:
    int DrawsChanged(int tile, int change) const;
    // The best pairing of a split of `suit`'s holding with one of the other suits in the mask.
    int MostBeside(int suit, const SuitBlocks& blocks) const;

    const uint8_t* m_counts;
    int m_laidSets;
    unsigned m_mask;
    bool m_sevenPairs;
    // Per suit in the mask: its holding as a key of the hand judgement's tables (three bits a
    // face) and its tiles.
    uint32_t m_keys[3] = {};
    int m_tiles[3] = {};
    int m_usable = 0;
    int m_pairs = 0;
    int m_singles = 0;
    // Per suit: the other suit's splits by their place in the thread's pool (its own table
    // pairs them), or -1 and the splits of the other suits in the mask together.
    int m_otherPattern[3] = {-1, -1, -1};
    SplitList m_others[3];
    int m_draws;
};

// Draws still needed with `sets` sets made (melds included), `partials` two-tile blocks (a
// sequence short of one tile, or a pair that is not the eye), `pair` an eye, and `singles`
// usable tiles in no block. Every missing set or eye can start from a single when one is left.
int DrawsNeeded(int sets, int partials, bool pair, int singles);

}  // namespace efficiency
