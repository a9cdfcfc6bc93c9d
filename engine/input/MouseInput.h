// Desktop input as the game expects it from a phone: the left mouse button is the one finger,
// the mouse's Back button is the platform back key.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

enum class MouseButton { Left, Middle, Right, Back, Forward, Other };

class MouseTouchAdapter {
  public:
    // The touch id the mouse uses.
    static constexpr int kTouchId = 0;

    // Positions are in design units (Director::convertFrameToDesign).
    void buttonDown(MouseButton button, const Vec2& location);
    void motion(const Vec2& location);
    void buttonUp(MouseButton button, const Vec2& location);
    // The window lost the mouse (focus gone): the touch in progress is cancelled.
    void cancel();

  private:
    bool touching_ = false;
    Vec2 last_;
};

}  // namespace engine
