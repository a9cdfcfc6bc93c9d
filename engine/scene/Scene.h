// The root of a screen. It covers the visible area; the director runs one scene at a time.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
  public:
    ENGINE_CREATE_FUNC(Scene)
    bool init() override;
    const char* typeName() const override { return "Scene"; }

  protected:
    Scene() = default;
};

// A full-screen container (the visible area) for a screen's parts.
class Layer : public Node {
  public:
    ENGINE_CREATE_FUNC(Layer)
    bool init() override;
    const char* typeName() const override { return "Layer"; }

  protected:
    Layer() = default;
};

}  // namespace engine
