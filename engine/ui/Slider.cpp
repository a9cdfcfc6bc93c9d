/*
 * Combines a track sprite, a LoadingBar fill and a thumb sprite around one whole-number
 * percentage. Setters and touches both end in layoutChildren, which derives the fill and the thumb
 * position from percent_, while onStateChanged chooses the thumb's frame and tint. Touches go
 * through setPercentFromTouch, which also notifies the listener.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "base/Json.h"
#include "engine/input/Touch.h"

namespace engine::ui {

bool Slider::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    track_ = Sprite::create();
    addChild(track_, -2);
    fill_ = LoadingBar::create();
    // A centred anchor lets the fill share the track's middle position.
    fill_->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(fill_, -1);
    thumb_ = Sprite::create();
    addChild(thumb_, 1);
    return true;
}

void Slider::loadBarTexture(const std::string& name, TextureResType type) {
    track_->setSpriteFrame(loadWidgetPicture(name, type));
    // The track's picture defines the slider's size, which has to be set before the children are
    // placed.
    setContentSize(track_->getContentSize());
    layoutChildren();
}

void Slider::loadProgressBarTexture(const std::string& name, TextureResType type) {
    fill_->loadTexture(name, type);
    layoutChildren();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed,
                                  const std::string& disabled, TextureResType type) {
    // Index 0 is normal, 1 pressed and 2 disabled; onStateChanged relies on this order.
    thumbFrames_[0] = loadWidgetPicture(normal, type);
    thumbFrames_[1] = loadWidgetPicture(pressed, type);
    thumbFrames_[2] = loadWidgetPicture(disabled, type);
    onStateChanged();
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    layoutChildren();
}

void Slider::layoutChildren() {
    const Size size = getContentSize();
    track_->setPosition(size.width / 2, size.height / 2);
    fill_->setPosition(size.width / 2, size.height / 2);
    fill_->setPercent(static_cast<float>(percent_));
    // The thumb's position spans the full width: at 25 percent of a 200 wide track it sits at 50.
    thumb_->setPosition(size.width * percent_ / 100, size.height / 2);
}

// A missing pressed or disabled frame falls back to the normal one, tinted grey when it stands in
// for disabled.
void Slider::onStateChanged() {
    SpriteFrame* frame = thumbFrames_[0].get();
    if (!isBright() && thumbFrames_[2]) {
        frame = thumbFrames_[2].get();
    } else if (isBright() && isHighlighted() && thumbFrames_[1]) {
        frame = thumbFrames_[1].get();
    }
    thumb_->setSpriteFrame(frame);
    thumb_->setColor(!isBright() && !thumbFrames_[2] ? Color3B::GRAY : Color3B::WHITE);
}

bool Slider::hitTest(const Vec2& worldPoint) const {
    // The thumb overhangs the track at both ends and must stay easy to grab.
    return Widget::hitTest(worldPoint) ||
           (thumb_->getSpriteFrame() && Rect(Vec2(), thumb_->getContentSize())
                                            .containsPoint(thumb_->convertToNodeSpace(worldPoint)));
}

// Converts the touch to the slider's own space and rounds to a whole percentage: x 130 on a width
// of 200 gives 65, and points beyond the ends give 0 or 100. A move that leaves the percentage
// unchanged makes no callback.
void Slider::setPercentFromTouch(const Vec2& worldPoint) {
    const float width = getContentSize().width;
    // Avoids dividing by zero before a track has given the slider a width.
    if (width <= 0) {
        return;
    }
    const int percent = std::clamp(
        static_cast<int>(std::lround(convertToNodeSpace(worldPoint).x / width * 100)), 0, 100);
    if (percent != percent_) {
        setPercent(percent);
        if (callback_) {
            // The listener may drop the last other reference to the slider, so one is held until
            // it returns.
            RefPtr<Slider> keepAlive(this);
            callback_(this, EventType::ON_PERCENTAGE_CHANGED);
        }
    }
}

bool Slider::onTouchBegan(Touch* touch) {
    if (!Widget::onTouchBegan(touch)) {
        return false;
    }
    setPercentFromTouch(touch->getLocation());
    return true;
}

void Slider::onTouchMoved(Touch* touch) {
    Widget::onTouchMoved(touch);
    // A slider follows the finger even outside its track, as a finger drifts while dragging.
    setHighlighted(true);
    setPercentFromTouch(touch->getLocation());
}

void Slider::dumpProperties(mjjson::Json& node) const {
    Widget::dumpProperties(node);
    node["percent"] = percent_;
}

}  // namespace engine::ui
