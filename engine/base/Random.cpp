/*
 * Generates repeatable pseudo-random numbers: setSeed() fills two words of state, and the integer
 * and real draws are both derived from nextU64().
 */
#include "engine/base/Random.h"

namespace engine {
namespace {

// splitmix64: spreads any seed, including 0, into a well-mixed generator state.
uint64_t splitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::setSeed(uint64_t seed) {
    // splitMix advances its argument, so the second call yields a different word from the same
    // seed.
    state_[0] = splitMix(seed);
    state_[1] = splitMix(seed);
}

// xoroshiro128+
uint64_t Random::nextU64() {
    uint64_t s0 = state_[0];
    uint64_t s1 = state_[1];
    uint64_t result = s0 + s1;
    s1 ^= s0;
    state_[0] = rotl(s0, 24) ^ s1 ^ (s1 << 16);
    state_[1] = rotl(s1, 37);
    return result;
}

int32_t Random::nextInt(int32_t low, int32_t high) {
    if (low >= high) {
        return low;
    }
    // Computed in 64 bits because the full int32_t range has 2^32 values, one more than 32 bits
    // can hold.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
    // Rejection keeps every value equally likely whatever the span.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    // limit is a multiple of span. In a 0..255 generator with span 6 it would be 252, and draws
    // from 252 up would be repeated.
    do {
        draw = nextU64();
    } while (draw >= limit);
    return static_cast<int32_t>(low + static_cast<int64_t>(draw % span));
}

double Random::nextDouble() {
    // The top 53 bits fill a double's precision exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(nextU64() >> 11) * 0x1.0p-53;
}

Random& sharedRandom() {
    static Random generator;
    return generator;
}

}  // namespace engine
