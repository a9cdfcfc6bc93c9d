/*
 * Turns run seeds and round indexes into well-mixed seeds and dealers, and folds bytes into a
 * running FNV-1a hash.
 */
#include "tools/cli/RoundSeeds.h"

namespace mjcli {

namespace {

uint64_t SplitMix64(uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

}  // namespace

uint64_t RoundSeed(uint64_t runSeed, uint64_t roundIndex) {
    return SplitMix64(SplitMix64(runSeed) ^ roundIndex);
}

uint8_t RoundDealer(uint64_t roundSeed) {
    // The top two bits give 0 to 3; the xor separates this draw from other uses of the seed.
    return static_cast<uint8_t>(SplitMix64(roundSeed ^ 0xd1b54a32d192ed03ULL) >> 62);
}

void Fnv1a::Add(const void* bytes, size_t length) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < length; ++i) {
        m_hash = (m_hash ^ p[i]) * 0x100000001b3ULL;
    }
}

void Fnv1a::AddValue(uint64_t value) {
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i) {
        // Low byte first, so the hash does not depend on the machine's byte order.
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    }
    Add(bytes, sizeof bytes);
}

}  // namespace mjcli
