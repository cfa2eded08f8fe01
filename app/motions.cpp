/*
 * Composes the engine's scale, move, delay and sequence actions into the game's stock motions. One
 * helper builds the two-step scaling body that both breathing variants wrap, and the rest are
 * one-shot sequences or a beat with a rest. Nothing runs here: the caller gets an action and runs
 * it on a node.
 */
#include "app/motions.h"

#include <vector>

#include "engine/actions/actions.h"
#include "engine/core/node.h"

namespace motion {

namespace {

eng::Sequence* inAndOut(float low, float high, double seconds) {
    return eng::Sequence::create({eng::ScaleTo::create(seconds, low), eng::ScaleTo::create(seconds, high)});
}

}  // namespace

eng::Action* breathe(float low, float high, double seconds) {
    return eng::RepeatForever::create(inAndOut(low, high, seconds));
}

eng::FiniteTimeAction* breatheEndless(float low, float high, double seconds) {
    // A counted Repeat is finite-time, so it can be a step of a sequence. At 0.5 s each way a
    // round takes 1 s, and kEndless rounds last about 136 years.
    return eng::Repeat::create(inAndOut(low, high, seconds), kEndless);
}

eng::Action* pulse(float peak, double seconds, double pause) {
    return eng::RepeatForever::create(eng::Sequence::create(
        {eng::ScaleTo::create(seconds, peak), eng::ScaleTo::create(seconds, 1), eng::DelayTime::create(pause)}));
}

eng::FiniteTimeAction* press(std::initializer_list<float> scales, double seconds) {
    std::vector<eng::FiniteTimeAction*> steps;
    for (float s : scales) steps.push_back(eng::ScaleTo::create(seconds, s));
    return eng::Sequence::create(steps);
}

eng::FiniteTimeAction* glide(eng::Vec2 to, double seconds) {
    return eng::EaseBackInOut::create(eng::MoveTo::create(seconds, to));
}

eng::FiniteTimeAction* slideX(const eng::Node* node, float x, double seconds, double after) {
    // The y is read while the action is being built, so `node` must not be null, and any vertical
    // move made during the wait is undone.
    return eng::Sequence::create(
        {eng::DelayTime::create(after), eng::MoveTo::create(seconds, {x, node->getPositionY()})});
}

}  // namespace motion
