/*
 * Keeps a list of running actions for each node and steps the nodes in a fixed order. addAction
 * files an action under its node and starts it, and update then advances it frame by frame. An
 * entry is live while its action's target is still the node it is filed under, so stopping an
 * action is enough to take it out of play. compact erases the dead entries, and during a step that
 * work is left until the step is over.
 */
#include "engine/scene/ActionManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        return;
    }
    if (action->getTarget()) {
        logMessage("an action already running on a node was run again; ignored");
        return;
    }
    auto [it, inserted] = targets_.try_emplace(target);
    Target& entry = it->second;
    if (inserted) {
        order_.push_back(target);
    }
    // A node emptied during a step still has its entry, marked removed; a new action revives it
    // and sets the pause state afresh. Otherwise the existing state wins, so an action added to a
    // paused node waits as well.
    if (inserted || entry.removed) {
        entry.paused = paused;
        entry.removed = false;
    }
    // The frame number makes update skip the action at first: one added by a timer while the count
    // is 5 carries 5, and is stepped once beginFrame has made the count 6.
    entry.actions.push_back({RefPtr<Action>(action), frameNumber_});
    action->startWithTarget(target);
}

void ActionManager::compact(Node* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) {
        return;
    }
    std::erase_if(it->second.actions,
                  [&](const Entry& e) { return e.action->getTarget() != target; });
    if (it->second.actions.empty()) {
        targets_.erase(it);
        std::erase(order_, target);
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action) {
        return;
    }
    Node* target = action->getTarget();
    if (!target || !targets_.count(target)) {
        return;
    }
    action->stop();
    // update holds a reference to the node's entry and walks its list by index, so nothing may be
    // erased while a step is under way.
    if (!updating_) {
        compact(target);
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* action = getActionByTag(tag, target)) {
        removeAction(action);
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) {
        return;
    }
    // Copy: stopping an action may run code that adds actions to this target.
    std::vector<Entry> actions = it->second.actions;
    for (Entry& entry : actions) {
        if (entry.action->getTarget() == target) {
            entry.action->stop();
        }
    }
    if (updating_) {
        targets_[target].removed = true;
    } else {
        compact(target);
    }
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets = order_;
    for (Node* target : targets) {
        removeAllActionsFromTarget(target);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) {
        return nullptr;
    }
    for (const Entry& entry : it->second.actions) {
        if (entry.action->getTag() == tag && entry.action->getTarget() == target) {
            return entry.action;
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) {
        return 0;
    }
    return std::count_if(it->second.actions.begin(), it->second.actions.end(),
                         [&](const Entry& e) { return e.action->getTarget() == target; });
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t count = 0;
    for (const auto& [target, entry] : targets_) {
        count += getNumberOfRunningActionsInTarget(target);
    }
    return count;
}

// update reads the flag once per node, so a pause set by one of the node's own actions lets the
// rest of that node's round finish.
void ActionManager::pauseTarget(Node* target) {
    if (auto it = targets_.find(target); it != targets_.end()) {
        it->second.paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (auto it = targets_.find(target); it != targets_.end()) {
        it->second.paused = false;
    }
}

void ActionManager::update(float dt) {
    updating_ = true;
    std::vector<Node*> targets = order_;
    for (Node* node : targets) {
        // The copied list holds bare pointers, so a node is only looked up here, and a reference
        // to it is taken once its entry proves to be present and not removed.
        auto it = targets_.find(node);
        if (it == targets_.end() || it->second.paused || it->second.removed) {
            continue;
        }
        // Elements of an unordered_map keep their address while others are added, and nothing
        // is erased during the step, so this reference stays valid.
        Target& target = it->second;
        RefPtr<Node> keepNode(node);
        for (size_t i = 0, n = target.actions.size(); i < n && !target.removed; ++i) {
            // A copy, since the step may add actions and so reallocate the vector; its reference
            // also keeps the action alive until the checks below are done.
            Entry entry = target.actions[i];
            Action* action = entry.action;
            if (entry.addedInFrame >= frameNumber_ || action->getTarget() != node) {
                continue;
            }
            action->step(dt);
            if (action->getTarget() == node && action->isDone()) {
                action->stop();
            }
        }
    }
    updating_ = false;
    std::vector<Node*> all = order_;  // includes targets that gained actions during the step
    for (Node* node : all) {
        compact(node);
    }
}

}  // namespace engine
