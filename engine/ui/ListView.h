// A vertical list of items in a clipped window: items stacked from the top with a margin
// between them, scrolled by dragging, gliding on after a flick and springing back when pulled
// past either end.
#pragma once

#include <vector>

#include "engine/ui/Layout.h"

namespace engine::ui {

class ListView : public Layout, public ScrollingParent {
  public:
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL };

    ENGINE_CREATE_FUNC(ListView)
    bool init() override;
    const char* typeName() const override { return "ListView"; }
    void onEnter() override;

    void pushBackCustomItem(Node* item);
    void insertCustomItem(Node* item, size_t index);
    void removeItem(size_t index);
    void removeAllItems();
    const std::vector<Node*>& getItems() const { return items_; }
    Node* getItem(size_t index) const { return index < items_.size() ? items_[index] : nullptr; }
    void setItemsMargin(float margin);
    void setGravity(Gravity gravity);
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }

    // The node holding the items; its y position is the scroll position.
    Node* getInnerContainer() const { return inner_; }
    // How far the list is scrolled from its top, 0 at the top, getMaxScroll() at the bottom.
    float getScrollOffset() const;
    float getMaxScroll() const;
    void jumpToTop();
    void jumpToBottom();
    bool isScrolling() const { return dragging_ || velocity_ != 0 || isOutOfBounds(); }

    void setContentSize(const Size& size) override;
    void update(float dt) override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void interceptTouch(Widget::TouchEventType type, Widget* sender, Touch* touch) override;

  protected:
    ListView() = default;

  private:
    void relayout();
    // Inner container y range: lowest is the top of the list, highest the bottom.
    float lowestY() const;
    float highestY() const { return 0; }
    bool isOutOfBounds() const;
    void beginDrag(const Vec2& location);
    void dragTo(const Vec2& location, Widget* sender);
    void endDrag();

    Node* inner_ = nullptr;
    std::vector<Node*> items_;
    float margin_ = 0;
    Gravity gravity_ = Gravity::CENTER_HORIZONTAL;
    bool bounce_ = true;

    bool touching_ = false;
    bool dragging_ = false;
    Vec2 touchStart_;
    Vec2 lastLocation_;
    double lastMoveTime_ = 0;
    float velocity_ = 0;  // units per second, along y
};

}  // namespace engine::ui
