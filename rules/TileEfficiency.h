// How far a holding is from a winning hand, counted in tiles still to draw, for the computer
// players that weigh their discards by tile efficiency. A holding is 27 face counts (tile
// codes) plus the sets already laid down; a suit mask says which suits may take part (the void
// suit, or the third suit a hand must drop, never can). Only the suits in the mask count:
// every other tile is dead weight that must be thrown.
#pragma once

#include <cstdint>
#include <span>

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

// The splits of one suit's holding into sets, blocks and an eye, as the counting keeps them,
// and each thread's table of them.
struct SuitBlocks;
class SuitTable;

// Draws to four sets and a pair (or seven pairs, when asked and there are no melds) of one
// holding, and of that holding with one more tile: the question a player asks of every tile it
// might draw, answered without working out the unchanged suits again. The counter keeps its
// own account of the holding, and lives on the thread that made it (its splits are the
// thread's).
class DrawCounter {
  public:
    DrawCounter(const Counts counts, int laidSets, unsigned suitMask, bool sevenPairs);
    int Draws() const { return m_draws; }
    // Draws once `tile` is added (a tile outside the mask changes nothing).
    int DrawsWith(int tile) const { return DrawsChanged(tile, 1); }
    // A bit per tile code among `among` (a bit per code) whose addition lowers Draws(): the
    // tiles with DrawsWith(tile) < Draws().
    uint32_t Lowering(uint32_t among) const;
    // Draws once one held copy of `tile` is taken out.
    int DrawsWithout(int tile) const { return DrawsChanged(tile, -1); }
    // Draws once one held copy of each of `tiles` is taken out (a tile listed twice: two
    // copies; a tile no longer held is passed over).
    int DrawsWithout(std::span<const int> tiles) const;
    // Becomes the counter of the holding with one held copy of `tile` taken out (its Draws()
    // then is DrawsWithout(tile)): only the changed suit is looked up again.
    void TakeOut(int tile);

    // Splits of some suits: count entries packed eye << 7 | sets << 4 | partials.
    struct SplitList {
        uint8_t count = 0;
        uint8_t entries[10] = {};
    };

  private:
    void Pair();
    int DrawsChanged(int tile, int change) const;
    // The best pairing of a split of `suit`'s holding with one of the other suits in the mask.
    int MostBeside(int suit, const SuitBlocks& blocks) const;
    int DrawsOfChange(int suit, const SuitBlocks& changed, int usable, int pairs,
                      int singles) const;

    SuitTable* m_table = nullptr;
    int m_laidSets = 0;
    unsigned m_mask = 0;
    bool m_sevenPairs = false;
    // Per suit in the mask: its holding as a key of the hand judgement's tables (three bits a
    // face) and its tiles.
    uint32_t m_keys[3] = {};
    int m_tiles[3] = {};
    int m_usable = 0;
    int m_pairs = 0;
    int m_singles = 0;
    int m_suits = 0;  // in the mask
    // Per suit in the mask: its own splits.
    const SuitBlocks* m_own[3] = {};
    // Per suit of a mask of one or two suits: the splits of the other suit (or of the empty
    // holding) that its own pair with. With three suits, the other two suits' splits together.
    const SuitBlocks* m_partner[3] = {};
    SplitList m_others[3];
    int m_draws = kUnreachable;
};

// Draws still needed with `sets` sets made (melds included), `partials` two-tile blocks (a
// sequence short of one tile, or a pair that is not the eye), `pair` an eye, and `singles`
// usable tiles in no block. Every missing set or eye can start from a single when one is left.
int DrawsNeeded(int sets, int partials, bool pair, int singles);

}  // namespace efficiency
