// Timers driven by the director's clock: per-frame updates, interval callbacks and one-shot
// delays, per target, with pause and resume.
//
// Callbacks may schedule and unschedule anything, including themselves, and may remove (and so
// free) their own node: the target is kept alive until its callback returns, new timers start
// counting from the next frame, and removed ones never fire again.
//
// Targets are not retained: a target must unschedule before it dies. Nodes do it themselves
// (cleanup and destructor); other Ref targets must call unscheduleAllForTarget.
#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Ref;

class Scheduler {
  public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = UINT_MAX;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls `callback` every `interval` seconds (0 = every frame), `repeat` more times after the
    // first call, which comes after `delay` (or after `interval` when delay is 0). A known
    // (target, key) pair is replaced. `paused` applies when the target has no timers yet.
    void schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(Callback callback, Ref* target, float interval, bool paused,
                  const std::string& key) {
        schedule(std::move(callback), target, interval, kRepeatForever, 0, paused, key);
    }
    void unschedule(const std::string& key, Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;

    // One per-frame callback per target, ordered by priority (lower first), then by arrival.
    void scheduleUpdate(Callback callback, Ref* target, int priority, bool paused);
    void unscheduleUpdate(Ref* target);

    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Advances every timer by dt seconds.
    void update(float dt);

  private:
    struct Timer;
    struct TargetState {
        bool paused = false;
        int timers = 0;
    };

    TargetState& stateFor(Ref* target, bool paused);
    void add(const std::shared_ptr<Timer>& timer);
    // Into the update list by priority, or among the timers.
    void insert(const std::shared_ptr<Timer>& timer);
    void kill(Timer& timer);
    void fire(const std::shared_ptr<Timer>& timer, float dt, bool lastCall);
    void runTimer(const std::shared_ptr<Timer>& timer, float dt);
    void mergeAdded();

    std::vector<std::shared_ptr<Timer>> updates_;
    std::vector<std::shared_ptr<Timer>> timers_;
    // Timers created while update() runs; they join after it.
    std::vector<std::shared_ptr<Timer>> added_;
    std::unordered_map<const Ref*, TargetState> targets_;
    uint64_t nextOrder_ = 0;
    bool updating_ = false;
};

}  // namespace engine
