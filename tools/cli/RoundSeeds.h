// Seeds and signatures of simulated rounds. Round i of a run seeded S gets its own seed from
// (S, i) alone, so a run's results do not depend on how rounds are spread over threads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/RoundLog.h"  // Hex64, ParseHex64

namespace mjcli {

uint64_t RoundSeed(uint64_t runSeed, uint64_t roundIndex);

// Dealer (0-3) of a round, drawn from its seed independently of the engine's wash.
uint8_t RoundDealer(uint64_t roundSeed);

// 64-bit FNV-1a, fed incrementally.
class Fnv1a {
  public:
    void Add(const void* bytes, size_t length);
    void AddValue(uint64_t value);
    uint64_t Value() const { return m_hash; }

  private:
    uint64_t m_hash = 0xcbf29ce484222325ULL;
};

}  // namespace mjcli
