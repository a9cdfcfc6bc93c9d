#include "rules/TingParts.h"

using suitshapes::SuitKey;
using suitshapes::SuitShape;

bool SuitTingPart::Follow(const uint8_t* list) {
    if (Holds(list)) {
        return true;
    }
    SuitKey key = 0;
    if (!suitshapes::KeyOf(list, &key)) {
        m_key = kNoKey;
        return false;
    }
    std::memcpy(m_list, list, sizeof m_list);
    if (key == m_key) {
        return true;
    }
    m_key = key;
    m_addable = suitshapes::ShapesAround(key, list[0], &m_held, m_withFace);
    m_setsOnly = m_setsAndPair = m_pairsOnly = 0;
    for (int face = 0; face < 9; ++face) {
        if ((m_addable >> face) & 1) {
            const SuitShape with = m_withFace[face];
            m_setsOnly = static_cast<uint16_t>(m_setsOnly | (with.Normal() == 1) << face);
            m_setsAndPair = static_cast<uint16_t>(m_setsAndPair | (with.Normal() == 2) << face);
            m_pairsOnly = static_cast<uint16_t>(m_pairsOnly | with.Pairs() << face);
        }
    }
    return true;
}

void SuitTingPart::NoteAdded(const uint8_t* list, int face) {
    m_addedKnown = WithFace(face, &m_added);
    std::memcpy(m_addedList, list, sizeof m_addedList);
}
