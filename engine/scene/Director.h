// The director: the scene stack, the design resolution, the clock and the frame loop.
//
// One frame (mainLoop):
//   1. work posted from other threads (runOnMainThread) runs;
//   2. a pending scene change takes effect (onExit of the old scene, onEnter of the new);
//   3. unless the game is paused, timers and then actions advance by the frame's time;
//   4. a frame renderer, when one is installed, draws the running scene;
//   5. the autorelease pool is drained.
// Input is dispatched between frames by whoever pumps it (the window, the script driver), and
// keeps flowing while the game is paused.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Scene;

// Fixed width: the design width always spans the window's width; the visible height follows
// the window's aspect ratio.
enum class ResolutionPolicy { FixedWidth };

// Virtual: every frame advances time by exactly one frame interval, without waiting (headless
// runs and tests). Wall: frames measure real time.
enum class ClockMode { Virtual, Wall };

class Director {
  public:
    static Director* getInstance();

    // --- scenes; changes take effect at the start of the next frame ---
    void runWithScene(Scene* scene);
    // Covers the running scene, which gets onExit and stays on the stack.
    void pushScene(Scene* scene);
    // Drops the top scene (onExit, cleanup, released); the one below enters again. Popping the
    // last scene ends the director.
    void popScene();
    // Drops every scene above the bottom one.
    void popToRootScene();
    // Swaps the top scene for another; the old one is cleaned up and released.
    void replaceScene(Scene* scene);
    // Drops every scene at the next frame; hasEnded() then reports it.
    void end();
    bool hasEnded() const { return ended_; }
    Scene* getRunningScene() const { return running_; }
    // The scene that runs once the pending changes are made (the running one when none is).
    Scene* getTopScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    // Scenes on the stack, counting changes not yet applied.
    size_t getSceneCount() const { return stack_.size(); }
    // A push, pop or replace asked for that the next frame has yet to carry out.
    bool isSceneChangePending() const { return sceneChangePending_; }

    // --- view ---
    // Window size in pixels.
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    // The design-unit area the window shows; the same as the window size in design units.
    Size getVisibleSize() const { return visibleSize_; }
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    // A window pixel position (origin top left, y down) in design units (origin bottom left)
    // of the running scene (see sceneFit).
    Vec2 convertFrameToDesign(const Vec2& pixel) const;
    // How a scene laid out for the visible size it was built at (its content size) is shown
    // once the window has changed: shrunk to fit when the window got lower, centred on what is
    // left over, so that nothing of it falls off the screen. Identity for a scene built at the
    // present size and for one laid out again at each change (Scene::setRelayoutOnResize);
    // screens built afterwards are laid out for the new size.
    AffineTransform sceneFit(const Scene* scene) const;
    // The smallest a touch target may be, in window points (CSS pixels in a web page): a
    // button drawn smaller takes touches up to this size around it (engine/ui/Widget). 0, the
    // default, leaves touches to what is drawn, as a mouse wants.
    void setMinimumTouchSize(float points);
    float getMinimumTouchSize() const { return minimumTouchPoints_; }
    // The same in the running scene's units (its fit into the window counted).
    float minimumTouchSizeInScene() const;

    // --- time ---
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    void setClockMode(ClockMode mode);
    // Game time runs `scale` times as fast as the clock in both modes (a debug speed-up for
    // long scripted runs); 1 by default.
    void setTimeScale(double scale);
    double getTimeScale() const { return timeScale_; }
    // Seconds of game time since the director started (or was reset).
    double getTotalTime() const { return totalTime_; }
    uint64_t getTotalFrames() const { return totalFrames_; }

    // One frame, its length taken from the clock and the time scale. A wall-clock frame counts
    // at most a quarter of a second: a stall (a dragged window, a debugger) must not replay
    // seconds of game time at once.
    void mainLoop();
    // One frame of the given length.
    void mainLoop(float dt);
    // In wall-clock mode, sleeps until the next frame is due; returns at once otherwise.
    void waitForNextFrame();

    // Pausing the game stops timers and actions; input and posted work go on.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // Stopping the animation stops timers, actions and drawing (the application is hidden).
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }

    // --- the application's lifecycle ---
    void setLifecycleHandlers(std::function<void()> didEnterBackground,
                              std::function<void()> willEnterForeground);
    // Called by the platform layer; runs the game's handler. The game's handlers are expected
    // to stop or start the animation and the music.
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // Safe from any thread: `work` runs on the main thread at the start of the next frame.
    void runOnMainThread(std::function<void()> work);
    // Main thread: runs the work posted so far at once, without a frame. An exit calls it
    // before reset(), which would drop it: what other threads handed over (a purchase the
    // host confirmed) still takes effect.
    void runPostedWork();

    Scheduler* getScheduler() { return &scheduler_; }
    ActionManager* getActionManager() { return &actionManager_; }

    // Draws a frame; installed by the drawing module for windowed runs.
    void setFrameRenderer(std::function<void(Scene* running)> renderer);

    // Back to a fresh start (tests, the demo's exit): every scene is exited, cleaned up and
    // released, all timers, actions and posted work dropped, the pool drained and the settings
    // restored to 960 x 540, fixed width, 60 frames per second, virtual clock, touches on what
    // is drawn.
    void reset();
    // Runs at every reset(), after the scenes are gone; for modules with state of their own
    // (the event dispatcher drops its listeners). Hooks stay installed across resets.
    void addResetHook(std::function<void()> hook);

  private:
    Director();
    // The frame itself; the clock keeps the exact length, callbacks get it as a float.
    void frame(double dt);
    void applySceneChange();
    void updateVisibleSize();
    void retire(Scene* scene);

    std::vector<RefPtr<Scene>> stack_;
    RefPtr<Scene> running_;
    // Scenes taken off the stack, cleaned up when the change is applied.
    std::vector<RefPtr<Scene>> retired_;
    bool sceneChangePending_ = false;
    bool endRequested_ = false;
    bool ended_ = false;

    Size frameSize_{960, 540};
    Size designSize_{960, 540};
    Size visibleSize_{960, 540};
    float frameScale_ = 1;
    float minimumTouchPoints_ = 0;

    double animationInterval_ = 1.0 / 60;
    ClockMode clockMode_ = ClockMode::Virtual;
    double timeScale_ = 1;
    double totalTime_ = 0;
    uint64_t totalFrames_ = 0;
    float deltaTime_ = 0;
    std::chrono::steady_clock::time_point lastFrame_;
    bool nextDeltaIsZero_ = true;

    bool paused_ = false;
    bool animating_ = true;

    std::function<void()> didEnterBackground_;
    std::function<void()> willEnterForeground_;
    std::function<void(Scene*)> frameRenderer_;
    std::vector<std::function<void()>> resetHooks_;

    std::mutex postedMutex_;  // the only lock: other threads hand work over here
    std::vector<std::function<void()>> posted_;

    Scheduler scheduler_;
    ActionManager actionManager_;
};

}  // namespace engine
