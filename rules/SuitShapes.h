// What one suit of a hand can be, looked up instead of worked out: for every way of holding
// at most 14 tiles of one suit (at most four of a face), the answers of the list tests that
// hand judgement asks, all worked out in one pass before main and kept for the process.
#pragma once

#include <cstdint>

#include "rules/GameRecords.h"

namespace suitshapes {

// The list tests' answers for one suit, one bit per yes-or-no answer so that the words of the
// three suits combine with bit operations: a bit set in all three words holds for the whole
// hand, a bit set in exactly one of them names the suit of the pair.
class SuitShape {
  public:
    // ListJudgeNormal32 is not 0 (sets, with at most one pair) / is 2 (sets and one pair).
    static constexpr uint16_t kSets = 1 << 0;
    static constexpr uint16_t kSetsAndPair = 1 << 1;
    // ListJudgePengPeng is not 0 (triplets, with at most one pair) / is 2.
    static constexpr uint16_t kTriplets = 1 << 2;
    static constexpr uint16_t kTripletsAndPair = 1 << 3;
    // ListJudgeDui: pairs only.
    static constexpr uint16_t kPairs = 1 << 4;
    // No 4, 5 or 6 and ListJudgeYaoJiu holds.
    static constexpr uint16_t kYaoJiu = 1 << 5;
    // Every tile is a 2, a 5 or an 8.
    static constexpr uint16_t kAll258 = 1 << 6;
    // At least one tile (the empty holding has kSets instead, so no word is 0).
    static constexpr uint16_t kHoldsTiles = 1 << 7;
    // Face 0-8 of the pair ListJudgeNormal32 reports, when kSetsAndPair is set.
    static constexpr int kPairFaceShift = 8;
    // Gen: faces held four times, as JudgeGen counts them (0-3), in the top bits, so that the
    // three suits' counts add up as the words shifted down.
    static constexpr int kGensShift = 12;

    SuitShape() = default;
    static SuitShape FromBits(uint16_t bits) {
        SuitShape shape;
        shape.m_bits = bits;
        return shape;
    }
    uint16_t Bits() const { return m_bits; }

    // ListJudgeNormal32: 0 no decomposition, 1 sets only, 2 sets and one pair.
    int Normal() const { return (m_bits & kSets) + ((m_bits & kSetsAndPair) >> 1); }
    int PairFace() const { return (m_bits >> kPairFaceShift) & 15; }
    // ListJudgePengPeng: 0, 1 (triplets only) or 2 (triplets and one pair).
    int PengPeng() const {
        return ((m_bits & kTriplets) >> 2) + ((m_bits & kTripletsAndPair) >> 3);
    }
    bool Pairs() const { return (m_bits & kPairs) != 0; }
    bool YaoJiu() const { return (m_bits & kYaoJiu) != 0; }
    bool All258() const { return (m_bits & kAll258) != 0; }
    int Gens() const { return m_bits >> kGensShift; }

  private:
    uint16_t m_bits = 0;
};

// Number of ways to hold at most 14 tiles of one suit with at most four of a face.
inline constexpr int kSuitHoldings = 405350;

// A holding of one suit as a key: three bits per face (face 0 lowest) hold its count, so
// adding a tile of face f adds FaceUnit(f).
using SuitKey = uint32_t;
inline constexpr SuitKey FaceUnit(int face) {
    return SuitKey{1} << (3 * face);
}
inline int CountOf(SuitKey key, int face) {
    return (key >> (3 * face)) & 7;
}

// The key of a sorted list of tiles of one suit, or false when the list lies outside the
// tables (more than 14 tiles, more than four of a face, a code above 26, unsorted, mixed).
bool KeyOf(const uint8_t* list, SuitKey* key);
// The shape of a holding; the key must come from KeyOf or stay within its limits.
SuitShape ShapeOf(SuitKey key);
// The holding's place in the tables (0 to kSuitHoldings - 1), for other per-holding tables
// kept the same way; the key must stay within KeyOf's limits.
int RankOf(SuitKey key);
// The shapes of a holding of `tiles` tiles and of the holding with one more tile of each
// face, worked out in one pass; returns a bit per face whose extra tile stays within the
// tables (the other entries of withFace are left as they were).
uint16_t ShapesAround(SuitKey key, int tiles, SuitShape* held, SuitShape withFace[9]);
// Writes every holding's shape into table[rank] in one pass (each entry is read from entries
// written before it, so the whole table must be this one buffer) and returns how many were
// written (kSuitHoldings). The process's own table is filled so before main.
int FillShapes(uint16_t table[kSuitHoldings]);

namespace detail {

// What each tile adds in the walk of ShapeOfSuitList, by its place in the list and its code
// (& 31): its part of the holding's rank in the low kRankBits, and one in its face's four-bit
// count above them (nothing for codes 27-31, which only a rejected list holds).
inline constexpr int kRankBits = 24;  // 14 parts of at most 405,350 each stay below 2^23
struct PlaceParts {
    uint64_t of[LIST_MAX_TILES][32] = {};
    constexpr PlaceParts();
};
extern const PlaceParts kPlaceParts;
// The tables' entries by rank, all filled by FillShapes before main and only read after.
extern uint16_t g_shapes[kSuitHoldings];

}  // namespace detail

// The shape of a sorted list of tiles of suit `suit` (0-2) in one walk over the list, or
// false when the list lies outside the tables (as KeyOf, or a tile of another suit). Inline:
// hand judgement walks up to three lists per hand.
[[gnu::always_inline]] inline bool ShapeOfSuitList(const uint8_t* list, int suit,
                                                   SuitShape* shape) {
    // The list is sorted and lies in the suit when the codes from the suit's last one, back
    // through the tiles, to the suit's first one never rise: the first and last tiles need no
    // tests of their own. The count picks where the straight run of steps starts, so no step
    // tests whether its tile is still in the list.
    const int suitStart = suit * 9;
    int falls = 0;  // negative once a code is higher than the one after it
    int next = suitStart + 8;
    uint64_t sum = 0;
    auto step = [&](int place) {
        const int tile = list[place];
        falls |= next - tile;
        sum += detail::kPlaceParts.of[place - 1][tile & 31];
        next = tile;
    };
    static_assert(LIST_MAX_TILES == 14, "one case a count");
    switch (list[0]) {
        case 14:
            step(14);
            [[fallthrough]];
        case 13:
            step(13);
            [[fallthrough]];
        case 12:
            step(12);
            [[fallthrough]];
        case 11:
            step(11);
            [[fallthrough]];
        case 10:
            step(10);
            [[fallthrough]];
        case 9:
            step(9);
            [[fallthrough]];
        case 8:
            step(8);
            [[fallthrough]];
        case 7:
            step(7);
            [[fallthrough]];
        case 6:
            step(6);
            [[fallthrough]];
        case 5:
            step(5);
            [[fallthrough]];
        case 4:
            step(4);
            [[fallthrough]];
        case 3:
            step(3);
            [[fallthrough]];
        case 2:
            step(2);
            [[fallthrough]];
        case 1:
            step(1);
            [[fallthrough]];
        case 0:
            break;
        default:
            return false;
    }
    falls |= next - suitStart;
    // A count of 8 or more has its top bit set; one of 5-7 sets it when 5 is taken from it (no
    // count borrows from the next, as each is at least 8 when 5 is taken).
    constexpr uint64_t kTopBits = 0x888888888;
    const uint64_t counts = sum >> detail::kRankBits;
    const uint64_t overFour = (counts | ((counts | kTopBits) - 0x555555555)) & kTopBits;
    // A list outside the tables reads the empty holding's entry, never past the table.
    const bool within = falls >= 0 && overFour == 0;
    const uint64_t rank = within ? sum & ((uint64_t{1} << detail::kRankBits) - 1) : 0;
    *shape = SuitShape::FromBits(detail::g_shapes[rank]);
    return within;
}

// ShapeOfSuitList of the suit of the list's first tile.
bool LookUp(const uint8_t* list, SuitShape* shape);

// Size of the tables in bytes.
int TableBytes();

}  // namespace suitshapes
