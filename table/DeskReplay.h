// What a desk that replays a kept round knows besides its table: the round, how far it has
// come, and how the player runs it.
#pragma once

#include <cstddef>

#include "rules/RoundHistory.h"

class Node_ReplayBar;

struct DeskReplay {
    // Seconds between two steps while playing, at the normal and the fast speed.
    static constexpr float kStepSeconds = 1.0f;
    static constexpr float kFastStepSeconds = 0.35f;

    KeptRound round;
    size_t step = 0;  // commands sent so far
    bool playing = false;
    bool fast = false;
    bool replacing = false;  // a desk at another step takes this one's place next frame
    bool leaving = false;
    Node_ReplayBar* bar = nullptr;
};
