/*
 * Picks a renderer, draws the running scene with it and has the result written as a PNG. An open
 * window's renderer comes first; otherwise one offscreen renderer is kept in a static and remade
 * when it no longer fits.
 */
#include "engine/render/Screenshot.h"

#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Kept between screenshots: headless scripts take many, and textures stay made for it.
std::unique_ptr<Renderer>& offscreen() {
    static std::unique_ptr<Renderer> renderer;
    return renderer;
}

Renderer* rendererForScreenshots() {
    if (Window* window = Window::current()) {
        return window->renderer();
    }
    Director* director = Director::getInstance();
    const int w = static_cast<int>(std::lround(director->getFrameSize().width));
    const int h = static_cast<int>(std::lround(director->getFrameSize().height));
    std::unique_ptr<Renderer>& renderer = offscreen();
    // Also replaced when another renderer has become current since, as textures are made for the
    // current one.
    if (!renderer || renderer.get() != Renderer::current() || renderer->pixelWidth() != w ||
        renderer->pixelHeight() != h) {
        // The old renderer goes first, so two surfaces are not held at once.
        renderer.reset();
        renderer = Renderer::createHeadless(w, h);
    }
    if (renderer) {
        renderer->setDesignWidth(director->getDesignResolutionSize().width);
    }
    return renderer.get();
}

}  // namespace

bool saveScreenshot(const std::string& path) {
    Scene* running = Director::getInstance()->getRunningScene();
    Renderer* renderer = rendererForScreenshots();
    if (!running || !renderer) {
        logMessage("screenshot: no running scene or renderer for %s", path.c_str());
        return false;
    }
    // Drawn without presenting, so the pixels can still be read back.
    renderer->drawFrame(running);
    return renderer->saveScreenshot(path);
}

}  // namespace engine
