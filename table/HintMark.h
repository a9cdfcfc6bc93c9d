// The discard hint's mark, the same over a tile of the hand and over a button of the action
// menu: a small gold arrow pointing down, drawn larger than its picture so it reads over a
// raised tile.
#pragma once

namespace engine {
class Sprite;
}

// A hidden arrow anchored at its bottom middle; null when the picture is missing.
engine::Sprite* makeHintMark();
