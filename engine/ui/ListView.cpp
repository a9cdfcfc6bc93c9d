/*
 * Stacks items in a tall inner node and scrolls by moving that node's y inside a clipped view.
 * Changes to the items, margin, gravity or size go through relayout(), which needs the inner node
 * that init() creates. Touches run beginDrag(), dragTo() and endDrag(), which may leave a velocity
 * behind. Once the finger is up, update() spends it as a glide and then springs back from past an
 * end.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace engine::ui {

namespace {

// A finger must move this far (design units) before a touch on an item becomes a scroll.
constexpr float kDragThreshold = 8;
// Dragging past an end moves the list this fraction of the finger's way.
constexpr float kOverPullResistance = 0.4f;
// A flick loses this fraction of its speed every second.
constexpr float kInertiaDecayPerSecond = 0.95f;
// In design units per second. Decay alone only shrinks the speed, so a glide needs this floor to
// end.
constexpr float kStopSpeed = 10;
// Springing back covers this fraction of the remaining way per second (exponentially).
constexpr float kSpringRate = 12;

}  // namespace

bool ListView::init() {
    if (!Layout::init()) {
        return false;
    }
    setClippingEnabled(true);
    setTouchEnabled(true);
    inner_ = Node::create();
    addChild(inner_);
    return true;
}

void ListView::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

void ListView::pushBackCustomItem(Node* item) {
    insertCustomItem(item, items_.size());
}

// An index past the end appends. inner_ takes the item as a new child whatever the index, so the
// stacking order is that of items_.
void ListView::insertCustomItem(Node* item, size_t index) {
    if (!item) {
        return;
    }
    index = std::min(index, items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
    inner_->addChild(item);
    relayout();
}

void ListView::removeItem(size_t index) {
    if (index >= items_.size()) {
        return;
    }
    Node* item = items_[index];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    item->removeFromParent();
    relayout();
}

void ListView::removeAllItems() {
    items_.clear();
    inner_->removeAllChildren();
    relayout();
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    relayout();
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    relayout();
}

void ListView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    if (inner_) {
        relayout();
    }
}

void ListView::relayout() {
    const Size view = getContentSize();
    float total = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        total += items_[i]->getContentSize().height * std::fabs(items_[i]->getScaleY()) +
                 (i ? margin_ : 0);
    }
    // Keep the distance from the top while the content changes size.
    const float offset = inner_->getContentSize().height > 0 ? getScrollOffset() : 0;
    // The inner node is never shorter than the view, which keeps lowestY() at or below highestY()
    // for the clamps. The offset is read before this because lowestY() depends on the height set
    // here.
    inner_->setContentSize(Size(view.width, std::max(total, view.height)));
    float top = inner_->getContentSize().height;
    for (Node* item : items_) {
        const Size size(item->getContentSize().width * std::fabs(item->getScaleX()),
                        item->getContentSize().height * std::fabs(item->getScaleY()));
        const Vec2 anchor = item->getAnchorPoint();
        float left = 0;
        if (gravity_ == Gravity::CENTER_HORIZONTAL) {
            left = (view.width - size.width) / 2;
        } else if (gravity_ == Gravity::RIGHT) {
            left = view.width - size.width;
        }
        // Example: in a 300 high view, two items 100 high with a margin of 10 and anchor y 0.5
        // have their tops at 300 and 190, so their y is 250 and 140.
        item->setPosition(left + anchor.x * size.width, top - size.height + anchor.y * size.height);
        top -= size.height + margin_;
    }
    inner_->setPositionY(std::clamp(lowestY() + offset, lowestY(), highestY()));
}

// A 540 high view over 800 of content gives -260, where the inner node's top edge meets the view's
// top. Scrolling down raises y to 0, for a largest offset of 260.
float ListView::lowestY() const {
    return getContentSize().height - inner_->getContentSize().height;
}

float ListView::getScrollOffset() const {
    return inner_->getPositionY() - lowestY();
}

float ListView::getMaxScroll() const {
    return highestY() - lowestY();
}

void ListView::jumpToTop() {
    velocity_ = 0;
    inner_->setPositionY(lowestY());
}

void ListView::jumpToBottom() {
    velocity_ = 0;
    inner_->setPositionY(highestY());
}

bool ListView::isOutOfBounds() const {
    const float y = inner_->getPositionY();
    return y < lowestY() - 0.01f || y > highestY() + 0.01f;
}

void ListView::beginDrag(const Vec2& location) {
    touching_ = true;
    dragging_ = false;
    velocity_ = 0;
    touchStart_ = lastLocation_ = location;
    lastMoveTime_ = Director::getInstance()->getTotalTime();
}

void ListView::dragTo(const Vec2& location, Widget* sender) {
    if (!touching_) {
        return;
    }
    if (!dragging_) {
        if (std::fabs(location.y - touchStart_.y) < kDragThreshold) {
            return;
        }
        dragging_ = true;
        if (sender && sender != this) {
            sender->cancelTouch();
        }
    }
    // lastLocation_ is still the touch start on the first move past the threshold, so the list
    // catches up: from y 100, a move to 105 does nothing and one to 110 gives a delta of 10.
    const float delta = location.y - lastLocation_.y;
    const float y = inner_->getPositionY();
    const bool pullingPast = (y <= lowestY() && delta < 0) || (y >= highestY() && delta > 0);
    float next = y + (pullingPast ? delta * kOverPullResistance : delta);
    if (!bounce_) {
        next = std::clamp(next, lowestY(), highestY());
    }
    inner_->setPositionY(next);

    const double now = Director::getInstance()->getTotalTime();
    // Counting at least one frame interval keeps moves with nearly equal times from giving a huge
    // speed.
    const double elapsed =
        std::max(now - lastMoveTime_, Director::getInstance()->getAnimationInterval());
    velocity_ = static_cast<float>(delta / elapsed);
    lastMoveTime_ = now;
    lastLocation_ = location;
}

void ListView::endDrag() {
    touching_ = false;
    dragging_ = false;
    // A finger that stopped before lifting leaves no flick.
    const double sinceMove = Director::getInstance()->getTotalTime() - lastMoveTime_;
    if (sinceMove > 0.1) {
        velocity_ = 0;
    }
}

void ListView::update(float dt) {
    Layout::update(dt);
    if (touching_ || dt <= 0) {
        return;
    }
    float y = inner_->getPositionY();
    if (velocity_ != 0) {
        y += velocity_ * dt;
        // Raising to the power dt makes the decay independent of frame rate: 600 units per second
        // falls to 30 after one second, in whatever steps.
        velocity_ *= std::pow(1 - kInertiaDecayPerSecond, dt);
        if (std::fabs(velocity_) < kStopSpeed || y < lowestY() || y > highestY()) {
            velocity_ = 0;  // past an end the spring takes over
        }
        if (!bounce_) {
            y = std::clamp(y, lowestY(), highestY());
        }
    }
    if (velocity_ == 0) {
        const float target = std::clamp(y, lowestY(), highestY());
        // At 60 frames a second this covers 0.2 of the way, so 50 past an end becomes 40. The cap
        // of 1 stops a frame longer than 1/12 second from overshooting. Inside the range target
        // equals y and nothing moves.
        y += (target - y) * std::min(1.0f, kSpringRate * dt);
        if (std::fabs(target - y) < 0.5f) {
            y = target;
        }
    }
    inner_->setPositionY(y);
}

bool ListView::onTouchBegan(Touch* touch) {
    if (!isEnabled() || !isTouchEnabled() || !touchLands(touch)) {
        return false;
    }
    beginDrag(touch->getLocation());
    return true;
}

void ListView::onTouchMoved(Touch* touch) {
    dragTo(touch->getLocation(), this);
}
void ListView::onTouchEnded(Touch*) {
    endDrag();
}
void ListView::onTouchCancelled(Touch*) {
    endDrag();
}

// Takes touches that belong to another widget, the sender. Handing it on lets dragTo() cancel that
// widget's touch once the finger has moved far enough to scroll.
void ListView::interceptTouch(Widget::TouchEventType type, Widget* sender, Touch* touch) {
    switch (type) {
        case TouchEventType::BEGAN:
            beginDrag(touch->getLocation());
            break;
        case TouchEventType::MOVED:
            dragTo(touch->getLocation(), sender);
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            endDrag();
            break;
    }
}

}  // namespace engine::ui
