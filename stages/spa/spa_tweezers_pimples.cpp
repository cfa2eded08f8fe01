// The tweezers pluck the stray eyebrow hairs under their tip, and the pimple tool squeezes the
// pimples under its tip. Each counts to ten and then marks its step finished with 11, so it
// completes only once a visit.
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "stages/spa/spa.h"
#include "stages/spa/spa_layout.h"

namespace {

constexpr float kPinchFrame = 0.2f;
constexpr float kHairFall = 1;
constexpr int kHairFallenZ = 10;

}  // namespace

void Spa::pluckHairs(stageKit::Segment move) {
    followFinger(move.current);
    const eng::Rect tip = drag_.probe()->getBoundingBox();
    auto& audio = eng::Audio::instance();
    // Every hair under the tip goes in this one move.
    for (int i = 0; i < kHairCount; ++i) {
        eng::Sprite* hair = hairs_[i];
        if (!tip.containsPoint(hair->getPosition()) || plucked_[i]) continue;
        StopHand();
        audio.playEffect("plucker.mp3");
        toolSprite(kTweezers)->runAction(eng::Animate::create(
            eng::Animation::create({"Spa_Twizzer_use1.png", "Spa_Twizzer_use2.png"}, kPinchFrame)));
        hairCopies_[i]->setOpacity(0);
        plucked_[i] = true;
        hair->setLocalZOrder(kHairFallenZ);
        hair->runAction(eng::MoveTo::create(kHairFall, {hair->getPositionX(), spaLayout::kFallenY * f_.sy}));
        ++pluckedCount_;
    }
    if (pluckedCount_ != kHairCount) return;
    pluckedCount_ = kStepDone;
    audio.playEffect("object_tap_sparkle.mp3");
    starBurst(spaLayout::kStarBurstSpot);
    if (stepPhase_ == 2) {
        hintStep_ = HintStep::PimpleTool;
        stepPhase_ = 3;
    }
}

void Spa::squeezePimples(stageKit::Segment move) {
    followFinger(move.current);
    const eng::Rect tip = drag_.probe()->getBoundingBox();
    auto& audio = eng::Audio::instance();
    for (int i = 0; i < kPimpleCount; ++i) {
        eng::Sprite* pimple = pimples_[i];
        if (!tip.containsPoint(pimple->getPosition()) || squeezed_[i]) continue;
        audio.playEffect("p4_pimle.mp3");
        pimpleCopies_[i]->setOpacity(0);
        squeezed_[i] = true;
        pimple->setVisible(false);
        hintRings_[i]->setVisible(false);
        if (++poppedCount_ != kPimpleCount) continue;
        poppedCount_ = kStepDone;
        starBurst(spaLayout::kStarBurstSpot);
        audio.playEffect("object_tap_sparkle.mp3");
        if (stepPhase_ == 3) {
            hintStep_ = HintStep::NextPage;
            stepPhase_ = 4;
        }
    }
}
