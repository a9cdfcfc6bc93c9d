// The engine demo: a lobby with a one-second tick, a node on an endless action sequence, a button
// that opens a swallowing panel, a button that pushes a second scene, and the back key closing
// whatever is in front (the panel, the second scene, then the demo itself).
#pragma once

#include <functional>
#include <string>

#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

namespace engine::demo {

// A node that counts something and shows the count in dumps.
class DemoCounter : public Node {
  public:
    static DemoCounter* create(const std::string& name);
    const char* typeName() const override { return "DemoCounter"; }
    void dumpProperties(mjjson::Json& node) const override;
    void increment() { ++count_; }
    int count() const { return count_; }

  private:
    int count_ = 0;
};

// A rectangle that fires on a tap that begins and ends inside it; it swallows its touches.
class DemoButton : public Node {
  public:
    static DemoButton* create(const std::string& name, const Rect& frame,
                              std::function<void()> onClick);
    const char* typeName() const override { return "DemoButton"; }

  private:
    bool init(const std::string& name, const Rect& frame, std::function<void()> onClick);
    bool hits(const Vec2& worldPoint) const;
    std::function<void()> onClick_;
};

class DemoPanel : public LayerColor {
  public:
    static DemoPanel* create();
    const char* typeName() const override { return "DemoPanel"; }

  private:
    bool init() override;
};

class DemoLobby : public Scene {
  public:
    ENGINE_CREATE_FUNC(DemoLobby)
    const char* typeName() const override { return "DemoLobby"; }
    bool init() override;
    void onEnter() override;
};

class DemoDetail : public Scene {
  public:
    ENGINE_CREATE_FUNC(DemoDetail)
    const char* typeName() const override { return "DemoDetail"; }
    bool init() override;
};

}  // namespace engine::demo
