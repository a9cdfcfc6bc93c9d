// The root of a screen. It covers the visible area; the director runs one scene at a time.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
  public:
    ENGINE_CREATE_FUNC(Scene)
    bool init() override;
    const char* typeName() const override { return "Scene"; }

    // A screen whose parts stand at fractions of the visible size is laid out again when the
    // visible area changes (the window is resized, a phone turned), as if it had been built at
    // the new size; any other is fitted into it (Director::sceneFit). Off by default.
    void setRelayoutOnResize(bool on) { relayoutOnResize_ = on; }
    bool relayoutsOnResize() const { return relayoutOnResize_; }
    // The visible area is now `visible` (the director calls it): each part on the scene, and
    // each part of a full-screen layer on it, keeps its place as fractions of the area, and
    // the full-screen layers (a panel's dimming) take the new size. Sizes and scales stay.
    virtual void relayout(const Size& visible);

  protected:
    Scene() = default;

  private:
    bool relayoutOnResize_ = false;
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
