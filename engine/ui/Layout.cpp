/*
 * Draws an optional colour rectangle and an optional background sprite behind the children, and
 * clips them on request. The sprite is created by the first setBackGroundImage, and
 * layoutBackground refits it whenever the picture, its mode or the layout's size changes. The
 * colour is painted in draw, while clipping wraps the whole visit.
 */
#include "engine/ui/Layout.h"

#include "base/Json.h"
#include "engine/render/Renderer.h"

namespace engine::ui {

bool Layout::init() {
    if (!Widget::init()) {
        return false;
    }
    // Layouts are laid out from their bottom-left corner, as containers usually are.
    setAnchorPoint(Vec2(0, 0));
    return true;
}

void Layout::setBackGroundImage(const std::string& name, TextureResType type) {
    if (!background_) {
        background_ = Scale9Sprite::createWithSpriteFrame(nullptr);
        // The low order keeps the background behind the other children.
        addChild(background_, -100);
    }
    backgroundName_ = name;
    background_->setSpriteFrame(loadWidgetPicture(name, type));
    layoutBackground();
}

void Layout::setBackGroundImageScale9Enabled(bool enabled) {
    backgroundScale9_ = enabled;
    layoutBackground();
}

void Layout::setBackGroundImageCapInsets(const Rect& capInsets) {
    // The caps are kept only in the sprite, so this has to follow setBackGroundImage.
    if (background_) {
        background_->setCapInsets(capInsets);
    }
}

void Layout::setBackGroundColor(const Color3B& color, uint8_t opacity) {
    hasColor_ = true;
    color_ = Color4B(color, opacity);
}

void Layout::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    layoutBackground();
}

void Layout::layoutBackground() {
    if (!background_) {
        return;
    }
    const Size size = getContentSize();
    background_->setPosition(size.width / 2, size.height / 2);
    // Drawn as it is, a picture is a nine-slice whose pieces all keep their size.
    background_->setPreferredSize(backgroundScale9_ ? size : background_->getOriginalSize());
}

void Layout::visit(Renderer* renderer, const AffineTransform& parentTransform,
                   const DrawState& parentState) {
    // Without clipping, a renderer or visibility there is no clip to push, and the base visit runs
    // alone.
    if (!clipping_ || !renderer || !isVisible()) {
        Widget::visit(renderer, parentTransform, parentState);
        return;
    }
    // The clip must enclose the whole base visit, and each push needs its pop, or later nodes
    // would be clipped too.
    renderer->pushClip(parentTransform * getNodeToParentTransform(), getContentSize());
    Widget::visit(renderer, parentTransform, parentState);
    renderer->popClip();
}

void Layout::draw(Renderer* renderer, const AffineTransform& worldTransform,
                  const DrawState& state) {
    // The colour's own alpha is scaled by the inherited opacity: alpha 200 under opacity 128 gives
    // 25600 / 255, so 100.
    if (renderer && hasColor_) {
        renderer->fillRect(worldTransform, getContentSize(),
                           Color4B(color_.r, color_.g, color_.b,
                                   static_cast<uint8_t>(color_.a * state.opacity / 255)));
    }
}

void Layout::dumpProperties(mjjson::Json& node) const {
    Widget::dumpProperties(node);
    if (!backgroundName_.empty()) {
        node["background"] = backgroundName_;
    }
}

}  // namespace engine::ui
