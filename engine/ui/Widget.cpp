/*
 * Turns the dispatcher's touches into highlight changes and touch and click callbacks. A touch
 * that passes the hit test is shown, phase by phase, to the nearest scrolling ancestor before the
 * widget acts on it; that ancestor may call cancelTouch, after which touchTaken_ keeps the widget
 * silent until the next touch begins. init must have run before touches are enabled or swallowing
 * is set, because both go straight to listener_.
 */
#include "engine/ui/Widget.h"

#include "base/Json.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"

namespace engine::ui {

SpriteFrame* loadWidgetPicture(const std::string& name, Widget::TextureResType type) {
    if (name.empty()) {
        return nullptr;
    }
    return type == Widget::TextureResType::PLIST ? findSpriteFrame(name) : loadPictureFrame(name);
}

Widget::~Widget() {
    // The callbacks capture a bare this, so the listener has to leave the dispatcher before the
    // widget is gone. It is null when init never got as far as creating it.
    if (listener_) {
        EventDispatcher::getInstance()->removeEventListener(listener_.get());
    }
}

bool Widget::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    // Matches touchEnabled_, which starts false; setTouchEnabled changes both together.
    listener_->setEnabled(false);
    // The listener lives with the widget, which outlives every callback of it.
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
    EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
    return true;
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Cleared directly, not through setHighlighted, so that setBright below reports the whole
    // change with a single onStateChanged.
    if (!enabled) {
        highlighted_ = false;
    }
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    bright_ = bright;
    onStateChanged();
}

void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    listener_->setEnabled(enabled);
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted != highlighted_) {
        highlighted_ = highlighted;
        onStateChanged();
    }
}

void Widget::setSwallowTouches(bool swallow) {
    listener_->setSwallowTouches(swallow);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Size size = getContentSize();
    if (!Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint))) {
        return false;
    }
    // The walk goes up to the root, since any clipping ancestor can hide the point. In a list 300
    // high, a button scrolled to 320 contains the point itself but still misses.
    for (const Node* n = getParent(); n; n = n->getParent()) {
        const auto* clipping = dynamic_cast<const ClippingParent*>(n);
        if (clipping && clipping->isClippingEnabled()) {
            const Size s = n->getContentSize();
            if (!Rect(0, 0, s.width, s.height).containsPoint(n->convertToNodeSpace(worldPoint))) {
                return false;
            }
        }
    }
    return true;
}

ScrollingParent* Widget::scrollingParent() const {
    for (Node* n = getParent(); n; n = n->getParent()) {
        if (auto* scrolling = dynamic_cast<ScrollingParent*>(n)) {
            return scrolling;
        }
    }
    return nullptr;
}

void Widget::fireTouchEvent(TouchEventType type) {
    RefPtr<Widget> keepAlive(this);  // a callback may remove the widget
    if (touchCallback_) {
        touchCallback_(this, type);
    }
    // The click follows the ENDED callback, and keepAlive still holds the widget if that callback
    // removed it.
    if (type == TouchEventType::ENDED) {
        performClick();
    }
}

void Widget::performClick() {
    RefPtr<Widget> keepAlive(this);  // the action may remove the widget
    if (clickCallback_) {
        clickCallback_(this);
    }
}

void Widget::cancelTouch() {
    if (touchTaken_) {
        return;
    }
    // Set before the callback runs, so a callback that calls cancelTouch again returns at once and
    // CANCELED is sent once.
    touchTaken_ = true;
    setHighlighted(false);
    fireTouchEvent(TouchEventType::CANCELED);
}

bool Widget::onTouchBegan(Touch* touch) {
    if (!enabled_ || !touchEnabled_ || !hitTest(touch->getLocation())) {
        return false;
    }
    // Must be cleared before the parent sees BEGAN: left over from the last touch, it would turn
    // cancelTouch into a no-op and mute the moves.
    touchTaken_ = false;
    setHighlighted(true);
    if (ScrollingParent* parent = scrollingParent()) {
        parent->interceptTouch(TouchEventType::BEGAN, this, touch);
    }
    fireTouchEvent(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch) {
    if (ScrollingParent* parent = scrollingParent()) {
        parent->interceptTouch(TouchEventType::MOVED, this, touch);
    }
    // Checked only now because interceptTouch above may have just taken the touch.
    if (touchTaken_) {
        return;
    }
    setHighlighted(hitTest(touch->getLocation()));
    fireTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch) {
    if (ScrollingParent* parent = scrollingParent()) {
        parent->interceptTouch(TouchEventType::ENDED, this, touch);
    }
    if (touchTaken_) {
        return;
    }
    // Read before the highlight is cleared. A finger that slid off before lifting has highlighted_
    // false, so it ends as CANCELED without a click.
    const bool inside = highlighted_;
    setHighlighted(false);
    fireTouchEvent(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch) {
    if (ScrollingParent* parent = scrollingParent()) {
        parent->interceptTouch(TouchEventType::CANCELED, this, touch);
    }
    // cancelTouch has already sent CANCELED for a taken touch.
    if (touchTaken_) {
        return;
    }
    setHighlighted(false);
    fireTouchEvent(TouchEventType::CANCELED);
}

void Widget::dumpProperties(mjjson::Json& node) const {
    node["enabled"] = enabled_;
    node["bright"] = bright_;
}

}  // namespace engine::ui
