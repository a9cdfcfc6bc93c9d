// A horizontal slider from 0 to 100: a track, a fill up to the value and a thumb the finger
// drags. Touching the track moves the thumb there.
#pragma once

#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Slider : public Widget {
  public:
    enum class EventType { ON_PERCENTAGE_CHANGED };
    using Callback = std::function<void(Ref* sender, EventType type)>;

    ENGINE_CREATE_FUNC(Slider)
    bool init() override;
    const char* typeName() const override { return "Slider"; }

    void loadBarTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadProgressBarTexture(const std::string& name,
                                TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "",
                              TextureResType type = TextureResType::LOCAL);

    // 0 to 100, clamped. Setting it calls no callback; only the finger does.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    void addEventListener(Callback callback) { callback_ = std::move(callback); }

    bool hitTest(const Vec2& worldPoint) const override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void dumpProperties(mjjson::Json& node) const override;

  protected:
    Slider() = default;
    void onStateChanged() override;

  private:
    void layoutChildren();
    void setPercentFromTouch(const Vec2& worldPoint);

    Sprite* track_ = nullptr;
    LoadingBar* fill_ = nullptr;
    Sprite* thumb_ = nullptr;
    RefPtr<SpriteFrame> thumbFrames_[3];
    int percent_ = 0;
    Callback callback_;
};

}  // namespace engine::ui
