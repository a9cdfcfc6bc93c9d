// A text button on the blue (or green) capsule of the shipped art, stretched to a size: the
// table's own small controls (the replay bar, the guide's 继续 / 跳过 / 退出教学).
#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace engine::ui {
class Button;
}

enum class CapsuleColour { Blue, Green };

// Null when the picture is missing.
engine::ui::Button* makeCapsuleButton(const char* name, const char* caption,
                                      const engine::Size& size, float captionSize,
                                      std::function<void()> action,
                                      CapsuleColour colour = CapsuleColour::Blue);
