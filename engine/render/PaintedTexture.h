// A picture drawn by code rather than loaded: every pixel is asked of a function. For the few
// marks the shipped art has no picture for.
#pragma once

#include <functional>

#include "engine/base/Color.h"

namespace engine {

class Texture;

// The colour of the pixel whose centre is (x, y), measured from the top-left corner.
using PixelPaint = std::function<Color4B(float x, float y)>;

// A width x height texture painted pixel by pixel; nullptr when it cannot be made.
Texture* paintTexture(int width, int height, const PixelPaint& paint);

}  // namespace engine
