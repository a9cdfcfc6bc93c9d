// The drawing module plugs in here, so the scene can draw without depending on it. Until a
// painter is installed (headless runs without screenshots), filled rectangles draw nothing.
#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Renderer;

// Fills the rectangle (0, 0, size) of a node's space, mapped to the screen by `world`.
using SolidRectPainter = void (*)(Renderer* renderer, const AffineTransform& world,
                                  const Size& size, const Color4B& color);

void setSolidRectPainter(SolidRectPainter painter);
SolidRectPainter getSolidRectPainter();

}  // namespace engine
