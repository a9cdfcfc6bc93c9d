// The tests' one headless screen: the engine's headless stage (the director at the design
// resolution, any visible height, on the virtual clock; the shipped assets or another folder;
// the silent audio recorder; an offscreen renderer) with the common atlas loaded, a temporary
// writable directory, and the trace (TraceCapture) and the engine's diagnostics collected
// instead of printed. By default it runs an empty scene with a node beneath everything
// that counts the touches and keys reaching it; fixtures that run scenes of their own (the lobby,
// a table) ask for none.
#pragma once

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/MissingPictures.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Automation.h"
#include "engine/testing/HeadlessStage.h"
#include "tests/support/TempDir.h"
#include "tests/support/TraceCapture.h"

namespace testutil {

struct ScreenOptions {
    float height = 540;
    std::string assets = MAHJONG_TEST_ASSETS;
    // False: nothing runs until the test runs a scene of its own.
    bool emptyScene = true;
};

class HeadlessScreen {
  public:
    explicit HeadlessScreen(float height = 540) : HeadlessScreen(ScreenOptions{height}) {}
    explicit HeadlessScreen(const ScreenOptions& options)
        : trace(options.assets), stage({options.assets, options.height, options.emptyScene}) {
        engine::FileUtils::getInstance().setWritablePath(dir.path());
        engine::setLogSink([log = m_engineLog](const std::string& line) { log->push_back(line); });
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Image/Common.plist");
        if (scene()) {
            countWhatReachesBeneath();
        }
    }
    ~HeadlessScreen() {
        engine::setLogSink(nullptr);
        engine::FileUtils::getInstance().setWritablePath("");
    }
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    // The empty scene the screen runs (null when it runs none).
    engine::Scene* scene() const { return stage.scene(); }
    // The running scene (the empty one, or whatever the test ran since).
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

    // Lets frames pass on the virtual clock (timers, actions, input queued meanwhile).
    void advance(double seconds) { bot.advance(seconds); }
    void frames(int count) { bot.advanceFrames(count); }

    // The middle of a node on the screen, in design units.
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // One phase of a touch, delivered at once (no frame passes).
    static bool touch(engine::TouchPhase phase, engine::Vec2 at) {
        return engine::EventDispatcher::getInstance()->dispatchTouch(phase, 1, at);
    }
    // Taps the middle of a node through the script player, as a player would.
    bool tap(const engine::Node* node) {
        const engine::Vec2 at = centreOf(node);
        return bot.tap(at.x, at.y);
    }

    // Draws the running scene offscreen.
    void render() { stage.render(); }
    // Renders the running scene to a PNG named `name`: in $MAHJONG_SCREENSHOT_DIR when set
    // (for looking at), else in the temporary directory.
    bool screenshot(const std::string& name) {
        const char* keep = std::getenv("MAHJONG_SCREENSHOT_DIR");
        return screenshotAt((keep && *keep ? std::string(keep) + "/" : dir.path()) + name);
    }
    // Renders the running scene to the PNG at `path`.
    bool screenshotAt(const std::string& path) { return stage.screenshot(path); }

    // Pictures the engine reported missing since the screen was made.
    static const std::set<std::string>& missing() { return engine::missingPictures(); }
    // The engine's diagnostics since the screen was made.
    const std::vector<std::string>& engineLog() const { return *m_engineLog; }

    TempDir dir;
    TraceCapture trace;
    engine::HeadlessStage stage;
    engine::Sprite* beneath = nullptr;
    engine::Automation bot;
    int touchesBeneath = 0;
    int keysBeneath = 0;

  private:
    // The screen beneath every dialog: a full-screen node hearing every touch and key that
    // nothing above it takes.
    void countWhatReachesBeneath() {
        beneath = engine::Sprite::create();
        beneath->setContentSize(engine::Director::getInstance()->getVisibleSize());
        beneath->setAnchorPoint(engine::Vec2(0, 0));
        scene()->addChild(beneath, -10);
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
    }

    std::shared_ptr<std::vector<std::string>> m_engineLog =
        std::make_shared<std::vector<std::string>>();
};

}  // namespace testutil
