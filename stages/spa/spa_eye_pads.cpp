// The eye pads: a pad held over its own under-eye mark lifts the mark, rests on the eye for three
// seconds, slides away below the stage, and its thumbnail comes back on the panel soon after.
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "stages/spa/spa.h"
#include "stages/spa/spa_eye_pads.h"
#include "stages/spa/spa_layout.h"

using namespace spaLayout;

namespace {

constexpr float kMarkFade = 0.2f;
constexpr float kPadRest = 3;
constexpr float kPadSlide = 0.5f;
constexpr float kThumbnailBack = 3.6f;
// A thumbnail at this opacity stands for a pad in use; the panel's rescaling leaves it alone.
constexpr uint8_t kPadInUse = 254;

}  // namespace

void SpaEyeMarks::lift(int side, float fade) {
    copies_[size_t(side)]->setOpacity(0);
    marks_[size_t(side)]->runAction(eng::Sequence::create({eng::FadeTo::create(fade, 0), eng::Hide::create()}));
    lifted_[size_t(side)] = true;
}

void Spa::layEyePad(stageKit::Segment move) {
    const bool right = ctx_.held == kRightEyePad;
    eng::Sprite* pad = ctx_.tool(ctx_.held);
    eng::Sprite* padThumb = thumb(right ? kRightEyePadThumb : kLeftEyePadThumb);
    const int side = right ? 1 : 0;
    eng::Sprite* mark = eyeMarks_.mark(side);

    // The pads keep whatever scale the probe last had.
    followFinger(move.current);
    if (!ctx_.drag.probe()->getBoundingBox().intersectsRect(mark->getBoundingBox())) return;

    // The pad stays on the face; the rest of this touch does nothing.
    ctx_.held = kNoTool;
    ctx_.drag.letGo();
    auto& audio = eng::Audio::instance();
    if (mark->isVisible()) {
        eyeMarks_.lift(side, kMarkFade);
        ctx_.sparkle({mark->getPositionX() / f_.sx, mark->getPositionY() / f_.sy});
        if (right) testMarksCleared();
    }
    StopHand();
    padThumb->setOpacity(kPadInUse);

    pad->setLocalZOrder(0);
    pad->setPosition(onStage(right ? kRightEyePadRest : kLeftEyePadRest));
    pad->setLocalZOrder(2);
    pad->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kPadRest),
         eng::MoveTo::create(kPadSlide, {pad->getPositionX(), kPadGoneY * f_.sy})}));
    padThumb->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kThumbnailBack), eng::ScaleTo::create(0.1, 1), eng::FadeTo::create(0, 255)}));

    if (!right) testMarksCleared();
    audio.playEffect("cucumber.mp3");
}

void Spa::testMarksCleared() {
    if (!eyeMarks_.bothLifted()) return;
    // Hairs already plucked: the hints go straight on to the pimples.
    ctx_.moveHints(blemishes_.hairsDone() ? HintStep::PimpleTool : HintStep::Tweezers, 2);
    ToolAction();
}
