// What a chair's ting list is made from, kept between builds. Each suit's part holds the
// suit's shape as held and as it would be with one more tile of each face; a ting list
// combines the three parts, and a suit whose holding did not change since the last build
// keeps its part. Hand judgement reads the parts too: a suit as the part holds it, or with
// the one tile a draw or a claim added, needs no lookup.
#pragma once

#include <cstdint>
#include <cstring>

#include "rules/GameRecords.h"
#include "rules/SuitShapes.h"

class SuitTingPart {
  public:
    // Brings the part up to the suit's list: nothing to do when the holding is the same as at
    // the last call, one lookup otherwise. False when the list lies outside the tables.
    bool Follow(const uint8_t* list) { return Holds(list) || FollowChanged(list); }
    // The shape of the holding with one more tile of the face, or false when that holding
    // lies outside the tables (a fifth copy, a fifteenth tile; *shape is then left as it is).
    // Looked up the first time a face is asked about after the holding changed.
    bool WithFace(int face, suitshapes::SuitShape* shape) const {
        if (((m_addable >> face) & 1) == 0) {
            return false;
        }
        if (((m_facesKnown >> face) & 1) == 0) {
            LearnFace(face);
        }
        *shape = m_withFace[face];
        return true;
    }
    // Whether the list is byte for byte the one of the last Follow (then it holds Held()).
    bool Holds(const uint8_t* list) const {
        return m_key != kNoKey && std::memcmp(list, m_list, sizeof m_list) == 0;
    }
    suitshapes::SuitShape Held() const { return m_held; }
    // Notes that the list, which Holds() before, took one more tile of the face: until the
    // next note or the next change of the holding, HoldsAdded is true of a list byte for byte
    // the same, whose shape is then Added() (looked up at the first such answer).
    void NoteAdded(const uint8_t* list, int face);
    bool HoldsAdded(const uint8_t* list) const {
        return m_addedKnown ? std::memcmp(list, m_addedList, sizeof m_addedList) == 0
                            : m_addedNoted && LearnAdded(list);
    }
    suitshapes::SuitShape Added() const { return m_added; }
    uint16_t AddableFaces() const { return m_addable; }
    // Copies of the face in the holding of the last Follow.
    int Copies(int face) const { return suitshapes::CountOf(m_key, face); }
    // Faces whose extra tile may complete a hand in which the other two suits leave
    // `setsNeeded` (1: sets only, 2: sets and the pair, 0: no decomposition) to this one,
    // or in which they are pairs only (`pairsElsewhere`). Only faces within the tables.
    uint16_t FacesThatMayComplete(int setsNeeded, bool pairsElsewhere) const {
        // Sets only come in threes and sets with the pair leave two over: a holding one tile
        // short of neither tile count can give the sets asked for with no face.
        const int tilesAfter = m_list[0] + 1;
        const bool setsFit =
            (setsNeeded == 1 && tilesAfter % 3 == 0) || (setsNeeded == 2 && tilesAfter % 3 == 2);
        if (!setsFit && !pairsElsewhere) {
            return 0;
        }
        if (!m_everyFaceKnown) {
            LearnEveryFace();
        }
        const uint16_t sets = setsNeeded == 1 ? m_setsOnly : setsNeeded == 2 ? m_setsAndPair : 0;
        return static_cast<uint16_t>(sets | (pairsElsewhere ? m_pairsOnly : 0));
    }

  private:
    // Follow of a list that is not the one followed last.
    bool FollowChanged(const uint8_t* list);
    // Looks up every face not yet asked about and sorts the faces by what they make.
    void LearnEveryFace() const;
    void LearnFace(int face) const;
    // HoldsAdded of a noted list whose shape is not looked up yet: looks it up on a match.
    bool LearnAdded(const uint8_t* list) const;

    static constexpr suitshapes::SuitKey kNoKey = ~suitshapes::SuitKey{0};
    suitshapes::SuitKey m_key = kNoKey;
    uint8_t m_list[LIST_SIZE] = {};
    suitshapes::SuitShape m_held;
    uint16_t m_addable = 0;  // bit per face whose extra tile stays within the tables
    // Most holdings are followed without any of their faces asked about (the other suits
    // leave nothing for this one to complete, no tile is drawn before the next change), so
    // the shapes with one more tile are looked up when first asked for.
    mutable suitshapes::SuitShape m_withFace[9];
    mutable uint16_t m_facesKnown = 0;  // bit per face whose m_withFace entry is looked up
    mutable bool m_everyFaceKnown = false;
    // Bits per face within the tables: the suit with the extra tile is sets only, sets and
    // a pair, pairs only (once m_everyFaceKnown).
    mutable uint16_t m_setsOnly = 0;
    mutable uint16_t m_setsAndPair = 0;
    mutable uint16_t m_pairsOnly = 0;
    // The list of the last NoteAdded and the face it took (while the note stands), and once
    // asked for, its shape.
    bool m_addedNoted = false;
    uint8_t m_addedFace = 0;
    uint8_t m_addedList[LIST_SIZE] = {};
    mutable bool m_addedKnown = false;
    mutable suitshapes::SuitShape m_added;
};

// What hand judgement asks of the laid-down melds.
struct MeldOutline {
    uint8_t suits = 0;  // bit per suit of a meld
    // The SuitShape bits that still can hold for the whole hand with these melds: kPairs
    // without melds, kTriplets without sequences, kYaoJiu as MeldsAreYaoJiu, kAll258 as
    // MeldsAre258; the other bits are set.
    uint16_t allows = 0xFFFF;
};
