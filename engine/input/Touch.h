// One finger (or the mouse) on the screen, in design units.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class EventListener;

class Touch {
  public:
    Touch(int id, const Vec2& start) : id_(id), start_(start), previous_(start), location_(start) {}

    int getId() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previous_; }
    const Vec2& getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(const Vec2& location) {
        previous_ = location_;
        location_ = location;
    }

    // The listener that may take this touch although it landed beside what the listener
    // draws: the nearest small target within reach (EventDispatcher). nullptr when the touch
    // landed on something or near nothing.
    void setReachedListener(const EventListener* listener) { reached_ = listener; }
    bool isReachedBy(const EventListener* listener) const {
        return reached_ && reached_ == listener;
    }

  private:
    const EventListener* reached_ = nullptr;
    int id_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

}  // namespace engine
