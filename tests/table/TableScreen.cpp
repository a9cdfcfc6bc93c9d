/*
 * Builds an offscreen engine session out of process-wide state: the director, search paths,
 * caches, missing-picture set and log sink. Two live objects would disturb each other, so destroy
 * one before making the next. A caller adds nodes to the scene, lets advance() run director
 * frames, then takes a screenshot, which draws that same scene directly through the renderer.
 */
#include "tests/table/TableScreen.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/MissingPictures.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace tabletest {

TableScreen::TableScreen(const std::string& assets, float height) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setFrameSize(960, height);
    director->setDesignResolutionSize(960, 540, engine::ResolutionPolicy::FixedWidth);
    auto& files = engine::FileUtils::getInstance();
    files.setResourceRoot(assets);
    files.setSearchPaths({"Image/Number", "Image"});
    engine::AudioEngine::getInstance().useNullBackend();
    engine::clearMissingPictures();
    // The sink holds its own share of the list, so a late message never reaches a freed one.
    engine::setLogSink([log = log_](const std::string& line) { log->push_back(line); });

    renderer_ = engine::Renderer::createHeadless(960, static_cast<int>(height));
    renderer_->setDesignWidth(960);
    scene_ = engine::Scene::create();
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Image/Playing.plist");
    if (engine::Sprite* felt = engine::Sprite::createWithSpriteFrameName("img_yxz_bg.png")) {
        felt->setPosition(480, height / 2);
        scene_->addChild(felt, -10);
    }
    director->runWithScene(scene_.get());
    director->mainLoop();
}

// The scene goes before the caches and renderer its sprites draw with; the sink goes last, so
// teardown messages are still logged.
TableScreen::~TableScreen() {
    engine::Director::getInstance()->reset();
    scene_ = nullptr;
    engine::SpriteFrameCache::getInstance().removeSpriteFrames();
    engine::TextureCache::getInstance().removeAllTextures();
    renderer_.reset();
    engine::setLogSink(nullptr);
}

// Runs whole frames, so it may overshoot by part of one. The tolerance absorbs rounding: 1.0f / 60
// is slightly above the double 1.0 / 60, and a clock stepping by the latter would otherwise run
// two frames.
void TableScreen::advance(float seconds) {
    engine::Director* director = engine::Director::getInstance();
    const double end = director->getTotalTime() + seconds;
    while (director->getTotalTime() + 1e-6 < end) {
        director->mainLoop();
    }
}

void TableScreen::render() {
    renderer_->renderFrame(scene_.get());
}

bool TableScreen::screenshot(const std::string& path) {
    render();
    return renderer_->saveScreenshot(path);
}

const std::set<std::string>& TableScreen::missing() const {
    return engine::missingPictures();
}

}  // namespace tabletest
