/*
 * Sets the generator's state, so equal seeds give equal number sequences.
 */
#include "rules/Random48.h"

void Random48::Seed(long seedval) {
    m_state = (static_cast<uint64_t>(static_cast<uint32_t>(seedval)) << 16) | 0x330E;
}
