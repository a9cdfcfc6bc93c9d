/*
 * Implements the actions that change a node over time, the ones that act at once, and the ones
 * that combine others. A factory stores the settings; startWithTarget then reads the node's
 * current values, and update(t) writes the state for progress t, where 1 is the end. Sequence and
 * Spawn turn their own progress into seconds and from that into each child's progress, while
 * RepeatForever passes on raw frame time. Since a child's update may stop the whole group, the
 * groups compare target_ with the node they began with before going on.
 */
#include "engine/scene/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

template <class T, class Init>
T* make(Init&& initialise) {
    return createWith(new T(), std::forward<Init>(initialise));
}

// Returns `to` itself at the end, because from + (to - from) can miss it by a rounding error. From
// 10 to 20 at t = 0.25 gives 12.5.
float lerp(float from, float to, float t) {
    return t >= 1 ? to : from + (to - from) * t;
}

Vec2 lerp(const Vec2& from, const Vec2& to, float t) {
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
}

}  // namespace

// --- move ---

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return make<MoveBy>([&](MoveBy* a) {
        a->delta_ = delta;
        return a->initWithDuration(duration);
    });
}

// The start is read here and not in create(), so two moves by (10, 0) in a Sequence on a node at
// (0, 0) end at (20, 0).
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    end_ = start_ + delta_;
}

// Writes an absolute position worked out from the captured start. Two moves running at once on a
// node therefore do not add up: the one updated last decides.
void MoveBy::update(float t) {
    if (target_) {
        target_->setPosition(lerp(start_, end_, t));
    }
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return make<MoveTo>([&](MoveTo* a) {
        a->destination_ = position;
        return a->initWithDuration(duration);
    });
}

// Only the end point differs from MoveBy, whose update does the moving. MoveBy's own start is
// bypassed because it would derive the end from delta_, which this class does not set.
void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    end_ = destination_;
}

// --- scale ---

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return make<ScaleTo>([&](ScaleTo* a) {
        a->endX_ = scaleX;
        a->endY_ = scaleY;
        return a->initWithDuration(duration);
    });
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (target_) {
        target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
    }
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return make<ScaleBy>([&](ScaleBy* a) {
        a->factorX_ = factorX;
        a->factorY_ = factorY;
        return a->initWithDuration(duration);
    });
}

// ScaleTo's start must run first, as it fills in the start values multiplied here. A scale of 2
// with factor 1.5 ends at 3; under RepeatForever the next round starts from 3 and ends at 4.5.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

// --- rotate ---

RotateTo* RotateTo::create(float duration, float degrees) {
    return make<RotateTo>([&](RotateTo* a) {
        a->end_ = degrees;
        return a->initWithDuration(duration);
    });
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

// The plain difference is used: from 350 to 10 degrees the node turns back through 180 at the
// halfway point.
void RotateTo::update(float t) {
    if (target_) {
        target_->setRotation(lerp(start_, end_, t));
    }
}

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    return make<RotateBy>([&](RotateBy* a) {
        a->delta_ = deltaDegrees;
        return a->initWithDuration(duration);
    });
}

// The end is worked out again at each start, so a repeated turn goes on from where the last round
// left the node.
void RotateBy::startWithTarget(Node* target) {
    RotateTo::startWithTarget(target);
    end_ = start_ + delta_;
}

// --- fade ---

bool FadeTo::initFade(float duration, uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return make<FadeTo>([&](FadeTo* a) { return a->initFade(duration, opacity); });
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) {
        // Worked out in float, since a fade downwards has a negative difference. Rounding keeps
        // the result nearest the true value: 0 to 255 at t = 0.5 is 127.5 and becomes 128, where a
        // bare cast would give 127. The clamp keeps the cast within a byte.
        float value = lerp(static_cast<float>(start_), static_cast<float>(end_), t);
        target_->setOpacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
    }
}

// Starts from the opacity the node has, not from 0, so a node that is already opaque shows no
// change.
FadeIn* FadeIn::create(float duration) {
    return make<FadeIn>([&](FadeIn* a) { return a->initFade(duration, 255); });
}

FadeOut* FadeOut::create(float duration) {
    return make<FadeOut>([&](FadeOut* a) { return a->initFade(duration, 0); });
}

// Adds no update of its own; its length is what holds back the actions after it in a Sequence.
DelayTime* DelayTime::create(float duration) {
    return make<DelayTime>([&](DelayTime* a) { return a->initWithDuration(duration); });
}

// --- sequence ---

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return make<Sequence>([&](Sequence* s) {
        // starts_ runs parallel to actions_ and holds the second at which each child begins:
        // lengths 1, 0 and 2 give starts 0, 1 and 1 and a total of 3. The sum is kept in double so
        // that rounding does not build up over a long list.
        double total = 0;
        for (FiniteTimeAction* action : actions) {
            if (!action) {
                continue;
            }
            s->actions_.emplace_back(action);
            s->starts_.push_back(total);
            total += action->getDuration();
        }
        return s->initWithDuration(static_cast<float>(total));
    });
}

// No child is started here. Each starts in update when its turn comes, so the values it captures
// include what the earlier ones did.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

// Only the child in progress needs stopping: those before it were stopped as they finished, and
// those after it have not started.
void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) {
        actions_[current_]->stop();
    }
    currentStarted_ = false;
    ActionInterval::stop();
}

// Finishes every child whose end has passed, then updates the one that is under way. With lengths
// 1 and 2 at t = 0.5, now is 1.5: the first gets update(1) and is stopped, the second starts and
// gets (1.5 - 1) / 2 = 0.25.
void Sequence::update(float t) {
    double now = t * static_cast<double>(getDuration());
    Node* target = target_;
    for (; current_ < actions_.size(); ++current_) {
        FiniteTimeAction* action = actions_[current_];
        if (!currentStarted_) {
            action->startWithTarget(target);
            currentStarted_ = true;
        }
        double start = starts_[current_];
        double length = action->getDuration();
        // At t = 1 all remaining children finish, even if rounding puts now just short of the last
        // end. A child of no length counts as finished once reached, so the division below never
        // sees a zero length.
        bool finished = t >= 1 || now >= start + length;
        if (!finished) {
            action->update(static_cast<float>(std::clamp((now - start) / length, 0.0, 1.0)));
            return;
        }
        action->update(1);
        // The action may have stopped this sequence (a CallFunc that removes the node).
        if (target_ != target) {
            return;
        }
        action->stop();
        currentStarted_ = false;
    }
}

// --- spawn ---

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return make<Spawn>([&](Spawn* s) {
        float longest = 0;
        for (FiniteTimeAction* action : actions) {
            if (action) {
                s->actions_.emplace_back(action);
                longest = std::max(longest, action->getDuration());
            }
        }
        return s->initWithDuration(longest);
    });
}

// All children capture the node's values now, before any of them has changed it.
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (auto& action : actions_) {
        action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        // finished_ is empty until the first start, hence the size check. Children that ended
        // early were stopped in update and are not stopped twice.
        if (i < finished_.size() && !finished_[i]) {
            actions_[i]->stop();
            finished_[i] = true;
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    double now = t * static_cast<double>(getDuration());
    Node* target = target_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) {
            continue;
        }
        // Each child runs on its own length: with lengths 1 and 2 at t = 0.75, now is 1.5, so the
        // first finishes and the second gets 0.75. A length of 0 is finished at once and is not
        // divided by.
        double length = actions_[i]->getDuration();
        bool finished = t >= 1 || now >= length;
        actions_[i]->update(finished ? 1.0f : static_cast<float>(now / length));
        if (target_ != target) {
            return;
        }
        if (finished) {
            // Stopped as soon as it ends, so a short child no longer writes to the node while
            // longer ones go on.
            actions_[i]->stop();
            finished_[i] = true;
        }
    }
}

// --- repeat ---

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        return nullptr;
    }
    return make<RepeatForever>([&](RepeatForever* r) {
        r->inner_ = action;
        return true;
    });
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

// The only way a repeat ends, since isDone() is always false. The inner action is not filed with
// the manager, so it has to be stopped from here.
void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    Node* target = target_;
    inner_->step(dt);
    if (target_ != target || !inner_->isDone()) {
        return;
    }
    // Carry the time past the end into the next round, once per frame at most, so an action
    // of no length repeats once a frame instead of spinning.
    double overflow = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target);
    if (overflow > 0 && inner_->getDuration() > 0) {
        inner_->step(static_cast<float>(overflow));
    }
}

// --- instant ---

CallFunc* CallFunc::create(std::function<void()> function) {
    return make<CallFunc>([&](CallFunc* a) {
        a->function_ = std::move(function);
        return true;
    });
}

// Does not look at target_, and ignores the progress value: each update is one call.
void CallFunc::update(float) {
    if (function_) {
        // A copy: the call may release this action.
        auto function = function_;
        function();
    }
}

Show* Show::create() {
    return make<Show>([](Show*) { return true; });
}

void Show::update(float) {
    if (target_) {
        target_->setVisible(true);
    }
}

Hide* Hide::create() {
    return make<Hide>([](Hide*) { return true; });
}

void Hide::update(float) {
    if (target_) {
        target_->setVisible(false);
    }
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return make<RemoveSelf>([&](RemoveSelf* a) {
        a->cleanup_ = cleanup;
        return true;
    });
}

// Removing the node may stop this action and the group it belongs to, which is the case Sequence
// and Spawn check for after a child's update.
void RemoveSelf::update(float) {
    if (target_) {
        target_->removeFromParentAndCleanup(cleanup_);
    }
}

}  // namespace engine
