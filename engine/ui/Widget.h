// The base of the touchable widgets: one finger at a time, the highlighted state while the
// finger is inside, touch and click callbacks, enabled and bright states.
//
// A widget inside a list view lends its touches to the list: once the finger has moved far
// enough the list takes over, scrolls, and the widget's touch ends as cancelled.
#pragma once

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/input/EventListener.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {
class Touch;
}

namespace engine::ui {

class ScrollingParent;

class Widget : public Node {
  public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    // Where a picture name is looked up: a file, or a frame of a loaded atlas.
    enum class TextureResType { LOCAL, PLIST };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    ENGINE_CREATE_FUNC(Widget)
    ~Widget() override;
    bool init() override;
    const char* typeName() const override { return "Widget"; }

    // A disabled widget takes no touches and shows its grey (not bright) look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void setBright(bool bright);
    bool isBright() const { return bright_; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Pressed look: true while a finger that began on the widget is inside it.
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    void setSwallowTouches(bool swallow);

    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }
    // Runs the click action as a finished tap would, for a key that stands for the button.
    void performClick();

    // Whether a point in world space hits the widget (inside it and inside every clipping
    // ancestor).
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Where a touch may land to reach the widget, in world space: what it draws, and where it
    // is drawn smaller than the director's minimum touch size, a margin of the shortfall on
    // each side. A touch in the margin goes to the nearest widget (EventDispatcher), so
    // neighbours keep their own and one close by on one side still leaves the minimum.
    Rect touchArea() const;
    // 0 on the widget, the distance from it for a point in its touch area (inside every
    // clipping ancestor), negative elsewhere.
    float touchDistance(const Vec2& worldPoint) const;

    // The scrolling parent takes the touch: the widget's touch ends as cancelled.
    void cancelTouch();

    // The widget's touch handling; the input dispatcher calls these through the widget's
    // listener. Public so a parent (and tests) can drive them.
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);

    void dumpProperties(mjjson::Json& node) const override;

  protected:
    Widget() = default;
    // The bright / enabled / highlighted look changed.
    virtual void onStateChanged() {}
    void fireTouchEvent(TouchEventType type);
    ScrollingParent* scrollingParent() const;
    // A touch beginning on the widget, or beside it where the dispatcher found it the nearest.
    bool touchLands(const Touch* touch) const;

  private:
    bool insideClippingParents(const Vec2& worldPoint) const;

    RefPtr<EventListenerTouchOneByOne> listener_;
    bool enabled_ = true;
    bool bright_ = true;
    bool touchEnabled_ = false;
    bool highlighted_ = false;
    // The touch went to a scrolling parent; the rest of it is ignored here.
    bool touchTaken_ = false;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
};

// A parent that scrolls its children (ListView): sees every touch of a widget inside it.
class ScrollingParent {
  public:
    virtual ~ScrollingParent() = default;
    virtual void interceptTouch(Widget::TouchEventType type, Widget* sender, Touch* touch) = 0;
};

// A parent that clips its children to its content rectangle: touches outside miss them.
class ClippingParent {
  public:
    virtual ~ClippingParent() = default;
    virtual bool isClippingEnabled() const = 0;
};

// The picture of that name: a file (LOCAL) or an atlas frame (PLIST); nullptr for "" and,
// reported as missing, for a name not found.
SpriteFrame* loadWidgetPicture(const std::string& name, Widget::TextureResType type);

}  // namespace engine::ui
