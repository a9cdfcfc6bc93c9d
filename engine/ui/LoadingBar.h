// A progress bar: its picture shown from the left (or right) edge up to a percentage.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

class LoadingBar : public Widget {
  public:
    enum class Direction { LEFT, RIGHT };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& name, TextureResType type = TextureResType::LOCAL,
                              float percent = 0);
    const char* typeName() const override { return "LoadingBar"; }

    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    // 0 to 100; values outside are clamped.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    // LEFT fills from the left edge.
    void setDirection(Direction direction) { direction_ = direction; }

    void draw(Renderer* renderer, const AffineTransform& worldTransform,
              const DrawState& state) override;
    void dumpProperties(mjjson::Json& node) const override;

  protected:
    LoadingBar() = default;

  private:
    RefPtr<SpriteFrame> frame_;
    float percent_ = 0;
    Direction direction_ = Direction::LEFT;
};

}  // namespace engine::ui
