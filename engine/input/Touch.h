// One finger (or the mouse) on the screen, in design units.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class EventListener;

class Touch {
  public:
    explicit Touch(const Vec2& start) : location_(start) {}

    const Vec2& getLocation() const { return location_; }

    void moveTo(const Vec2& location) { location_ = location; }

    // The listener that may take this touch although it landed beside what the listener
    // draws: the nearest small target within reach (EventDispatcher). nullptr when the touch
    // landed on something or near nothing.
    void setReachedListener(const EventListener* listener) { reached_ = listener; }
    bool isReachedBy(const EventListener* listener) const {
        return reached_ && reached_ == listener;
    }

  private:
    const EventListener* reached_ = nullptr;
    Vec2 location_;
};

}  // namespace engine
