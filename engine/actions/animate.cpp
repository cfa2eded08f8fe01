/*
 * Turns progress through an animation into picture changes on a sprite. Starting saves the
 * sprite's current picture, updates map progress to a frame index and set the texture when that
 * index changes, and stopping can put the saved picture back.
 */
#include "engine/actions/animate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/sprite.h"

namespace eng {

bool Animation::init(std::vector<std::string> frames, float delayPerUnit) {
    frames_ = std::move(frames);
    delay_ = std::max(0.0f, delayPerUnit);
    return true;
}

bool Animate::init(Animation* animation) {
    if (!animation) return false;
    animation_ = animation;
    return initWithDuration(animation->getDuration());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    if (!sprite_ && !warned_) {
        std::fprintf(stderr, "Animate: target is not a sprite; the animation is skipped\n");
        warned_ = true;  // once, not every time a repeat restarts it
    }
    original_ = sprite_ ? sprite_->getFileName() : std::string();
    shown_ = -1;
}

void Animate::stop() {
    // Restores only if this run has set a frame; sprite_ is cleared next, so a repeated stop skips
    // this.
    if (sprite_ && shown_ >= 0 && animation_->getRestoreOriginalFrame()) sprite_->setTexture(original_);
    sprite_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    const auto& frames = animation_->getFrames();
    if (!sprite_ || frames.empty()) return;
    const int count = static_cast<int>(frames.size());
    // A little slack so that a frame boundary reached by summed steps of float time is not missed.
    constexpr float kSlack = 1e-4f;
    // With 4 frames, t = 0.5 gives 2.0001, so frame 2; t = 1 gives 4, which the clamp holds at
    // index 3.
    const int index = std::clamp(static_cast<int>(std::floor(t * static_cast<float>(count) + kSlack)), 0, count - 1);
    if (index == shown_) return;
    shown_ = index;
    sprite_->setTexture(frames[static_cast<size_t>(index)]);
}

}  // namespace eng
