// Delivers touches and keys to the listeners of the running scene, front-most first: the node
// drawn last hears first (listeners on one node in the order they were added).
//
// Listeners may add or remove listeners and nodes while an event is delivered: the delivery
// works on a snapshot, skips listeners removed meanwhile, and listeners added meanwhile hear
// only the next event. A listener's node is kept alive while its callback runs, so a button
// may close the panel it sits on.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Event.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

class EventDispatcher {
  public:
    static EventDispatcher* getInstance();

    // Binds the listener to the node (retaining the listener, not the node).
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();
    // Listeners whose node is still alive.
    size_t getListenerCount();

    // Touch input in design units. Returns whether a listener claimed (began) or received
    // (other phases) the touch. A second began for a live id cancels the first.
    bool dispatchTouch(TouchPhase phase, int touchId, const Vec2& location);
    // Returns whether a listener received the key.
    bool dispatchKey(KeyCode key, bool pressed);
    // Ends every touch in progress with a cancel (the window lost focus, the scene changed).
    void cancelAllTouches();
    // The listener a touch beginning there would land on, as far as the listeners tell it
    // (touchDistance): the one drawn at that point, else the nearest whose reach holds it;
    // nullptr when none does or a listener that does not tell stands in front.
    EventListenerTouchOneByOne* touchTargetAt(const Vec2& location);

  private:
    EventDispatcher();
    void purgeDeadListeners();
    // Live listeners of type L in delivery order.
    template <class L>
    std::vector<RefPtr<L>> listenersInOrder(bool forTouch);
    static bool canHear(EventListener* listener);

    struct ActiveTouch {
        std::shared_ptr<Touch> touch;
        std::vector<RefPtr<EventListenerTouchOneByOne>> claimants;
    };
    // By value: a listener may end or cancel touches while it is being told.
    static bool deliverToClaimants(TouchPhase phase, ActiveTouch active);
    bool deliverBegan(int touchId, const Vec2& location);
    struct Reach {
        EventListenerTouchOneByOne* listener = nullptr;
        float distance = 0;
    };
    static Reach nearestTarget(const std::vector<RefPtr<EventListenerTouchOneByOne>>& ordered,
                               const Vec2& location);

    std::vector<RefPtr<EventListener>> listeners_;
    std::map<int, ActiveTouch> touches_;
};

}  // namespace engine
