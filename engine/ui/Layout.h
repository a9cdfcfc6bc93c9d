// A container widget: an optional background picture (stretched by nine slices or drawn as it
// is) or background colour, and optional clipping of its children to its rectangle.
#pragma once

#include <string>

#include "engine/render/Scale9Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Layout : public Widget, public ClippingParent {
  public:
    ENGINE_CREATE_FUNC(Layout)
    bool init() override;
    const char* typeName() const override { return "Layout"; }

    void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::LOCAL);
    // Nine-sliced, the picture fills the layout; otherwise it is centred at its own size.
    void setBackGroundImageScale9Enabled(bool enabled);
    void setBackGroundImageCapInsets(const Rect& capInsets);
    Scale9Sprite* getBackGroundImage() const { return background_; }
    void setBackGroundColor(const Color3B& color, uint8_t opacity = 255);

    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const override { return clipping_; }

    void setContentSize(const Size& size) override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform,
               const DrawState& parentState) override;
    void draw(Renderer* renderer, const AffineTransform& worldTransform,
              const DrawState& state) override;
    void dumpProperties(mjjson::Json& node) const override;

  protected:
    Layout() = default;

  private:
    void layoutBackground();

    Scale9Sprite* background_ = nullptr;
    std::string backgroundName_;
    bool backgroundScale9_ = false;
    bool clipping_ = false;
    bool hasColor_ = false;
    Color4B color_;
};

}  // namespace engine::ui
