/*
 * Keeps the clock of timed actions and the done flag of instant ones, turning both into update()
 * calls. Starting an action rewinds it, so the same object can run again.
 */
#include "engine/actions/action.h"

#include <algorithm>

namespace eng {

bool ActionInterval::initWithDuration(double d) {
    duration_ = std::max(0.0, d);
    elapsed_ = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

bool ActionInterval::isDone() const { return elapsed_ >= duration_ - kTimeEpsilon; }

void ActionInterval::step(float dt) { advanceTo(elapsed_ + dt); }

void ActionInterval::advanceTo(double elapsed) {
    elapsed_ = elapsed;
    // A zero duration goes straight to 1, avoiding a division by zero.
    const double t = duration_ <= kTimeEpsilon ? 1.0 : std::clamp(elapsed_ / duration_, 0.0, 1.0);
    // Steps summing to just under the duration still finish on exactly 1.
    update(isDone() ? 1.0f : static_cast<float>(t));
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float /*dt*/) {
    done_ = true;
    update(1);
}

void ActionInstant::advanceTo(double /*elapsed*/) {
    // Repeated calls from a composite take effect once per start.
    if (done_) return;
    done_ = true;
    update(1);
}

}  // namespace eng
