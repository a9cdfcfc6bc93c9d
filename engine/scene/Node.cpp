/*
 * Keeps a tree of retained children, and turns it into draw calls, transforms and enter or exit
 * events. Adding a child to a running node enters it at once, and removing a running one exits it
 * before it is unlinked. Timers and actions live in the Director's scheduler and action manager,
 * keyed by the node, and its paused flag decides whether new ones start frozen. Children are
 * sorted only when order matters. Walks that may call game code go over retained copies of the
 * child list, so callbacks can change the tree.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Shared by all parents. Re-adding a node takes a fresh number, so it lands in front of siblings
// with equal z.
uint64_t g_nextArrival = 1;

Scheduler& scheduler() {
    return *Director::getInstance()->getScheduler();
}
ActionManager& actions() {
    return *Director::getInstance()->getActionManager();
}

// Scales one 0-255 channel by another, rounding down: 128 and 128 give 16384 / 255 = 64. 255
// leaves the other value unchanged, and the product is computed as int, so it cannot overflow.
uint8_t multiplyChannel(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(a * b / 255);
}

}  // namespace

// Parent links are cleared before release because a child held elsewhere outlives this node and
// must not point back to it.
Node::~Node() {
    // A node may be freed without a cleanup (removed with cleanup false, then released).
    scheduler().unscheduleAllForTarget(this);
    actions().removeAllActionsFromTarget(this);
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

// --- geometry and colour ---

void Node::setLocalZOrder(int z) {
    if (z == localZOrder_) {
        return;
    }
    localZOrder_ = z;
    if (parent_) {
        parent_->childrenSorted_ = false;
    }
}

// Recurses upwards until a parent does not cascade. Opacity 128 under a cascading root of 128
// gives 64, but stays 128 if that root does not cascade. This must agree with what visit computes
// on the way down.
uint8_t Node::getDisplayedOpacity() const {
    if (parent_ && parent_->cascadeOpacity_) {
        return multiplyChannel(opacity_, parent_->getDisplayedOpacity());
    }
    return opacity_;
}

Color3B Node::getDisplayedColor() const {
    if (parent_ && parent_->cascadeColor_) {
        Color3B p = parent_->getDisplayedColor();
        return {multiplyChannel(color_.r, p.r), multiplyChannel(color_.g, p.g),
                multiplyChannel(color_.b, p.b)};
    }
    return color_;
}

// Whatever does not cascade keeps the DrawState default; for opacity that is 255, which multiplies
// as no change.
DrawState Node::stateForChildren(const DrawState& displayed) const {
    DrawState state;
    if (cascadeOpacity_) {
        state.opacity = displayed.opacity;
    }
    if (cascadeColor_) {
        state.color = displayed.color;
    }
    return state;
}

// --- tree ---

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    insertChild(child, localZOrder);
}

// The tag is set before insertion so that the child's onEnter already sees it.
void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) {
        child->tag_ = tag;
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) {
        child->name_ = name;
    }
    insertChild(child, localZOrder);
}

// Every addChild overload ends here. A refused child is neither retained nor linked.
void Node::insertChild(Node* child, int localZOrder) {
    if (!child) {
        logMessage("addChild with no child; ignored");
        return;
    }
    if (child->parent_) {
        logMessage("addChild of a node that already has a parent; ignored");
        return;
    }
    // Starts at this node itself, so adding a node to itself is refused as well. A cycle would
    // make the upward walks endless.
    for (const Node* n = this; n; n = n->parent_) {
        if (n == child) {
            logMessage("addChild would make a node its own ancestor; ignored");
            return;
        }
    }
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = g_nextArrival++;
    children_.push_back(child);
    childrenSorted_ = false;
    // Comes last, so onEnter finds the child linked and retained.
    if (running_) {
        child->onEnter();
    }
}

void Node::sortChildren() const {
    if (childrenSorted_) {
        return;
    }
    // Arrival numbers differ between siblings, so the order is total and std::sort need not be
    // stable. With z 0, 0, -1 arriving as 1, 2, 3 the result is 3, 1, 2.
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZOrder_ != b->localZOrder_) {
            return a->localZOrder_ < b->localZOrder_;
        }
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenSorted_ = true;
}

// Returns the live list, not a copy: adding or removing children while iterating over it
// invalidates the iterators.
const std::vector<Node*>& Node::getChildren() const {
    sortChildren();
    return children_;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : getChildren()) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(std::string_view name) const {
    for (Node* child : getChildren()) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_) {
        root = root->parent_;
    }
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// May free this node, so a caller without its own reference must not touch it afterwards.
void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) {
        parent_->removeChild(this, cleanup);
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->parent_ == this) {
        detachChild(child, cleanup);
    }
}

// The child stays linked during onExit and cleanup, so both can still reach the parent and the
// scene. The final release balances the retain in insertChild.
void Node::detachChild(Node* child, bool cleanup) {
    // Held until the end: onExit and cleanup run on a live node even if this was the last
    // reference.
    RefPtr<Node> keep(child);
    if (child->running_) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // onExit may have removed the child already.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) {
        return;
    }
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

// Going through removeChild lets overrides see each removal, and skips children that an earlier
// child's callback has already taken out.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (Node* child : children) {
        removeChild(child, cleanup);
    }
}

// --- life ---

void Node::onEnter() {
    // Set before the children are visited: a child added by one of their callbacks is missing from
    // the copy, but insertChild enters it. The running check below prevents a second onEnter.
    running_ = true;
    resume();
    sortChildren();
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (Node* child : children) {
        // A sibling's onEnter may have removed this child in the meantime.
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
}

void Node::onExit() {
    pause();
    // Cleared before the children exit, so a child added meanwhile is not entered.
    running_ = false;
    sortChildren();
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (Node* child : children) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

// Leaves the tree and the running flags as they are.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (Node* child : children) {
        child->cleanup();
    }
}

// --- transforms ---

AffineTransform Node::getNodeToParentTransform() const {
    // The rightmost factor applies first: anchor to origin, scale, rotate, then move to the
    // position. With size 100 x 50, anchor (0.5, 0.5), scale 2 and position (200, 100), the corner
    // (0, 0) goes to (-50, -25), (-100, -50) and finally (100, 50).
    AffineTransform t = AffineTransform::translation(position_.x, position_.y);
    if (rotation_ != 0) {
        t = t * AffineTransform::rotationClockwise(rotation_);
    }
    t = t * AffineTransform::scale(scaleX_, scaleY_);
    Vec2 anchor = getAnchorPointInPoints();
    return t * AffineTransform::translation(-anchor.x, -anchor.y);
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) {
        t = p->getNodeToParentTransform() * t;
    }
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

// Adds the anchor offset before transforming, mirroring convertToNodeSpaceAR, which subtracts it
// afterwards.
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(Vec2(), contentSize_));
}

// --- drawing ---

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform,
                 const DrawState& parentState) {
    // Returning here hides the whole subtree, since children are reached only through their
    // parent's visit.
    if (!visible_) {
        return;
    }
    AffineTransform world = parentTransform * getNodeToParentTransform();
    DrawState displayed;
    displayed.opacity = multiplyChannel(opacity_, parentState.opacity);
    displayed.color = {multiplyChannel(color_.r, parentState.color.r),
                       multiplyChannel(color_.g, parentState.color.g),
                       multiplyChannel(color_.b, parentState.color.b)};
    DrawState forChildren = stateForChildren(displayed);

    sortChildren();
    // Shared by both loops: the first stops at the first child with z of 0 or more, and the second
    // carries on from there. With z -1, 0, 3 this node is drawn after one child.
    size_t i = 0;
    // Index loops: drawing must not change the tree, but a bad draw must not crash either.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        children_[i]->visit(renderer, world, forChildren);
    }
    draw(renderer, world, displayed);
    for (; i < children_.size(); ++i) {
        children_[i]->visit(renderer, world, forChildren);
    }
}

void Node::draw(Renderer*, const AffineTransform&, const DrawState&) {}

void Node::dumpProperties(mjjson::Json&) const {}

// --- timers ---

void Node::update(float) {}

// The callback holds a plain pointer to this node; the destructor's unscheduling keeps it from
// being called after the node is gone.
void Node::scheduleUpdate(int priority) {
    scheduler().scheduleUpdate([this](float dt) { update(dt); }, this, priority, paused_);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    scheduler().schedule(std::move(callback), this, interval, paused_, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat,
                    float delay, const std::string& key) {
    scheduler().schedule(std::move(callback), this, interval, repeat, delay, paused_, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    // Interval 0 and repeat 0 mean no further calls after the one that follows the delay.
    scheduler().schedule(std::move(callback), this, 0, 0, delay, paused_, key);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
}

// The flag is kept as well as passed on, so timers and actions added while paused also start
// frozen.
void Node::pause() {
    paused_ = true;
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

// onEnter calls this, so a pause made before the node enters does not survive entering.
void Node::resume() {
    paused_ = false;
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

// --- actions ---

Action* Node::runAction(Action* action) {
    actions().addAction(action, this, paused_);
    return action;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // An action running on another node is left alone.
    if (action && action->getTarget() == this) {
        actions().removeAction(action);
    }
}

void Node::stopActionByTag(int tag) {
    actions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actions().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return actions().getNumberOfRunningActionsInTarget(this);
}

}  // namespace engine
