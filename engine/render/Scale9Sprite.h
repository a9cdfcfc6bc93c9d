// A picture stretched to any size by nine slices: the corners keep their size, the edges
// stretch along one axis, the centre along both.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Scale9Sprite : public Node {
  public:
    // `capInsets` is the centre slice in the picture's pixels (origin top left); an empty
    // rectangle takes the middle third of each side.
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName,
                                                   const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());

    const char* typeName() const override { return "Scale9Sprite"; }

    // Keeps the present size unless none was set yet.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
    // The size it is drawn at; the same as the content size.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getOriginalSize() const { return frame_ ? frame_->getOriginalSize() : Size(); }

    void draw(Renderer* renderer, const AffineTransform& worldTransform,
              const DrawState& state) override;
    void dumpProperties(mjjson::Json& node) const override;

  protected:
    Scale9Sprite() = default;

  private:
    bool initWithFrame(SpriteFrame* frame, const Rect& capInsets);
    // The centre slice actually used: the insets, clamped into the picture.
    Rect centreSlice() const;

    RefPtr<SpriteFrame> frame_;
    Rect capInsets_;
};

}  // namespace engine
