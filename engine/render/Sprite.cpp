/*
 * Builds sprites from frame names, picture files or textures, and draws their frame. Those
 * factories all end in createWithSpriteFrame, so a failed lookup travels on as a null frame and
 * gives an empty sprite, not a null one.
 */
#include "engine/render/Sprite.h"

#include "base/Json.h"
#include "engine/render/MissingPictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* findSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        reportMissingPicture("sprite frame", frameName);
    }
    return frame;
}

SpriteFrame* loadPictureFrame(const std::string& file) {
    Texture* texture = TextureCache::getInstance().addImage(file);
    return texture ? SpriteFrame::create(texture, file) : nullptr;
}

Sprite* Sprite::create() {
    return createWith(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return createWithSpriteFrame(loadPictureFrame(file));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(findSpriteFrame(frameName));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    if (sprite) {
        sprite->setSpriteFrame(frame);
    }
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createWithSpriteFrame(texture ? SpriteFrame::create(texture, "") : nullptr);
}

bool Sprite::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return Node::init();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // A null frame is allowed: it resets the content size, so the old picture's bounds do not
    // linger.
    frame_ = frame;
    setContentSize(frame ? frame->getOriginalSize() : Size());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(findSpriteFrame(frameName));
}

void Sprite::setTexture(const std::string& file) {
    setSpriteFrame(loadPictureFrame(file));
}

void Sprite::draw(Renderer* renderer, const AffineTransform& worldTransform,
                  const DrawState& state) {
    if (!renderer || !frame_) {
        return;
    }
    // The frame's size is used, not the content size, so changing the content size does not
    // stretch the picture.
    const Size size = frame_->getOriginalSize();
    AffineTransform world = worldTransform;
    if (flippedX_) {
        // Maps x to width - x, keeping the mirrored picture in the same box: at width 100, x = 30
        // lands on 70. The negative scale makes an otherwise upright sprite use drawTexture's
        // geometry path.
        world = world * AffineTransform::translation(size.width, 0) *
                AffineTransform::scale(-1.0f, 1.0f);
    }
    renderer->drawTexture(frame_->getTexture(), frame_->getRect(), world, size,
                          Color4B(state.color, state.opacity));
}

void Sprite::dumpProperties(mjjson::Json& node) const {
    node["frame"] = frame_ ? frame_->getName() : std::string();
}

}  // namespace engine
