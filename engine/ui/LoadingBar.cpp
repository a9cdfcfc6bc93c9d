/*
 * Shows part of one picture by cropping it, not by squeezing it. The frame sets the widget's size
 * when loaded, and draw works out from the percentage and direction which strip of the texture to
 * show and where to put it.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include "base/Json.h"
#include "engine/render/Renderer.h"

namespace engine::ui {

LoadingBar* LoadingBar::create() {
    return createWith(new LoadingBar(), [](LoadingBar* b) { return b->init(); });
}

LoadingBar* LoadingBar::create(const std::string& name, TextureResType type, float percent) {
    LoadingBar* bar = create();
    if (bar) {
        bar->loadTexture(name, type);
        bar->setPercent(percent);
    }
    return bar;
}

void LoadingBar::loadTexture(const std::string& name, TextureResType type) {
    frame_ = loadWidgetPicture(name, type);
    // Without a frame the bar shrinks to an empty size.
    setContentSize(frame_ ? frame_->getOriginalSize() : Size());
}

void LoadingBar::setPercent(float percent) {
    // NaN and infinities become 0, since clamp cannot tame NaN.
    percent_ = std::isfinite(percent) ? std::clamp(percent, 0.0f, 100.0f) : 0.0f;
}

void LoadingBar::draw(Renderer* renderer, const AffineTransform& worldTransform,
                      const DrawState& state) {
    if (!renderer || !frame_ || percent_ <= 0) {
        return;
    }
    const Rect full = frame_->getRect();
    // Whole pixels of the picture, so the fill never samples half a texel.
    const float width = std::round(full.size.width * percent_ / 100);
    // A tiny percentage can round to nothing: 0.2 of a 200 wide picture is 0.4 pixels.
    if (width <= 0) {
        return;
    }
    // The same skipped width shifts both the source and the drawing position, so the picture stays
    // in place as it fills. For 200 pixels at 33 percent, 66 are drawn; filling from the right,
    // both start at 134.
    const float skipped = full.size.width - width;
    const bool fromLeft = direction_ == Direction::LEFT;
    const Rect source(full.origin.x + (fromLeft ? 0 : skipped), full.origin.y, width,
                      full.size.height);
    const AffineTransform world =
        worldTransform * AffineTransform::translation(fromLeft ? 0 : skipped, 0);
    renderer->drawTexture(frame_->getTexture(), source, world, source.size,
                          Color4B(state.color, state.opacity));
}

void LoadingBar::dumpProperties(mjjson::Json& node) const {
    Widget::dumpProperties(node);
    node["percent"] = mjjson::Number(percent_);
}

}  // namespace engine::ui
