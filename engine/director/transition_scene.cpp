#include "engine/director/transition_scene.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/director/director.h"

namespace eng {

bool TransitionScene::initWithDuration(float duration, Scene* in) {
    if (!in || !Scene::init()) return false;
    in_ = in;
    duration_ = std::max(0.0f, duration);
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (in_ && !in_->isRunning()) in_->onEnter();
    scheduleUpdate();
}

void TransitionScene::onExit() {
    Scene::onExit();
    // Replaced by another scene: the incoming scene never takes over and leaves with it.
    if (!handedOver_ && in_ && in_->isRunning()) in_->onExit();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (!handedOver_ && in_) in_->cleanup();
    // The outgoing scene was kept whole for the touches it had claimed; now they hear no more.
    if (out_ && out_ != in_) out_->cleanup();
}

void TransitionScene::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    const bool done = elapsed_ + kTimeEpsilon >= duration_;
    progressTo(done ? 1.0f : static_cast<float>(elapsed_ / duration_));
    if (done) finish();
}

void TransitionScene::finish() {
    finished_ = true;
    unscheduleUpdate();
    Director::instance().replaceScene(in_.get());
}

}  // namespace eng
