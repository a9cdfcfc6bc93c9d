// What the screens around the table share.
#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Scene;
namespace ui {
class Button;
}
}  // namespace engine

// The screen runs and no scene change is waiting for the next frame: only then do its buttons
// and keys act, so a double tap opens one screen and a repeated back key pops one.
bool AcceptsInput(const engine::Scene* screen);

// The settings panel laid over the screen, unless one is open already.
void OpenSettingsOver(engine::Node* screen);

// A button of atlas pictures centred at `at` on the screen, above its background; a click runs
// `onClick` only while the screen accepts input.
engine::ui::Button* AddScreenButton(engine::Scene* screen, const char* name, const char* normal,
                                    const char* pressed, const engine::Vec2& at,
                                    std::function<void()> onClick);
