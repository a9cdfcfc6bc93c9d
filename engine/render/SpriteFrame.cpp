/*
 * Makes autoreleased frames that hold a reference to their texture; without a texture there is no
 * frame.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, const std::string& name) {
    if (!texture) {
        return nullptr;
    }
    auto* frame = new SpriteFrame();
    frame->texture_ = texture;
    frame->rect_ = rect;
    frame->name_ = name;
    return static_cast<SpriteFrame*>(frame->autorelease());
}

}  // namespace engine
