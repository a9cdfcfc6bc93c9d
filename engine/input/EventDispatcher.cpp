/*
 * Keeps the registered listeners and routes touches and keys to those whose nodes are running.
 * Each new touch or key gets a snapshot of listeners ranked by a walk over the running scene,
 * front-most first. A touch that is claimed on Began is stored in touches_ under its id, and its
 * later phases go straight to the claimants without a new ranking. Callbacks may remove listeners,
 * change the scene or dispatch again, so the delivery loops work on their own copies and ask
 * canHear before each call.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Numbers the listening nodes of the running scene in draw order. For touches, hidden subtrees
// are left out: what cannot be seen cannot be touched.
void numberInDrawOrder(const Node* node, bool skipHidden,
                       std::unordered_map<const Node*, size_t>& listening, size_t& counter) {
    if (skipHidden && !node->isVisible()) {
        return;
    }
    const auto& children = node->getChildren();
    size_t i = 0;
    // Children with negative z are drawn before their parent, so they get lower numbers. With
    // listening children at z -1, 0 and 2, the numbers are 1, then 2 for the node itself, then 3
    // and 4. The split relies on the children being sorted by z.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], skipHidden, listening, counter);
    }
    if (auto it = listening.find(node); it != listening.end()) {
        it->second = ++counter;  // 0 stays "not reached"
    }
    for (; i < children.size(); ++i) {
        numberInDrawOrder(children[i], skipHidden, listening, counter);
    }
}

}  // namespace

EventDispatcher* EventDispatcher::getInstance() {
    // Never deleted, so the `this` captured by the reset hook stays valid for the whole run.
    static EventDispatcher* dispatcher = new EventDispatcher();
    return dispatcher;
}

EventDispatcher::EventDispatcher() {
    Director::getInstance()->addResetHook([this] {
        // Touches in progress are dropped here without a Cancelled callback.
        touches_.clear();
        removeAllEventListeners();
    });
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        logMessage("event listener added without a listener or a node; ignored");
        return;
    }
    if (listener->registered_) {
        logMessage("event listener added twice; ignored");
        return;
    }
    purgeDeadListeners();
    listener->node_ = node;
    listener->registered_ = true;
    // The list holds a reference and keeps registration order, which later decides between
    // listeners on the same node.
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) {
        return;
    }
    // The flag silences the listener at once, even in a delivery under way, which walks its own
    // copy of the list but asks canHear first.
    listener->registered_ = false;
    // The listener may be the one running right now; the delivery snapshot keeps it alive.
    std::erase_if(listeners_, [&](const RefPtr<EventListener>& l) { return l == listener; });
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    // Collected first because removeEventListener erases from listeners_, which would break a loop
    // running over it.
    std::vector<RefPtr<EventListener>> doomed;
    for (const auto& listener : listeners_) {
        if (listener->getNode() == node) {
            doomed.push_back(listener);
        }
    }
    for (const auto& listener : doomed) {
        removeEventListener(listener);
    }
}

void EventDispatcher::removeAllEventListeners() {
    for (const auto& listener : listeners_) {
        // A listener still held elsewhere can be added again only if its flag is cleared.
        listener->registered_ = false;
    }
    listeners_.clear();
}

size_t EventDispatcher::getListenerCount() {
    purgeDeadListeners();
    return listeners_.size();
}

void EventDispatcher::purgeDeadListeners() {
    std::erase_if(listeners_, [](const RefPtr<EventListener>& l) {
        if (l->getNode()) {
            return false;
        }
        l->registered_ = false;
        return true;
    });
}

// Asked both when candidates are gathered and again before each callback, since an earlier
// callback may have removed or disabled the listener or taken its node off the scene.
bool EventDispatcher::canHear(EventListener* listener) {
    Node* node = listener->getNode();
    return listener->registered_ && listener->enabled_ && node && node->isRunning();
}

// Gathers the listeners of type L that can hear, numbers their nodes by draw order and sorts them
// front to back. A node the walk does not reach keeps 0 and its listeners are left out: it is
// outside the running scene or, for touches, in a hidden subtree.
template <class L>
std::vector<RefPtr<L>> EventDispatcher::listenersInOrder(bool forTouch) {
    purgeDeadListeners();
    std::vector<RefPtr<L>> result;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) {
        return result;
    }
    std::vector<L*> candidates;
    std::unordered_map<const Node*, size_t> order;
    for (const auto& listener : listeners_) {
        auto* typed = dynamic_cast<L*>(listener.get());
        if (typed && canHear(typed)) {
            candidates.push_back(typed);
            order.emplace(typed->getNode(), 0);
        }
    }
    if (candidates.empty()) {
        return result;
    }
    size_t counter = 0;
    numberInDrawOrder(scene, forTouch, order, counter);
    struct Ranked {
        size_t nodeOrder;
        size_t registration;
        L* listener;
    };
    std::vector<Ranked> ranked;
    for (size_t i = 0; i < candidates.size(); ++i) {
        size_t nodeOrder = order[candidates[i]->getNode()];
        if (nodeOrder != 0) {
            ranked.push_back({nodeOrder, i, candidates[i]});
        }
    }
    // Listeners A, B and C, registered in that order on nodes numbered 1, 3 and 3, come out as B,
    // C, A.
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.nodeOrder != b.nodeOrder) {
            return a.nodeOrder > b.nodeOrder;  // drawn last hears first
        }
        return a.registration < b.registration;
    });
    for (const Ranked& r : ranked) {
        result.emplace_back(r.listener);
    }
    return result;
}

// Front to back: a touch on a target (distance 0) is that target's, and whatever lies behind a
// listener that cannot tell where it takes touches (a panel taking all) is out of reach. Among
// the targets within reach the nearest wins, so the widened margins of two neighbours never
// take a touch that lands nearer the other; on a tie the front-most.
EventDispatcher::Reach EventDispatcher::nearestTarget(
    const std::vector<RefPtr<EventListenerTouchOneByOne>>& ordered, const Vec2& location) {
    Reach best;
    for (const auto& listener : ordered) {
        if (!canHear(listener) || !listener->onTouchBegan) {
            continue;
        }
        // Ends the search but keeps any target already found in front of this listener.
        if (!listener->touchDistance) {
            break;
        }
        const float distance = listener->touchDistance(location);
        if (distance < 0) {
            continue;
        }
        // Distances of 8, -1, 5 and 5 from front to back choose the third listener: the negative
        // one is out of reach, and the strict comparison keeps the earlier 5.
        if (!best.listener || distance < best.distance) {
            best = {listener.get(), distance};
        }
        if (distance == 0) {
            break;
        }
    }
    return best;
}

// Makes the same choice as a Began touch but calls no touch callbacks. The pointer carries no
// reference of its own.
EventListenerTouchOneByOne* EventDispatcher::touchTargetAt(const Vec2& location) {
    return nearestTarget(listenersInOrder<EventListenerTouchOneByOne>(true), location).listener;
}

bool EventDispatcher::deliverBegan(int touchId, const Vec2& location) {
    // An id that begins again while still in progress first cancels the old touch, so its
    // claimants are not left waiting for an end.
    if (auto old = touches_.find(touchId); old != touches_.end()) {
        ActiveTouch stale = std::move(old->second);
        touches_.erase(old);
        deliverToClaimants(TouchPhase::Cancelled, std::move(stale));
    }
    // Joins the touches in progress only once claimed, so nothing a listener does meanwhile
    // (cancelling all touches, say) can pull it away during its own delivery.
    auto touch = std::make_shared<Touch>(location);
    EventTouch event(TouchPhase::Began, touch.get());
    const auto ordered = listenersInOrder<EventListenerTouchOneByOne>(true);
    // Above 0 the touch landed beside the target, within its margin, so the touch carries the
    // chosen listener for the callbacks to see.
    if (const Reach reach = nearestTarget(ordered, location); reach.distance > 0) {
        touch->setReachedListener(reach.listener);
    }
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimants;
    for (const auto& listener : ordered) {
        if (!canHear(listener) || !listener->onTouchBegan) {
            continue;
        }
        auto began = listener->onTouchBegan;  // the listener may replace its callbacks
        // The callback may remove its own node from the scene; this reference keeps the node alive
        // until the call is over.
        RefPtr<Node> keepNode(listener->getNode());
        if (began(touch.get(), &event)) {
            // Several listeners can claim one touch: if the front one claims without swallowing
            // and the next claims and swallows, both get the later phases and those behind hear
            // nothing.
            claimants.push_back(listener);
            if (listener->isSwallowTouches()) {
                break;
            }
        }
        if (event.isStopped()) {
            break;
        }
    }
    if (claimants.empty()) {
        return false;
    }
    touches_[touchId] = {std::move(touch), std::move(claimants)};
    return true;
}

bool EventDispatcher::dispatchTouch(TouchPhase phase, int touchId, const Vec2& location) {
    if (phase == TouchPhase::Began) {
        return deliverBegan(touchId, location);
    }
    auto it = touches_.find(touchId);
    if (it == touches_.end()) {
        return false;
    }
    // A copy, because a callback may change touches_ and invalidate the iterator. The Touch itself
    // is shared, so moving it below also updates the stored entry.
    ActiveTouch active = it->second;
    if (phase != TouchPhase::Moved) {
        touches_.erase(it);  // ended before anyone hears of it: a nested dispatch sees it gone
    }
    active.touch->moveTo(location);
    return deliverToClaimants(phase, std::move(active));
}

// Returns true once a claimant can hear, even if it has no callback for this phase. Claimants
// removed or disabled since Began are passed over, without an Ended or Cancelled.
bool EventDispatcher::deliverToClaimants(TouchPhase phase, ActiveTouch active) {
    EventTouch event(phase, active.touch.get());
    bool delivered = false;
    for (const auto& listener : active.claimants) {
        if (!canHear(listener)) {
            continue;
        }
        auto callback = phase == TouchPhase::Moved   ? listener->onTouchMoved
                        : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                     : listener->onTouchCancelled;
        delivered = true;
        if (callback) {
            RefPtr<Node> keepNode(listener->getNode());
            callback(active.touch.get(), &event);
        }
        if (event.isStopped()) {
            break;
        }
    }
    return delivered;
}

void EventDispatcher::cancelAllTouches() {
    std::map<int, ActiveTouch> touches;
    // Emptying touches_ first means a touch begun by a Cancelled callback is stored afresh and not
    // cancelled by this loop.
    touches.swap(touches_);
    for (auto& [id, active] : touches) {
        deliverToClaimants(TouchPhase::Cancelled, std::move(active));
    }
}

bool EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    EventKeyboard event(key, pressed);
    bool delivered = false;
    // Keys reach listeners on hidden nodes too, and nothing is claimed: a release is ranked anew
    // and may go to other listeners than its press. Delivery runs on until a callback stops the
    // event.
    for (const auto& listener : listenersInOrder<EventListenerKeyboard>(false)) {
        if (!canHear(listener)) {
            continue;
        }
        auto callback = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        delivered = true;
        if (callback) {
            RefPtr<Node> keepNode(listener->getNode());
            callback(key, &event);
        }
        if (event.isStopped()) {
            break;
        }
    }
    return delivered;
}

}  // namespace engine
