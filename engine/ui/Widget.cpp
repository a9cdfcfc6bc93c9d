/*
 * Turns the dispatcher's touch calls into highlight changes and touch and click callbacks. init()
 * registers one listener whose lambdas forward to the widget's handlers, so the methods that use
 * the listener need init() first. The dispatcher measures a touch through touchDistance, and
 * onTouchBegan checks the landing again before it accepts. The handlers inform the nearest
 * scrolling ancestor before they act, which lets it call cancelTouch; touchTaken_ then keeps the
 * later handlers of that touch from firing events.
 */
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Json.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace engine::ui {

SpriteFrame* loadWidgetPicture(const std::string& name, Widget::TextureResType type) {
    if (name.empty()) {
        return nullptr;
    }
    return type == Widget::TextureResType::PLIST ? findSpriteFrame(name) : loadPictureFrame(name);
}

// The listener's lambdas hold a bare this, so it must leave the dispatcher before the widget is
// gone. It is null when init() did not get as far as creating it.
Widget::~Widget() {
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
    // Starts off to match touchEnabled_, which is false by default; setTouchEnabled changes both
    // together.
    listener_->setEnabled(false);
    // The listener lives with the widget, which outlives every callback of it.
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
    // A disabled widget takes no touch, yet still covers what it draws: a tap on a grey
    // button must not reach its neighbour.
    listener_->touchDistance = [this](const Vec2& at) {
        // A disabled widget claims its exact shape and no margin, so touches just beside it stay
        // available to its neighbours.
        return enabled_ ? touchDistance(at) : (hitTest(at) ? 0.0f : -1.0f);
    };
    EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
    return true;
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        // Cleared directly instead of through setHighlighted, so the look is refreshed once, by
        // setBright, after the flags have changed.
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
    // onTouchMoved calls this for each movement; the look is rebuilt only when the finger crosses
    // the edge.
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
    // Testing in the widget's own space keeps the hit exact when it is turned or scaled.
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint)) &&
           insideClippingParents(worldPoint);
}

bool Widget::insideClippingParents(const Vec2& worldPoint) const {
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

Rect Widget::touchArea() const {
    const Rect drawn = getNodeToWorldTransform().apply(Rect(Vec2(), getContentSize()));
    const float least = Director::getInstance()->minimumTouchSizeInScene();
    // The whole shortfall on each side: a neighbour close by on one side still leaves the
    // minimum on the other.
    const float marginX = std::max(least - drawn.size.width, 0.0f);
    // With a minimum of 40, a widget drawn 30 by 50 gets margins of 10 and 0, so its touch area is
    // 50 by 50.
    const float marginY = std::max(least - drawn.size.height, 0.0f);
    return {drawn.getMinX() - marginX, drawn.getMinY() - marginY, drawn.size.width + 2 * marginX,
            drawn.size.height + 2 * marginY};
}

float Widget::touchDistance(const Vec2& worldPoint) const {
    if (hitTest(worldPoint)) {
        return 0;
    }
    const Rect drawn = getNodeToWorldTransform().apply(Rect(Vec2(), getContentSize()));
    // Nothing drawn, nothing to reach: an empty widget must not catch touches around it.
    if (drawn.size.width <= 0 || drawn.size.height <= 0 || !touchArea().containsPoint(worldPoint) ||
        !insideClippingParents(worldPoint)) {
        return -1;
    }
    // Zero while the point lies between the left and right edges, otherwise the gap to the nearer
    // one: for edges 100 and 130, a point at 136 gives 6.
    const float dx =
        std::max({drawn.getMinX() - worldPoint.x, 0.0f, worldPoint.x - drawn.getMaxX()});
    const float dy =
        std::max({drawn.getMinY() - worldPoint.y, 0.0f, worldPoint.y - drawn.getMaxY()});
    // Beside a turned widget yet inside its box: near, but not on it.
    return std::max(std::hypot(dx, dy), std::numeric_limits<float>::min());
}

bool Widget::touchLands(const Touch* touch) const {
    // The second test accepts a touch in the margin, which hitTest alone would refuse.
    return hitTest(touch->getLocation()) || touch->isReachedBy(listener_.get());
}

ScrollingParent* Widget::scrollingParent() const {
    for (Node* n = getParent(); n; n = n->getParent()) {
        if (auto* scrolling = dynamic_cast<ScrollingParent*>(n)) {
            return scrolling;
        }
    }
    return nullptr;
}

// The touch callback runs before the click action, and only ENDED leads to a click.
void Widget::fireTouchEvent(TouchEventType type) {
    RefPtr<Widget> keepAlive(this);  // a callback may remove the widget
    if (touchCallback_) {
        touchCallback_(this, type);
    }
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
    // Set before the callback runs, so a nested cancelTouch returns at once and CANCELED is sent
    // once per touch.
    touchTaken_ = true;
    setHighlighted(false);
    fireTouchEvent(TouchEventType::CANCELED);
}

bool Widget::onTouchBegan(Touch* touch) {
    if (!enabled_ || !touchEnabled_ || !touchLands(touch)) {
        return false;
    }
    // The flag stays set after a taken touch, so it must be cleared here or the next touch would
    // be ignored.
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
        // The parent keeps receiving moves after it has taken the touch, which lets it go on
        // scrolling.
        parent->interceptTouch(TouchEventType::MOVED, this, touch);
    }
    if (touchTaken_) {
        return;
    }
    // A finger that began in the margin may rest there: the touch area, not the picture.
    setHighlighted(touchDistance(touch->getLocation()) >= 0);
    fireTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch) {
    if (ScrollingParent* parent = scrollingParent()) {
        parent->interceptTouch(TouchEventType::ENDED, this, touch);
    }
    if (touchTaken_) {
        return;
    }
    // Read before the highlight is cleared. It reflects the last move, not the release point: a
    // finger that slid out before lifting gives CANCELED and no click.
    const bool inside = highlighted_;
    setHighlighted(false);
    fireTouchEvent(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch) {
    if (ScrollingParent* parent = scrollingParent()) {
        parent->interceptTouch(TouchEventType::CANCELED, this, touch);
    }
    if (touchTaken_) {
        return;
    }
    setHighlighted(false);
    fireTouchEvent(TouchEventType::CANCELED);
}

void Widget::dumpProperties(mjjson::Json& node) const {
    node["enabled"] = enabled_;
    node["bright"] = bright_;
    if (touchEnabled_) {
        const Rect area = touchArea();
        // Written as left, bottom, width and height in world space, margins included.
        node["touchArea"] = {mjjson::Number(area.getMinX()), mjjson::Number(area.getMinY()),
                             mjjson::Number(area.size.width), mjjson::Number(area.size.height)};
    }
}

}  // namespace engine::ui
