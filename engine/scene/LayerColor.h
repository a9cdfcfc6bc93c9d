// A full-screen layer filled with one colour at some opacity: the backdrop of every panel.
// Its colour and opacity do not cascade, so a half-transparent black panel keeps its pictures
// fully opaque and untinted.
#pragma once

#include "engine/scene/Scene.h"

namespace engine {

class LayerColor : public Layer {
  public:
    // Covers the visible area.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    static LayerColor* create() { return create(Color4B(0, 0, 0, 0)); }

    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);
    const char* typeName() const override { return "LayerColor"; }

    void draw(Renderer* renderer, const AffineTransform& worldTransform,
              const DrawState& state) override;
    void dumpProperties(mjjson::Json& node) const override;

  protected:
    LayerColor() = default;
};

}  // namespace engine
