/*
 * Keeps one suit's shape lookups from call to call. A changed holding discards what was derived
 * from the old one, and shapes with one more tile are then looked up on demand, one face at a time
 * or all together. The mutable fields are that cache, so const queries write to it. The note of an
 * added tile builds on the held key and lapses when that key changes.
 */
#include "rules/TingParts.h"

#include <bit>

using suitshapes::SuitKey;
using suitshapes::SuitShape;

bool SuitTingPart::FollowChanged(const uint8_t* list) {
    SuitKey key = 0;
    if (!suitshapes::KeyOf(list, &key)) {
        m_key = kNoKey;
        m_addedNoted = m_addedKnown = false;
        return false;
    }
    std::memcpy(m_list, list, sizeof m_list);
    if (key == m_key) {
        return true;
    }
    m_key = key;
    // The walk of the list finds the held shape with less work than ranking the key.
    suitshapes::LookUp(list, &m_held);
    // Four is the only count with the top bit of its three set.
    constexpr SuitKey kFours = 0x4924924;
    m_addable = list[0] < LIST_MAX_TILES ? 0x1FF : 0;
    // Each round clears the lowest set bit. Four copies of face 2 set bit 8, and 8 / 3 gives face
    // 2 back, which is dropped because a fifth copy lies outside the tables.
    for (SuitKey fours = key & kFours; fours != 0; fours &= fours - 1) {
        m_addable = static_cast<uint16_t>(m_addable & ~(1u << (std::countr_zero(fours) / 3)));
    }
    m_facesKnown = 0;
    m_everyFaceKnown = false;
    m_addedNoted = m_addedKnown = false;
    return true;
}

void SuitTingPart::LearnFace(int face) const {
    m_withFace[face] = suitshapes::ShapeOf(m_key + suitshapes::FaceUnit(face));
    m_facesKnown = static_cast<uint16_t>(m_facesKnown | 1 << face);
}

void SuitTingPart::LearnEveryFace() const {
    SuitShape held;
    suitshapes::ShapesAround(m_key, m_list[0], &held, m_withFace);
    m_facesKnown = m_addable;
    m_everyFaceKnown = true;
    m_setsOnly = m_setsAndPair = m_pairsOnly = 0;
    for (int face = 0; face < 9; ++face) {
        if ((m_addable >> face) & 1) {
            const SuitShape with = m_withFace[face];
            m_setsOnly = static_cast<uint16_t>(m_setsOnly | (with.Normal() == 1) << face);
            m_setsAndPair = static_cast<uint16_t>(m_setsAndPair | (with.Normal() == 2) << face);
            m_pairsOnly = static_cast<uint16_t>(m_pairsOnly | with.Pairs() << face);
        }
    }
}

void SuitTingPart::NoteAdded(const uint8_t* list, int face) {
    m_addedNoted = ((m_addable >> face) & 1) != 0;
    m_addedKnown = false;
    m_addedFace = static_cast<uint8_t>(face);
    std::memcpy(m_addedList, list, sizeof m_addedList);
}

bool SuitTingPart::LearnAdded(const uint8_t* list) const {
    if (std::memcmp(list, m_addedList, sizeof m_addedList) != 0) {
        return false;
    }
    // This lookup succeeds because the note stands only for an addable face, and m_key is still
    // the holding before that tile.
    m_addedKnown = WithFace(m_addedFace, &m_added);
    return true;
}
