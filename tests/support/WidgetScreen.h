// A running headless scene with the shipped assets, for widget tests that need touches.
#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/MissingPictures.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace widgettest {

// Puts an empty scene on the shared director for as long as the object lives, so a test can add
// widgets to scene(), send touches and let time pass. The constructor resets the director and sets
// up files and sound before the scene runs; the destructor takes the scene down before it empties
// the picture caches.
class WidgetScreen {
  public:
    WidgetScreen() {
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        auto& files = engine::FileUtils::getInstance();
        files.setResourceRoot(MAHJONG_TEST_ASSETS);
        files.setSearchPaths({"Image/Number", "Image"});
        engine::AudioEngine::getInstance().useNullBackend();
        engine::clearMissingPictures();
        scene_ = engine::Scene::create();
        director->runWithScene(scene_.get());
        // One frame applies the scene change, so the scene is already running when the constructor
        // returns.
        director->mainLoop();
    }
    ~WidgetScreen() {
        engine::Director::getInstance()->reset();
        scene_ = nullptr;
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
    }
    engine::Scene* scene() const { return scene_.get(); }
    void advance(double seconds) {
        engine::Director* director = engine::Director::getInstance();
        const double end = director->getTotalTime() + seconds;
        // Runs whole frames, so it may end slightly late. The margin absorbs rounding: a clock at
        // 0.9999999 counts as having reached 1 and gets no extra frame.
        while (director->getTotalTime() + 1e-6 < end) {
            director->mainLoop();
        }
    }
    static bool touch(engine::TouchPhase phase, engine::Vec2 at) {
        return engine::EventDispatcher::getInstance()->dispatchTouch(phase, 1, at);
    }
    // The middle of a node on the screen.
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

  private:
    engine::RefPtr<engine::Scene> scene_;
};

}  // namespace widgettest
