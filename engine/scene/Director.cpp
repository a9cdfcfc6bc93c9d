/*
 * Drives the game one frame at a time over a stack of scenes. Calls that push, pop or replace
 * scenes only edit the stack and queue what left it; running_ catches up when applySceneChange
 * runs at the start of a frame, so a scene can replace itself from its own callback. A frame then
 * steps timers, steps actions and draws, with its time step taken from a fixed virtual clock, the
 * wall clock or the caller. The frame and design sizes give one scale, which the drawing area,
 * touch conversion and scene fitting share.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// The most game time one wall-clock frame may count, in seconds.
constexpr double kLongestWallFrame = 0.25;

}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes freed during static destruction would find no director.
    static Director* director = new Director();
    return director;
}

Director::Director() {
    updateVisibleSize();
}

// --- scenes ---

void Director::runWithScene(Scene* scene) {
    if (!stack_.empty()) {
        logMessage("runWithScene with a scene already running; replacing it");
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        logMessage("pushScene without a scene; ignored");
        return;
    }
    // A push made before the next frame cancels an end requested by popping the last scene.
    ended_ = false;
    endRequested_ = false;
    stack_.emplace_back(scene);
    sceneChangePending_ = true;
}

// Keeps a reference until applySceneChange has run onExit and cleanup. Callers retire a scene
// before dropping its stack entry, which may be the last thing holding it.
void Director::retire(Scene* scene) {
    retired_.emplace_back(scene);
    sceneChangePending_ = true;
}

void Director::popScene() {
    if (stack_.empty()) {
        return;
    }
    retire(stack_.back());
    stack_.pop_back();
    if (stack_.empty()) {
        endRequested_ = true;
    }
}

void Director::popToRootScene() {
    while (stack_.size() > 1) {
        retire(stack_.back());
        stack_.pop_back();
    }
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        logMessage("replaceScene without a scene; ignored");
        return;
    }
    if (stack_.empty()) {
        pushScene(scene);
        return;
    }
    retire(stack_.back());
    stack_.back() = scene;
}

void Director::end() {
    while (!stack_.empty()) {
        retire(stack_.back());
        stack_.pop_back();
    }
    endRequested_ = true;
    sceneChangePending_ = true;  // with no scene to retire, the end is still reported next frame
}

void Director::applySceneChange() {
    if (!sceneChangePending_) {
        return;
    }
    // Cleared before any callback runs, so a scene change made inside onExit, cleanup or onEnter
    // sets it again and is settled next frame.
    sceneChangePending_ = false;
    Scene* next = stack_.empty() ? nullptr : stack_.back().get();
    RefPtr<Scene> previous = running_;
    if (previous && previous != next && previous->isRunning()) {
        previous->onExit();
    }
    // Cleanup comes after onExit, so exit handlers still see their timers and actions.
    std::vector<RefPtr<Scene>> retired;
    // Emptying the member first means a cleanup() that retires another scene doesn't grow the list
    // being walked.
    retired.swap(retired_);
    for (const RefPtr<Scene>& scene : retired) {
        // A scene can be retired and still be on the stack, for instance when it was replaced by
        // itself or pushed twice; cleaning it up would stop a scene still in use.
        bool stillStacked = false;
        for (const RefPtr<Scene>& s : stack_) {
            stillStacked = stillStacked || s == scene;
        }
        if (!stillStacked) {
            scene->cleanup();
        }
    }
    retired.clear();
    previous.reset();
    running_ = next;
    // A scene uncovered by a pop had its onExit when it was covered, so it is entered again here;
    // one that stayed on top is left alone.
    if (next && !next->isRunning()) {
        next->onEnter();
    }
    if (endRequested_ && stack_.empty()) {
        endRequested_ = false;
        ended_ = true;
    }
}

// --- view ---

void Director::setFrameSize(float width, float height) {
    if (width <= 0 || height <= 0) {
        logMessage("frame size %gx%g refused", width, height);
        return;
    }
    frameSize_ = {width, height};
    updateVisibleSize();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    if (width <= 0 || height <= 0) {
        logMessage("design resolution %gx%g refused", width, height);
        return;
    }
    designSize_ = {width, height};
    updateVisibleSize();
}

// The design width always fills the frame and the height follows. A 1920x1200 frame with a 960x540
// design gives scale 2 and a visible size of 960x600. The scale is stored before the early return
// because it can change alone: 1920x1080 still shows 960x540.
void Director::updateVisibleSize() {
    frameScale_ = frameSize_.width / designSize_.width;
    const Size before = visibleSize_;
    visibleSize_ = {designSize_.width, frameSize_.height / frameScale_};
    if (visibleSize_ == before) {
        return;
    }
    for (const RefPtr<Scene>& scene : stack_) {
        if (scene->relayoutsOnResize()) {
            scene->relayout(visibleSize_);
        }
    }
}

// Frame y grows downwards and design y upwards, hence the flip. At scale 2 in a 1200-high frame,
// (200, 1000) becomes (100, 100) before the running scene's fit is undone.
Vec2 Director::convertFrameToDesign(const Vec2& pixel) const {
    const Vec2 visible{pixel.x / frameScale_, (frameSize_.height - pixel.y) / frameScale_};
    return running_ ? sceneFit(running_.get()).inverse().apply(visible) : visible;
}

AffineTransform Director::sceneFit(const Scene* scene) const {
    const Size laidOut = scene ? scene->getContentSize() : Size();
    if (laidOut.width <= 0 || laidOut.height <= 0 ||
        (laidOut.width == visibleSize_.width && laidOut.height == visibleSize_.height)) {
        return AffineTransform::identity();
    }
    // Capped at 1, so a scene is shrunk or centred but never enlarged. One laid out at 960x540
    // moves up 30 in a 960x600 view; in 960x480 it shrinks to 8/9 and is centred sideways.
    const float scale =
        std::min({1.0f, visibleSize_.width / laidOut.width, visibleSize_.height / laidOut.height});
    return AffineTransform::translation((visibleSize_.width - scale * laidOut.width) / 2,
                                        (visibleSize_.height - scale * laidOut.height) / 2) *
           AffineTransform::scale(scale, scale);
}

void Director::setMinimumTouchSize(float points) {
    minimumTouchPoints_ = points > 0 ? points : 0;
}

float Director::minimumTouchSizeInScene() const {
    const AffineTransform fit = sceneFit(running_.get());
    // Measuring a transformed unit vector cancels the translation and leaves the scale. A 44-point
    // minimum at frame scale 2 and fit scale 0.8 gives 27.5 scene units.
    const float fitScale = fit.apply(Vec2(1, 0)).distance(fit.apply(Vec2(0, 0)));
    return minimumTouchPoints_ / (frameScale_ * fitScale);
}

// --- time ---

void Director::setAnimationInterval(double seconds) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(seconds > 0)) {
        logMessage("frame interval %g refused", seconds);
        return;
    }
    animationInterval_ = seconds;
}

void Director::setClockMode(ClockMode mode) {
    clockMode_ = mode;
    // lastFrame_ may be stale or never set, so the next wall-clock frame counts no time.
    nextDeltaIsZero_ = true;
}

void Director::setTimeScale(double scale) {
    if (!(scale > 0)) {
        logMessage("time scale %g refused", scale);
        return;
    }
    timeScale_ = scale;
}

void Director::mainLoop() {
    if (clockMode_ == ClockMode::Virtual) {
        frame(animationInterval_ * timeScale_);
        return;
    }
    auto now = std::chrono::steady_clock::now();
    double dt = nextDeltaIsZero_ ? 0 : std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    nextDeltaIsZero_ = false;
    // The cap applies before the time scale: a 3 s stall at scale 2 advances the game by 0.5 s.
    frame(std::min(dt, kLongestWallFrame) * timeScale_);
}

void Director::mainLoop(float dt) {
    frame(dt);
}

// Posted work comes first, so a scene change it asks for takes effect in this same frame. Both
// still happen while animation is stopped; pausing skips only timers and actions, and drawing and
// totalTime_ go on. Draining last keeps autoreleased objects alive until the frame is over.
void Director::frame(double dt) {
    ++totalFrames_;
    deltaTime_ = static_cast<float>(dt);
    runPostedWork();
    applySceneChange();
    if (animating_) {
        totalTime_ += dt;
        actionManager_.beginFrame();
        if (!paused_) {
            scheduler_.update(deltaTime_);
            actionManager_.update(deltaTime_);
        }
        if (frameRenderer_ && running_) {
            frameRenderer_(running_);
        }
    }
    AutoreleasePool::drain();
}

void Director::waitForNextFrame() {
    if (clockMode_ != ClockMode::Wall) {
        return;
    }
    auto interval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(animationInterval_));
    // Counted from the frame's start, so its work is part of the interval; a frame that overran
    // doesn't sleep.
    std::this_thread::sleep_until(lastFrame_ + interval);
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

void Director::stopAnimation() {
    animating_ = false;
}

void Director::startAnimation() {
    animating_ = true;
    // The time spent hidden is not game time.
    nextDeltaIsZero_ = true;
}

// --- lifecycle and threads ---

void Director::setLifecycleHandlers(std::function<void()> didEnterBackground,
                                    std::function<void()> willEnterForeground) {
    didEnterBackground_ = std::move(didEnterBackground);
    willEnterForeground_ = std::move(willEnterForeground);
}

void Director::applicationDidEnterBackground() {
    if (didEnterBackground_) {
        didEnterBackground_();
    }
}

void Director::applicationWillEnterForeground() {
    if (willEnterForeground_) {
        willEnterForeground_();
    }
}

void Director::runOnMainThread(std::function<void()> work) {
    // posted_ is shared between threads, so every access holds this mutex.
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

void Director::runPostedWork() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(postedMutex_);
        work.swap(posted_);
    }
    // Run outside the lock: the work may post more (it runs next frame).
    for (auto& job : work) {
        job();
    }
}

void Director::setFrameRenderer(std::function<void(Scene*)> renderer) {
    frameRenderer_ = std::move(renderer);
}

void Director::reset() {
    end();
    // Settled at once rather than next frame, so scenes exit and clean up before timers, actions
    // and hooks are dealt with. It also sets ended_, which is why the flags are cleared further
    // down.
    applySceneChange();
    running_.reset();
    scheduler_.unscheduleAll();
    actionManager_.removeAllActions();
    {
        std::lock_guard lock(postedMutex_);
        posted_.clear();
    }
    for (auto& hook : resetHooks_) {
        hook();
    }
    AutoreleasePool::drain();
    ended_ = false;
    endRequested_ = false;
    frameSize_ = {960, 540};
    designSize_ = {960, 540};
    updateVisibleSize();
    minimumTouchPoints_ = 0;
    animationInterval_ = 1.0 / 60;
    clockMode_ = ClockMode::Virtual;
    timeScale_ = 1;
    totalTime_ = 0;
    totalFrames_ = 0;
    deltaTime_ = 0;
    nextDeltaIsZero_ = true;
    paused_ = false;
    animating_ = true;
    didEnterBackground_ = nullptr;
    willEnterForeground_ = nullptr;
    frameRenderer_ = nullptr;
}

void Director::addResetHook(std::function<void()> hook) {
    // Hooks outlive reset(), which runs them each time without clearing the list.
    resetHooks_.push_back(std::move(hook));
}

}  // namespace engine
