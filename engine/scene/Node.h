// The scene-graph node: geometry, tree, colour, life in the running scene, and the node's own
// timers and actions. Everything on screen is a Node.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/JsonFwd.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Renderer;  // defined by the drawing module; the scene only passes it through
class Action;
class Scene;

// Displayed (cascaded) colour and opacity handed down while visiting the tree.
struct DrawState {
    uint8_t opacity = 255;
    Color3B color;
};

class Node : public Ref {
  public:
    static constexpr int kInvalidTag = -1;

    ENGINE_CREATE_FUNC(Node)
    ~Node() override;

    virtual bool init() { return true; }
    // The class name shown in node dumps; game classes override it ("Layer_Win", ...).
    virtual const char* typeName() const { return "Node"; }

    // --- geometry (design units; y up) ---
    void setPosition(const Vec2& position) { position_ = position; }
    void setPosition(float x, float y) { position_ = Vec2(x, y); }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    // Fraction of the content size that sits at the position: (0, 0) bottom left, (0.5, 0.5)
    // centre.
    void setAnchorPoint(const Vec2& anchor) { anchor_ = anchor; }
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const {
        return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    }

    virtual void setContentSize(const Size& size) { contentSize_ = size; }
    const Size& getContentSize() const { return contentSize_; }

    void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    void setScale(float scaleX, float scaleY) { scaleX_ = scaleX, scaleY_ = scaleY; }
    void setScaleX(float scale) { scaleX_ = scale; }
    void setScaleY(float scale) { scaleY_ = scale; }
    // The x scale; meaningful as "the" scale when both are equal.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise on screen.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    // Draw order among siblings: lower z first; equal z in order of arrival. Touches and keys
    // reach the front-most (last drawn) first.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }

    // --- colour; cascading passes a node's displayed opacity/colour on to its children ---
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const;
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }
    Color3B getDisplayedColor() const;
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    // What this node hands to its children, given what its parent handed to it.
    DrawState stateForChildren(const DrawState& displayed) const;

    // --- tree; a parent retains its children ---
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Children in draw order (z-order, then order of arrival).
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    // A direct child by name; the first in draw order when several share it.
    Node* getChildByName(std::string_view name) const;
    template <class T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    Node* getParent() const { return parent_; }
    // The scene at the root of this node's tree, or nullptr when it has none.
    Scene* getScene() const;

    // Removal with cleanup stops the removed nodes' actions and timers; without it they keep
    // them for a later re-add. The node is released and freed if nobody else holds it.
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    // --- life in the running scene; overrides must call the base ---
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops the actions and timers of this node and all its descendants.
    virtual void cleanup();

    // --- transforms ---
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, relative to the anchor point instead of the bottom left of the content.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content rectangle in the parent's space (axis-aligned around any rotation).
    Rect getBoundingBox() const;

    // --- drawing; the renderer is opaque here ---
    // Skips invisible nodes; visits children with z < 0, draws itself, then the rest.
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform,
                       const DrawState& parentState);
    // Draws this node alone; nothing for a plain node.
    virtual void draw(Renderer* renderer, const AffineTransform& worldTransform,
                      const DrawState& state);

    // Adds class-specific fields to this node's entry in a dump (sprite frame, label text...).
    virtual void dumpProperties(mjjson::Json& node) const;

    // --- timers; they run only while the node is running and not paused ---
    virtual void update(float dt);
    // Calls update(dt) every frame; lower priorities run first.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    // Every `interval` seconds (0 = every frame). Scheduling a key again replaces it.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    // `repeat` more times after the first call; the first call comes after `delay`.
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    // Once, `delay` seconds from now.
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    template <class T>
    void schedule(void (T::*selector)(float), float interval = 0) {
        schedule(bindSelector(selector), interval, selectorKey(selector));
    }
    template <class T>
    void scheduleOnce(void (T::*selector)(float), float delay) {
        scheduleOnce(bindSelector(selector), delay, selectorKey(selector));
    }
    template <class T>
    void unschedule(void (T::*selector)(float)) {
        unschedule(selectorKey(selector));
    }
    template <class T>
    bool isScheduled(void (T::*selector)(float)) const {
        return isScheduled(selectorKey(selector));
    }

    // Freezes or thaws this node's timers and actions (not its children's).
    void pause();
    void resume();

    // --- actions ---
    // Runs the action on this node and returns it; an action runs on one node at a time.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

  protected:
    Node() = default;

  private:
    template <class T>
    std::function<void(float)> bindSelector(void (T::*selector)(float)) {
        T* self = static_cast<T*>(this);
        return [self, selector](float dt) { (self->*selector)(dt); };
    }
    template <class T>
    static std::string selectorKey(void (T::*selector)(float)) {
        std::string key("selector:");
        char bytes[sizeof selector];
        std::memcpy(bytes, &selector, sizeof selector);
        key.append(bytes, sizeof selector);
        return key;
    }
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    void sortChildren() const;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    int localZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;

    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = true;
    bool cascadeColor_ = true;

    Node* parent_ = nullptr;
    // Sorted lazily: a change of z or a new child only marks them.
    mutable std::vector<Node*> children_;
    mutable bool childrenSorted_ = true;

    bool running_ = false;
    // Not running counts as paused, so timers scheduled in init() wait for onEnter.
    bool paused_ = true;
};

}  // namespace engine
