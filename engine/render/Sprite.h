// A picture on screen: one sprite frame (an atlas frame or a whole file), drawn at its pixel
// size. A sprite whose picture is missing stays in the tree, empty, and draws nothing.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
  public:
    // An empty sprite, anchored at its centre like every sprite.
    static Sprite* create();
    // A whole picture file, found through the search paths.
    static Sprite* create(const std::string& file);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);

    bool init() override;
    const char* typeName() const override { return "Sprite"; }

    // Shows another picture; the content size becomes the picture's size.
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    void setTexture(const std::string& file);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }

    void draw(Renderer* renderer, const AffineTransform& worldTransform,
              const DrawState& state) override;
    void dumpProperties(mjjson::Json& node) const override;

  protected:
    Sprite() = default;

  private:
    RefPtr<SpriteFrame> frame_;
    bool flippedX_ = false;
};

// The frame of that name, or nullptr after reporting it missing.
SpriteFrame* findSpriteFrame(const std::string& frameName);
// A frame of the whole picture file, or nullptr after reporting it missing.
SpriteFrame* loadPictureFrame(const std::string& file);

}  // namespace engine
