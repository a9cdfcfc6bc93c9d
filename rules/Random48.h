// The C library's 48-bit linear congruential generator (srand48 / lrand48), with its state
// kept per object so that several engines can run side by side on several threads and give
// the same numbers as the library would for the same seed.
#pragma once

#include <cstdint>

class Random48 {
  public:
    // Same as srand48(seedval): the low 32 bits of the seed become the high bits of the state.
    void Seed(long seedval);
    // Same as lrand48(): a non-negative number below 2^31. Inline: the wash draws 800 of them.
    long Next() {
        m_state = (kMultiplier * m_state + kIncrement) & kMask48;
        return static_cast<long>(m_state >> 17);
    }
    // The next two numbers, as two calls of Next() give them. Both states are one multiplication
    // away from the current one (the second by the step applied twice, worked out below), so the
    // chain of dependent multiplications is half as long.
    void NextTwo(uint32_t& first, uint32_t& second) {
        const uint64_t middle = (kMultiplier * m_state + kIncrement) & kMask48;
        m_state = (kMultiplier2 * m_state + kIncrement2) & kMask48;
        first = static_cast<uint32_t>(middle >> 17);
        second = static_cast<uint32_t>(m_state >> 17);
    }

  private:
    static constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
    static constexpr uint64_t kIncrement = 0xB;
    static constexpr uint64_t kMask48 = (uint64_t{1} << 48) - 1;
    // a(a s + c) + c = a^2 s + (a c + c), modulo 2^48 like every step.
    static constexpr uint64_t kMultiplier2 = (kMultiplier * kMultiplier) & kMask48;
    static constexpr uint64_t kIncrement2 = (kMultiplier * kIncrement + kIncrement) & kMask48;

    uint64_t m_state = 0x1234ABCD330EULL;  // the library's state before any srand48 call
};
