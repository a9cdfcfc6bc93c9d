// The engine's random generator. One shared instance serves the game (coins and genders of the
// computer players, the quick start); it is seeded once per run, from --seed or the clock.
#pragma once

#include <cstdint>

namespace engine {

class Random {
  public:
    explicit Random(uint64_t seed = 0) { setSeed(seed); }

    void setSeed(uint64_t seed);
    uint64_t nextU64();
    // Uniform in [low, high], both ends included; low > high gives low.
    int32_t nextInt(int32_t low, int32_t high);
    // Uniform in [0, 1).
    double nextDouble();

  private:
    uint64_t state_[2] = {};
};

Random& sharedRandom();

// A uniform draw in [low, high] from the shared generator.
inline int32_t randomInt(int32_t low, int32_t high) {
    return sharedRandom().nextInt(low, high);
}

}  // namespace engine
