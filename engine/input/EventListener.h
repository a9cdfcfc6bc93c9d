// Listeners bound to a node. A listener hears events only while its node is in the running
// scene; touches also need the node and all its ancestors visible. It never keeps its node
// alive and is gone once the node is freed.
#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/WeakPtr.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Node;
class Touch;

class EventListener : public Ref {
  public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The node the listener is bound to, or nullptr when it has none (yet) or it was freed.
    Node* getNode() const { return node_.get(); }

  protected:
    EventListener() = default;

  private:
    friend class EventDispatcher;
    WeakPtr<Node> node_;
    bool registered_ = false;
    bool enabled_ = true;
};

// One touch at a time per listener: a listener that returns true from onTouchBegan claims the
// touch and then receives its moves and its end. With swallowing on, a claimed touch reaches no
// listener further back.
class EventListenerTouchOneByOne : public EventListener {
  public:
    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // Optional: how far a point (in the running scene's units) lies from what the listener
    // takes touches on: 0 on it, a positive distance within its reach (the margin that makes
    // a small button big enough for a finger), negative out of reach. A listener without it
    // may claim a touch anywhere, so nothing behind it is reached beside its target.
    std::function<float(const Vec2&)> touchDistance;

  private:
    bool swallow_ = false;
};

class EventListenerKeyboard : public EventListener {
  public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

}  // namespace engine
