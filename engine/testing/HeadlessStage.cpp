/*
 * Sets up the process-wide director, file lookup and audio for offscreen drawing, with a renderer
 * of its own. The director is reset before it is configured, and the optional scene gets one main
 * loop pass before the constructor returns. Stages alive together share those singletons, so
 * destroying one resets the director under the other.
 */
#include "engine/testing/HeadlessStage.h"

#include "engine/audio/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/MissingPictures.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

HeadlessStage::HeadlessStage(const Options& options) {
    Director* director = Director::getInstance();
    director->reset();
    director->setFrameSize(960, options.height);
    director->setDesignResolutionSize(960, 540, ResolutionPolicy::FixedWidth);
    FileUtils& files = FileUtils::getInstance();
    files.setResourceRoot(options.assets);
    files.setSearchPaths({"Image/Number", "Image"});
    AudioEngine::getInstance().useNullBackend();
    clearMissingPictures();
    renderer_ = Renderer::createHeadless(960, static_cast<int>(options.height));
    renderer_->setDesignWidth(960);
    if (options.emptyScene) {
        scene_ = Scene::create();
        director->runWithScene(scene_.get());
        director->mainLoop();
    }
}

HeadlessStage::~HeadlessStage() {
    // The director is reset while scene_ still holds its reference, and the renderer goes last,
    // after the caches have dropped their frames and textures.
    Director::getInstance()->reset();
    scene_ = nullptr;
    SpriteFrameCache::getInstance().removeSpriteFrames();
    TextureCache::getInstance().removeAllTextures();
    renderer_.reset();
}

void HeadlessStage::render() {
    renderer_->renderFrame(Director::getInstance()->getRunningScene());
}

bool HeadlessStage::screenshot(const std::string& path) {
    render();
    return renderer_->saveScreenshot(path);
}

}  // namespace engine
