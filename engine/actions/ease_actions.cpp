/*
 * Steps an inner action by progress rather than time: the wrapper starts and stops it alongside
 * itself and forwards each update through the curve.
 */
#include "engine/actions/ease_actions.h"

namespace eng {

bool ActionEase::init(ActionInterval* inner) {
    if (!inner) return false;
    inner_ = inner;
    return initWithDuration(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { inner_->update(ease(t)); }

}  // namespace eng
