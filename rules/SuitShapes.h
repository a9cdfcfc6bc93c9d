// What one suit of a hand can be, looked up instead of worked out: for every way of holding
// at most 14 tiles of one suit (at most four of a face), the answers of the list tests that
// hand judgement asks, precomputed once from those same tests.
#pragma once

#include <cstdint>

namespace suitshapes {

// The list tests' answers for one suit, packed into 16 bits.
class SuitShape {
  public:
    SuitShape() = default;
    // Built from the list tests on a sorted list of tiles of one suit.
    static SuitShape OfList(const uint8_t* list);

    // ListJudgeNormal32: 0 no decomposition, 1 sets only, 2 sets and one pair.
    int Normal() const { return m_bits & 3; }
    // Face index 0-8 of the pair ListJudgeNormal32 reports, when Normal() is 2.
    int PairFace() const { return (m_bits >> 2) & 15; }
    // ListJudgePengPeng: 0, 1 (triplets only) or 2 (triplets and one pair).
    int PengPeng() const { return (m_bits >> 6) & 3; }
    // ListJudgeDui: pairs only.
    bool Pairs() const { return (m_bits >> 8) & 1; }
    // No 4, 5 or 6 and ListJudgeYaoJiu holds.
    bool YaoJiu() const { return (m_bits >> 9) & 1; }
    // Every tile is a 2, a 5 or an 8.
    bool All258() const { return (m_bits >> 10) & 1; }
    // Gen: faces held four times, as JudgeGen counts them.
    int Gens() const { return (m_bits >> 11) & 7; }

  private:
    uint16_t m_bits = 0;
};

// Number of ways to hold at most 14 tiles of one suit with at most four of a face.
inline constexpr int kSuitHoldings = 405350;

// The shape of a sorted list of tiles of one suit, or false when the list lies outside the
// tables (more than 14 tiles, more than four of a face, a code above 26).
bool LookUp(const uint8_t* list, SuitShape* shape);

// Size of the tables in bytes (they are built at the first LookUp).
int TableBytes();

}  // namespace suitshapes
