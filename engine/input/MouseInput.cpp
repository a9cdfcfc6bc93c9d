/*
 * Reduces a mouse to one finger and a back key. The touching_ flag gates the finger: a left press
 * opens the touch, moves count only while it is open, and either a release or a cancel closes it,
 * so a later release does nothing. Back presses bypass that state.
 */
#include "engine/input/MouseInput.h"

#include "engine/input/EventDispatcher.h"

namespace engine {

void MouseTouchAdapter::buttonDown(MouseButton button, const Vec2& location) {
    if (button == MouseButton::Back) {
        EventDispatcher::getInstance()->dispatchKey(KeyCode::Back, true);
        return;
    }
    if (button != MouseButton::Left || touching_) {
        return;
    }
    touching_ = true;
    last_ = location;
    EventDispatcher::getInstance()->dispatchTouch(TouchPhase::Began, kTouchId, location);
}

void MouseTouchAdapter::motion(const Vec2& location) {
    // A mouse moving with no button held is hovering, which a finger cannot do.
    if (!touching_ || location == last_) {
        return;
    }
    // Remembered because cancel() gets no position and reports this one.
    last_ = location;
    EventDispatcher::getInstance()->dispatchTouch(TouchPhase::Moved, kTouchId, location);
}

void MouseTouchAdapter::buttonUp(MouseButton button, const Vec2& location) {
    if (button == MouseButton::Back) {
        EventDispatcher::getInstance()->dispatchKey(KeyCode::Back, false);
        return;
    }
    if (button != MouseButton::Left || !touching_) {
        return;
    }
    // Cleared before dispatching, so a listener that calls cancel() from its callback does not end
    // the touch twice.
    touching_ = false;
    EventDispatcher::getInstance()->dispatchTouch(TouchPhase::Ended, kTouchId, location);
}

void MouseTouchAdapter::cancel() {
    if (!touching_) {
        return;
    }
    touching_ = false;
    EventDispatcher::getInstance()->dispatchTouch(TouchPhase::Cancelled, kTouchId, last_);
}

}  // namespace engine
