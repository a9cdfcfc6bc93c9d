// A headless screen for dialogs and panels: the director at the design resolution, the shipped
// assets with the common atlas loaded, the silent audio recorder, a running scene, a renderer
// for screenshots, a temporary writable directory, and a node beneath everything that counts
// the touches and keys that reach it. Missing pictures are collected, not printed.
#pragma once

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/MissingPictures.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Automation.h"
#include "tests/support/TempDir.h"
#include "tests/support/TraceCapture.h"

namespace testutil {

class HeadlessScreen {
  public:
    explicit HeadlessScreen(float height = 540) {
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setFrameSize(960, height);
        director->setDesignResolutionSize(960, 540, engine::ResolutionPolicy::FixedWidth);
        auto& files = engine::FileUtils::getInstance();
        files.setSearchPaths({"Image/Number", "Image"});
        files.setWritablePath(dir.path());
        engine::AudioEngine::getInstance().useNullBackend();
        engine::clearMissingPictures();
        engine::setLogSink([](const std::string&) {});
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Image/Common.plist");

        renderer = engine::Renderer::createHeadless(960, static_cast<int>(height));
        renderer->setDesignWidth(960);
        scene = engine::Scene::create();
        // The screen beneath every dialog: a full-screen sprite hearing every touch and key.
        beneath = engine::Sprite::create();
        beneath->setContentSize(engine::Size(960, height));
        beneath->setAnchorPoint(engine::Vec2(0, 0));
        scene->addChild(beneath, -10);
        auto* touches = engine::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBeneath;
            return true;
        };
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](engine::KeyCode, engine::Event*) { ++keysBeneath; };
        auto* dispatcher = engine::EventDispatcher::getInstance();
        dispatcher->addEventListenerWithSceneGraphPriority(touches, beneath);
        dispatcher->addEventListenerWithSceneGraphPriority(keys, beneath);
        director->runWithScene(scene.get());
        director->mainLoop();
    }
    ~HeadlessScreen() {
        engine::Director::getInstance()->reset();
        scene = nullptr;
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
        renderer.reset();
        engine::setLogSink(nullptr);
        engine::FileUtils::getInstance().setWritablePath("");
    }
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    // Taps the middle of a node.
    bool tap(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 at =
            node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        return bot.tap(at.x, at.y);
    }

    // Renders the running scene to a PNG named `name`: in $MAHJONG_SCREENSHOT_DIR when set
    // (for looking at), else in the temporary directory.
    bool screenshot(const std::string& name) {
        const char* keep = std::getenv("MAHJONG_SCREENSHOT_DIR");
        const std::string path = (keep && *keep ? std::string(keep) + "/" : dir.path()) + name;
        renderer->renderFrame(engine::Director::getInstance()->getRunningScene());
        return renderer->saveScreenshot(path);
    }

    const std::set<std::string>& missing() const { return engine::missingPictures(); }

    TempDir dir;
    TraceCapture trace{MAHJONG_TEST_ASSETS};
    std::unique_ptr<engine::Renderer> renderer;
    engine::RefPtr<engine::Scene> scene;
    engine::Sprite* beneath = nullptr;
    engine::Automation bot;
    int touchesBeneath = 0;
    int keysBeneath = 0;
};

}  // namespace testutil
