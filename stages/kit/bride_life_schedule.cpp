/*
 * Counts frames for blinks, reactions and breathing: step() advances the counters, react(), hold()
 * and release() reset them, and the two curves are worked out from them on demand.
 */
#include "stages/kit/bride_life_schedule.h"

#include <cmath>
#include <numbers>

#include "engine/services/random.h"

namespace stageKit {

BrideLifeSchedule::BrideLifeSchedule(eng::Random& random) : random_(&random), toBlink_(kFirstBlinkFrames) {}

int BrideLifeSchedule::drawGap() { return random_->intRange(kBlinkGapMinFrames, kBlinkGapMaxFrames); }

void BrideLifeSchedule::step() {
    ++frame_;
    if (reactionAt_ >= 0 && ++reactionAt_ >= kReactionFrames) reactionAt_ = -1;
    // Only blinking is handled below, so a hold leaves the breath and a reaction running.
    if (held_) return;
    if (blinkLeft_ > 0) {
        // If never held, the 120th step shuts her eyes and the 127th opens them and draws the next
        // gap.
        if (--blinkLeft_ == 0) toBlink_ = drawGap();
    } else if (--toBlink_ <= 0) {
        blinkLeft_ = kBlinkFrames;
    }
}

void BrideLifeSchedule::react() { reactionAt_ = 0; }

void BrideLifeSchedule::hold() {
    held_ = true;
    blinkLeft_ = 0;
}

void BrideLifeSchedule::release() {
    if (!held_) return;
    held_ = false;
    toBlink_ = drawGap();
}

float BrideLifeSchedule::reaction() const {
    if (reactionAt_ < 0) return 0;
    return float(std::sin(std::numbers::pi * reactionAt_ / kReactionFrames));
}

float BrideLifeSchedule::breath() const {
    const double phase = double(frame_ % kBreathFrames) / kBreathFrames;
    return float(0.5 - 0.5 * std::cos(2 * std::numbers::pi * phase));
}

}  // namespace stageKit
