/*
 * Keeps the timers of all targets in two lists, per-frame callbacks sorted by priority and
 * interval timers in order of arrival, and runs both from update(), the per-frame ones first.
 * While update() walks the lists their length and order stay fixed: add() parks new timers in
 * added_, and kill() only flags a timer, which the sweep after the walk removes. targets_ holds
 * one entry per target with live timers, carrying its pause flag and their count, and the entry
 * goes when the last of them is killed.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
namespace {

// Frame times are sums of float steps; a timer due at 1.0 s must fire on the frame that reaches
// 0.99999994 s rather than one frame late.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

struct Scheduler::Timer {
    Ref* target = nullptr;
    std::string key;
    Callback callback;
    bool isUpdate = false;
    int priority = 0;
    uint64_t order = 0;
    double interval = 0;
    double delay = 0;
    bool waitingForDelay = false;
    unsigned remainingRepeats = 0;  // calls left after the next one, or kRepeatForever
    // Time gathered since the last call, including the remainder that call left over.
    double elapsed = 0;
    bool dead = false;
    // Points into targets_, whose elements keep their address when the map grows. It may dangle
    // once the timer is dead, so test dead before following it.
    TargetState* state = nullptr;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::TargetState& Scheduler::stateFor(Ref* target, bool paused) {
    auto [it, inserted] = targets_.try_emplace(target);
    if (inserted) {
        it->second.paused = paused;
    }
    return it->second;
}

void Scheduler::add(const std::shared_ptr<Timer>& timer) {
    timer->order = nextOrder_++;
    // Timers still waiting in added_ count too, so their target can be paused and found before
    // they join a list.
    ++timer->state->timers;
    if (updating_) {
        added_.push_back(timer);
    } else {
        insert(timer);
    }
}

void Scheduler::insert(const std::shared_ptr<Timer>& timer) {
    if (timer->isUpdate) {
        // upper_bound lands after equal priorities, which keeps arrival order: with 0, 5, 5 in the
        // list, a new 5 goes last and a new 0 goes second.
        auto position = std::upper_bound(
            updates_.begin(), updates_.end(), timer,
            [](const auto& a, const auto& b) { return a->priority < b->priority; });
        updates_.insert(position, timer);
    } else {
        timers_.push_back(timer);
    }
}

void Scheduler::kill(Timer& timer) {
    if (timer.dead) {
        return;
    }
    timer.dead = true;
    // Erasing the entry destroys the state that timer.state points to, so nothing may read it
    // after this.
    if (--timer.state->timers == 0) {
        targets_.erase(timer.target);
    }
    // Free the callback now: its captures may own things that must not outlive the unschedule.
    // A callback that is running right now is kept alive by fire().
    timer.callback = nullptr;
}

void Scheduler::schedule(Callback callback, Ref* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    // Must come before stateFor(): killing the target's only timer erases its entry, and the new
    // timer needs one that lives on. In that case `paused` applies afresh.
    unschedule(key, target);
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->waitingForDelay = delay > 0;
    timer->remainingRepeats = repeat;
    timer->state = &stateFor(target, paused);
    add(timer);
}

void Scheduler::scheduleUpdate(Callback callback, Ref* target, int priority, bool paused) {
    unscheduleUpdate(target);
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->isUpdate = true;
    timer->priority = priority;
    timer->callback = std::move(callback);
    timer->state = &stateFor(target, paused);
    add(timer);
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
    // added_ is searched as well, so a timer created earlier in the same update() can still be
    // cancelled or replaced.
    for (auto* list : {&timers_, &added_}) {
        for (auto& timer : *list) {
            if (!timer->dead && !timer->isUpdate && timer->target == target && timer->key == key) {
                kill(*timer);
            }
        }
    }
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    for (auto* list : {&timers_, &added_}) {
        for (auto& timer : *list) {
            if (!timer->dead && !timer->isUpdate && timer->target == target && timer->key == key) {
                return true;
            }
        }
    }
    return false;
}

void Scheduler::unscheduleUpdate(Ref* target) {
    for (auto* list : {&updates_, &added_}) {
        for (auto& timer : *list) {
            if (!timer->dead && timer->isUpdate && timer->target == target) {
                kill(*timer);
            }
        }
    }
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    // No entry means no live timer, which spares the walk over three lists.
    if (!targets_.count(target)) {
        return;
    }
    for (auto* list : {&updates_, &timers_, &added_}) {
        for (auto& timer : *list) {
            if (!timer->dead && timer->target == target) {
                kill(*timer);
            }
        }
    }
}

void Scheduler::unscheduleAll() {
    for (auto* list : {&updates_, &timers_, &added_}) {
        for (auto& timer : *list) {
            kill(*timer);
        }
    }
}

void Scheduler::pauseTarget(Ref* target) {
    if (auto it = targets_.find(target); it != targets_.end()) {
        it->second.paused = true;
    }
}

void Scheduler::resumeTarget(Ref* target) {
    if (auto it = targets_.find(target); it != targets_.end()) {
        it->second.paused = false;
    }
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused;
}

void Scheduler::fire(const std::shared_ptr<Timer>& timer, float dt, bool lastCall) {
    // Held for the call: the callback may unschedule itself or free its target.
    Callback callback = timer->callback;
    RefPtr<Ref> keepTarget(timer->target);
    if (lastCall) {
        kill(*timer);  // dead before the call, so the callback may schedule its key again
    }
    callback(dt);
}

// With an interval of 0.5 and frames of 0.3, the second frame reaches 0.6, so the callback gets
// 0.6 and 0.1 carries over to the next period.
void Scheduler::runTimer(const std::shared_ptr<Timer>& timer, float dt) {
    timer->elapsed += dt;
    double due = timer->waitingForDelay ? timer->delay : timer->interval;
    if (timer->elapsed + kTimeTolerance < due) {
        return;
    }
    auto sinceLastCall = static_cast<float>(timer->elapsed);
    // At most one call per frame: after a stall the timer resumes its rhythm instead of
    // bunching calls; the remainder stays below one period.
    timer->elapsed = std::clamp(timer->elapsed - due, 0.0, timer->interval);
    // After a stall the clamp leaves a full interval, which would fire again on the next frame.
    // With an interval of 0.5 and 2.0 elapsed, 1.5 is clamped to 0.5 and then reset to 0 here.
    if (timer->elapsed + kTimeTolerance >= timer->interval) {
        timer->elapsed = 0;
    }
    timer->waitingForDelay = false;
    // A repeat of 2 gives three calls, entered with 2, 1 and 0 remaining; the one that finds 0 is
    // the last.
    bool lastCall = timer->remainingRepeats == 0;
    if (!lastCall && timer->remainingRepeats != kRepeatForever) {
        --timer->remainingRepeats;
    }
    fire(timer, sinceLastCall, lastCall);
}

void Scheduler::update(float dt) {
    updating_ = true;
    for (size_t i = 0, n = updates_.size(); i < n; ++i) {
        std::shared_ptr<Timer> timer = updates_[i];
        // dead is tested first because the state of a dead timer may already be gone.
        if (!timer->dead && !timer->state->paused) {
            fire(timer, dt, false);
        }
    }
    for (size_t i = 0, n = timers_.size(); i < n; ++i) {
        std::shared_ptr<Timer> timer = timers_[i];
        // A paused timer gathers no time, so after a resume it goes on from where it stopped.
        if (!timer->dead && !timer->state->paused) {
            runTimer(timer, dt);
        }
    }
    updating_ = false;
    auto isDead = [](const std::shared_ptr<Timer>& t) { return t->dead; };
    std::erase_if(updates_, isDead);
    std::erase_if(timers_, isDead);
    mergeAdded();
}

void Scheduler::mergeAdded() {
    std::vector<std::shared_ptr<Timer>> added;
    added.swap(added_);
    for (auto& timer : added) {
        // A timer killed before it could join is dropped here; the others start with nothing
        // elapsed from the frame that created them.
        if (!timer->dead) {
            insert(timer);
        }
    }
}

}  // namespace engine
