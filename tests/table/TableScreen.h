// A headless screen for the table views: the director at the design resolution (any visible
// height), the shipped assets, the silent audio recorder, a running scene with the table's
// background, and a renderer for screenshots. Missing pictures are collected, not printed.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace tabletest {

class TableScreen {
  public:
    // `assets` is the resource root; `height` the visible height in design units.
    explicit TableScreen(const std::string& assets, float height = 540);
    ~TableScreen();
    TableScreen(const TableScreen&) = delete;
    TableScreen& operator=(const TableScreen&) = delete;

    engine::Scene* scene() const { return scene_.get(); }
    // Lets frames pass on the virtual clock (timers, actions, input queued meanwhile).
    void advance(float seconds);
    // Draws the scene offscreen; a screenshot also writes it to a PNG.
    void render();
    bool screenshot(const std::string& path);
    // Pictures the engine reported missing since the screen was made.
    const std::set<std::string>& missing() const;
    // The engine's diagnostics since the screen was made.
    const std::vector<std::string>& logLines() const { return *log_; }

  private:
    std::unique_ptr<engine::Renderer> renderer_;
    engine::RefPtr<engine::Scene> scene_;
    std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
};

}  // namespace tabletest
