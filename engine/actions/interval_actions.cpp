/*
 * Changes node properties over a duration: init() stores the goal, startWithTarget() samples the
 * node's current state, and update() writes the value for progress t. Because the state is sampled
 * at each start, repeating a "To" action heads for the same end, while a "By" action applies its
 * change again from where the node then is. Updates compute from the stored start, not from the
 * last written value, so rounding does not build up, and outside changes to the same property are
 * overwritten.
 */
#include "engine/actions/interval_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace eng {

namespace {

// Exact at t = 1, so "to" actions land on their target despite rounding.
float lerp(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }
Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

// Eased progress can leave [0, 1], and casting an out-of-range float is undefined, hence the
// clamp: 0 to 200 at t = 1.5 gives 300, stored as 255.
uint8_t lerpChannel(uint8_t a, uint8_t b, float t) {
    const float v = std::round(lerp(a, b, t));
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

}  // namespace

// --- move ---------------------------------------------------------------------------------------

bool MoveTo::init(double duration, Vec2 position) {
    end_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) { target_->setPosition(lerp(start_, end_, t)); }

bool MoveBy::init(double duration, Vec2 delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

// At t = 1 the product is the delta itself, so the end needs no special case as in lerp().
void MoveBy::update(float t) { target_->setPosition(start_ + delta_ * t); }

// --- scale --------------------------------------------------------------------------------------

bool ScaleTo::init(double duration, float sx, float sy) {
    endX_ = sx;
    endY_ = sy;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) { target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t)); }

bool ScaleBy::init(double duration, float fx, float fy) {
    factorX_ = fx;
    factorY_ = fy;
    return initWithDuration(duration);
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

// The end is derived from the sampled scale: a factor of 2 on 1.5 runs to 3, and a second run goes
// from 3 to 6.
void ScaleBy::update(float t) {
    target_->setScale(lerp(startX_, startX_ * factorX_, t), lerp(startY_, startY_ * factorY_, t));
}

// --- rotate -------------------------------------------------------------------------------------

bool RotateTo::init(double duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

// Degrees are interpolated without wrapping: a start of 350 and an end of 10 turn back through 340
// degrees, not forward through 20.
void RotateTo::update(float t) { target_->setRotation(lerp(start_, end_, t)); }

bool RotateBy::init(double duration, float degrees) {
    delta_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) { target_->setRotation(start_ + delta_ * t); }

// --- jump ---------------------------------------------------------------------------------------

bool JumpBy::init(double duration, Vec2 delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    // A negative count becomes 0, which makes the lift in update() zero and the jump a straight
    // move.
    jumps_ = std::max(0, jumps);
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float t) {
    // Each hop is the parabola 4h·f·(1 - f) over its share f of the way; it is zero where hops
    // meet, so the node lands on the straight line at the end of every hop.
    const float hops = t * static_cast<float>(jumps_);
    // With 2 jumps and height 100, t = 0.125 gives f = 0.25 and a lift of 75, and t = 0.25 gives
    // the full 100. Rounding down keeps f from going negative when an easing sends t below 0.
    const float f = hops - std::floor(hops);
    const float lift = 4.0f * height_ * f * (1.0f - f);
    target_->setPosition(start_ + delta_ * t + Vec2(0, lift));
}

bool JumpTo::init(double duration, Vec2 position, float height, int jumps) {
    end_ = position;
    // The empty delta is a placeholder, since the distance depends on where the node stands at the
    // start.
    return JumpBy::init(duration, {}, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Must follow the base call, which samples start_. A repeat that begins at the end point gets
    // a zero delta and hops in place.
    delta_ = end_ - start_;
}

// --- look ---------------------------------------------------------------------------------------

bool FadeTo::init(double duration, uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

// Fading from 0 to 255 at t = 0.5 gives 127.5, which rounds to 128.
void FadeTo::update(float t) { target_->setOpacity(lerpChannel(start_, end_, t)); }

bool TintTo::init(double duration, Color3B color) {
    end_ = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    // Channels move independently: at t = 0.25, red from 255 to 0 gives 191 while blue from 0 to
    // 100 gives 25.
    target_->setColor({lerpChannel(start_.r, end_.r, t), lerpChannel(start_.g, end_.g, t),
                       lerpChannel(start_.b, end_.b, t)});
}

}  // namespace eng
