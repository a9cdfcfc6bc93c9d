#include "rules/Random48.h"

namespace {
constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
constexpr uint64_t kIncrement = 0xB;
constexpr uint64_t kMask48 = (uint64_t{1} << 48) - 1;
}  // namespace

void Random48::Seed(long seedval) {
    m_state = (static_cast<uint64_t>(static_cast<uint32_t>(seedval)) << 16) | 0x330E;
}

long Random48::Next() {
    m_state = (kMultiplier * m_state + kIncrement) & kMask48;
    return static_cast<long>(m_state >> 17);
}
