// The eye pads: a pad held over its own under-eye mark lifts the mark, rests on the eye for three
// seconds, slides away below the stage, and its thumbnail comes back on the panel soon after.
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "stages/spa/spa.h"
#include "stages/spa/spa_eye_layout.h"

using namespace spaEyeLayout;

namespace {

constexpr float kMarkFade = 0.2f;
constexpr float kPadRest = 3;
constexpr float kPadSlide = 0.5f;
constexpr float kThumbnailBack = 3.6f;
// A thumbnail at this opacity stands for a pad in use; the panel's rescaling leaves it alone.
constexpr uint8_t kPadInUse = 254;

}  // namespace

void Spa::layEyePad(eng::Vec2 point) {
    const bool right = selectedTool_ == kRightEyePad;
    eng::Sprite* pad = right ? rightEyePad_ : leftEyePad_;
    eng::Sprite* thumb = right ? rightEyePadThumb_ : leftEyePadThumb_;
    eng::Sprite* mark = right ? rightMark_ : leftMark_;
    eng::Sprite* markCopy = right ? rightMarkCopy_ : leftMarkCopy_;

    // The pads keep whatever scale the probe last had.
    followFinger(point);
    if (!brushProbe_->getBoundingBox().intersectsRect(mark->getBoundingBox())) return;

    // The pad stays on the face; the rest of this touch does nothing.
    selectedTool_ = kNoTool;
    auto& audio = eng::Audio::instance();
    if (mark->isVisible()) {
        // Later snapshots of the face leave the mark out.
        markCopy->setOpacity(0);
        mark->runAction(eng::Sequence::create({eng::FadeTo::create(kMarkFade, 0), eng::Hide::create()}));
        audio.playEffect("object_tap_sparkle.mp3");
        starBurst({mark->getPositionX() / f_.sx, mark->getPositionY() / f_.sy});
        mark->setTag(1);
        if (right) testMarksCleared();
    }
    StopHand();
    thumb->setTag(0);
    thumb->setOpacity(kPadInUse);

    pad->setLocalZOrder(0);
    pad->setPosition(onStage(right ? kRightEyePadRest : kLeftEyePadRest, f_));
    pad->setLocalZOrder(2);
    pad->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kPadRest),
         eng::MoveTo::create(kPadSlide, {pad->getPositionX(), kPadGoneY * f_.sy})}));
    thumb->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kThumbnailBack), eng::ScaleTo::create(0.1, 1), eng::FadeTo::create(0, 255)}));

    if (!right) testMarksCleared();
    audio.playEffect("cucumber.mp3");
}

void Spa::testMarksCleared() {
    if (leftMark_->getTag() != 1 || rightMark_->getTag() != 1) return;
    stepPhase_ = 2;
    // Hairs already plucked: the hints go straight on to the pimples.
    hintStep_ = pluckedCount_ == 11 ? 15 : 14;
    ToolAction();
}
