// The guide's pointing hand: a gloved hand with the index finger pointing down, its tip at the
// middle of the picture's bottom edge. The shipped art has no such picture, so it is painted
// here, once per run, into the sprite-frame cache.
#pragma once

namespace engine {
class Sprite;
}

// A sprite anchored at the fingertip; null when it cannot be painted.
engine::Sprite* makeGuideHand();
