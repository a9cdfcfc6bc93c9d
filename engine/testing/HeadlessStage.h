// The stage of a program that draws without a window (the tests, the benchmarks, the table
// preview): the director reset to the design resolution (960 wide, the visible height asked
// for) on the virtual clock, the pictures read from a resource folder, silent audio that records
// what it is asked to play, an offscreen renderer and, unless asked otherwise, a running empty
// scene. Going, it resets the director and drops every loaded atlas and texture.
#pragma once

#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {

class HeadlessStage {
  public:
    struct Options {
        std::string assets;  // the resource root
        float height = 540;  // the visible height in design units
        // False: nothing runs until the program runs a scene of its own.
        bool emptyScene = true;
    };

    explicit HeadlessStage(const Options& options);
    ~HeadlessStage();
    HeadlessStage(const HeadlessStage&) = delete;
    HeadlessStage& operator=(const HeadlessStage&) = delete;

    // The empty scene the stage runs (null when it runs none).
    Scene* scene() const { return scene_.get(); }
    // Draws the running scene offscreen; a screenshot also writes it to a PNG.
    void render();
    bool screenshot(const std::string& path);

  private:
    std::unique_ptr<Renderer> renderer_;
    RefPtr<Scene> scene_;
};

}  // namespace engine
