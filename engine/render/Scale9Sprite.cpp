/*
 * Cuts a frame into three columns and three rows and draws up to nine pieces to fill the content
 * size. centreSlice() turns the insets into whole source pixels, splitAxis() gives source and
 * drawn lengths for each axis, and draw() walks both results together. The slices are worked out
 * again on each draw, so a new size, frame or inset takes effect without further calls. Without a
 * frame the node stays usable and draws nothing.
 */
#include "engine/render/Scale9Sprite.h"

#include <algorithm>
#include <cmath>

#include "base/Json.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// One axis of the nine slices: source lengths (first cap, middle, last cap) and drawn lengths.
struct Axis {
    float source[3];
    float drawn[3];
};

// The caps keep their length and the middle takes the rest. A source of 30 with capStart 10 and
// middle 10, drawn at 100, gives 10, 80, 10.
Axis splitAxis(float sourceLength, float capStart, float middle, float drawnLength) {
    const float capEnd = sourceLength - capStart - middle;
    Axis axis{{capStart, middle, capEnd}, {capStart, drawnLength - capStart - capEnd, capEnd}};
    if (axis.drawn[1] < 0) {
        // Smaller than the two caps: the caps shrink together and the middle vanishes.
        const float shrink = (capStart + capEnd) > 0 ? drawnLength / (capStart + capEnd) : 0;
        axis.drawn[0] = capStart * shrink;
        axis.drawn[1] = 0;
        axis.drawn[2] = capEnd * shrink;
    }
    return axis;
}

}  // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    return createWithSpriteFrame(loadPictureFrame(file), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName,
                                                      const Rect& capInsets) {
    return createWithSpriteFrame(findSpriteFrame(frameName), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return createWith(new Scale9Sprite(),
                      [&](Scale9Sprite* s) { return s->initWithFrame(frame, capInsets); });
}

// A null frame does not make this fail: the node is created empty and can be given a frame later.
bool Scale9Sprite::initWithFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    capInsets_ = capInsets;
    setSpriteFrame(frame);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    const Size size = getContentSize();
    if (frame && (size.width <= 0 || size.height <= 0)) {
        setContentSize(frame->getOriginalSize());
    }
}

Rect Scale9Sprite::centreSlice() const {
    // Whole pixels: a slice edge inside a pixel would sample the wrong row or column.
    const Size original = getOriginalSize();
    if (capInsets_.size.width <= 0 && capInsets_.size.height <= 0 && capInsets_.origin == Vec2()) {
        // Rounding down leaves the remainder in the centre: a width of 32 splits into 10, 12 and
        // 10.
        const float w = std::floor(original.width / 3), h = std::floor(original.height / 3);
        return Rect(w, h, original.width - 2 * w, original.height - 2 * h);
    }
    const float x = std::clamp(std::round(capInsets_.origin.x), 0.0f, original.width);
    const float y = std::clamp(std::round(capInsets_.origin.y), 0.0f, original.height);
    // The size is limited to what lies beyond the origin, so the last cap cannot become negative.
    // In a picture 30 wide, x 10 with width 25 becomes width 20 and a last cap of 0.
    return Rect(x, y, std::clamp(std::round(capInsets_.size.width), 0.0f, original.width - x),
                std::clamp(std::round(capInsets_.size.height), 0.0f, original.height - y));
}

void Scale9Sprite::draw(Renderer* renderer, const AffineTransform& worldTransform,
                        const DrawState& state) {
    if (!renderer || !frame_) {
        return;
    }
    const Rect frameRect = frame_->getRect();
    const Rect centre = centreSlice();
    const Size size = getContentSize();
    const Axis columns =
        splitAxis(frameRect.size.width, centre.origin.x, centre.size.width, size.width);
    // Rows counted from the top of the picture; node space counts from the bottom.
    const Axis rows =
        splitAxis(frameRect.size.height, centre.origin.y, centre.size.height, size.height);
    const Color4B tint(state.color, state.opacity);

    float sourceY = frameRect.origin.y;
    float drawnTop = size.height;
    for (int row = 0; row < 3; ++row) {
        float sourceX = frameRect.origin.x;
        float drawnX = 0;
        // Rows are laid from the top edge downwards, so the bottom of one row is the top of the
        // next.
        const float drawnBottom = drawnTop - rows.drawn[row];
        for (int column = 0; column < 3; ++column) {
            const Rect source(sourceX, sourceY, columns.source[column], rows.source[row]);
            // Empty slices are skipped, which also keeps the divisions below away from zero.
            if (columns.drawn[column] > 0 && rows.drawn[row] > 0 && source.size.width > 0 &&
                source.size.height > 0) {
                // The quad passed on is the source size, and this scale brings it to the drawn
                // size. A corner at full size has scale 1, so in an unscaled node at one pixel per
                // unit it can be a plain blit.
                const AffineTransform piece =
                    worldTransform * AffineTransform::translation(drawnX, drawnBottom) *
                    AffineTransform::scale(columns.drawn[column] / source.size.width,
                                           rows.drawn[row] / source.size.height);
                renderer->drawTexture(frame_->getTexture(), source, piece, source.size, tint);
            }
            sourceX += columns.source[column];
            drawnX += columns.drawn[column];
        }
        sourceY += rows.source[row];
        drawnTop = drawnBottom;
    }
}

void Scale9Sprite::dumpProperties(mjjson::Json& node) const {
    node["frame"] = frame_ ? frame_->getName() : std::string();
}

}  // namespace engine
