// Runs the actions of every node. Owned by the director; nodes reach it through runAction().
//
// Like timers, actions may stop anything (themselves included) or remove their own node while
// they run: targets and actions are held for the duration of a step, and an action started during
// a frame takes its first step on the next one.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

class Action;
class Node;

class ActionManager {
  public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // `paused` applies when the target has no actions yet.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Called by the director as a frame begins; actions added from here on wait for the next.
    void beginFrame() { ++frameNumber_; }
    void update(float dt);

  private:
    struct Entry {
        RefPtr<Action> action;
        uint64_t addedInFrame = 0;
    };
    struct Target {
        std::vector<Entry> actions;
        bool paused = false;
        // Its node was freed while actions were being stepped; dropped after the step.
        bool removed = false;
    };

    void compact(Node* target);

    std::unordered_map<const Node*, Target> targets_;
    // Targets in order of their first action, so every run steps them alike.
    std::vector<Node*> order_;
    uint64_t frameNumber_ = 0;
    bool updating_ = false;
};

}  // namespace engine
