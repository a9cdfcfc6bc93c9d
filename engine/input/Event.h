// What a listener receives. stopPropagation() keeps the event from any listener further back.
#pragma once

#include "engine/input/KeyCode.h"

namespace engine {

class Touch;

class Event {
  public:
    enum class Type { Touch, Keyboard };

    explicit Event(Type type) : type_(type) {}
    Type getType() const { return type_; }
    // One-way: nothing clears the flag. The dispatcher passes a single event object along a
    // delivery and checks it after each listener, and a new phase of the same touch gets a fresh
    // event.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

  private:
    Type type_;
    bool stopped_ = false;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Borrows its touch. The dispatcher owns the Touch and keeps the event on its stack, so a listener
// must not hold on to either pointer after its callback returns.
class EventTouch : public Event {
  public:
    EventTouch(TouchPhase phase, Touch* touch) : Event(Type::Touch), phase_(phase), touch_(touch) {}
    TouchPhase getPhase() const { return phase_; }
    Touch* getTouch() const { return touch_; }

  private:
    TouchPhase phase_;
    Touch* touch_;
};

class EventKeyboard : public Event {
  public:
    EventKeyboard(KeyCode key, bool pressed)
        : Event(Type::Keyboard), key_(key), pressed_(pressed) {}
    KeyCode getKeyCode() const { return key_; }
    bool isPressed() const { return pressed_; }

  private:
    KeyCode key_;
    bool pressed_;
};

}  // namespace engine
