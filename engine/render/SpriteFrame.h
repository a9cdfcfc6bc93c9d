// A rectangle of a texture that a sprite shows: a whole picture file, or one frame of an atlas.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteFrame : public Ref {
  public:
    // `rect` is in the texture's pixels, origin at its top-left corner.
    static SpriteFrame* create(Texture* texture, const Rect& rect, const std::string& name);
    static SpriteFrame* create(Texture* texture, const std::string& name) {
        return create(texture, Rect(Vec2(), texture ? texture->getContentSize() : Size()), name);
    }

    Texture* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    // One pixel is one design unit at scale 1.
    Size getOriginalSize() const { return rect_.size; }
    // The frame name (atlas frames) or the file name (whole pictures).
    const std::string& getName() const { return name_; }

  private:
    SpriteFrame() = default;
    RefPtr<Texture> texture_;
    Rect rect_;
    std::string name_;
};

}  // namespace engine
