// The two ways a mission counter of the player record moves. A daily counter holds -1 once
// its reward was claimed and then stays there (advance); a growth counter always counts.
// Both stop at the int32 limit.
#pragma once

#include <cstdint>

#include "base/SaturatingAdd.h"

inline void advanceDailyCounter(int32_t& counter) {
    if (counter >= 0) {
        counter = SaturatingAdd(counter, 1);
    }
}

inline void countGrowthCounter(int32_t& counter) {
    counter = SaturatingAdd(counter, 1);
}
