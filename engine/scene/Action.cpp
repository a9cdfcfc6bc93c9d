#include "engine/scene/Action.h"

#include <algorithm>

namespace engine {
namespace {

// Steps are float seconds; an action of 1 s at 60 frames per second ends on its 60th frame.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(0.0f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

bool ActionInterval::isDone() const {
    return elapsed_ + kTimeTolerance >= duration_;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    double progress = duration_ > 0 ? elapsed_ / duration_ : 1.0;
    update(isDone() ? 1.0f : static_cast<float>(std::clamp(progress, 0.0, 1.0)));
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1);
}

}  // namespace engine
