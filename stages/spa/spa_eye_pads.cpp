#include "stages/spa/spa_eye_pads.h"

#include "engine/actions/actions.h"
#include "engine/services/audio.h"
#include "stages/spa/spa_layout.h"

using namespace spaLayout;
using namespace spaIds;

namespace {

constexpr float kMarkFade = 0.2f;
constexpr float kPadRest = 3;
constexpr float kPadSlide = 0.5f;
constexpr float kThumbnailBack = 3.6f;
// A thumbnail at this opacity stands for a pad in use; the panel's rescaling leaves it alone.
constexpr uint8_t kPadInUse = 254;

int sideOf(int tool) { return tool == kRightEyePad ? 1 : 0; }

}  // namespace

void SpaEyePads::showHand(int tool) {
    ctx_.hintHand.pressAt(tool == kRightEyePad ? kRightEyePadHint : kLeftEyePadHint);
}

// A thumbnail whose pad lies on the eye waits out of sight until the pad is back; a pulse would
// bring it back early and let the same pad be picked twice.
bool SpaEyePads::pulsesOnHint(int tool) const {
    return ctx_.thumb(tool == kRightEyePad ? kRightEyePadThumb : kLeftEyePadThumb)->getOpacity() == 255;
}

void SpaEyePads::reset() {
    takeOff({kLeftEyePad, kRightEyePad});
    for (Thumb t : {kLeftEyePadThumb, kRightEyePadThumb}) {
        ctx_.thumb(t)->setScale(1);
        ctx_.thumb(t)->setLocalZOrder(15);
    }
}

// The pads keep whatever scale the probe last had.
int SpaEyePads::targetUnder(int tool, const eng::Rect& probe) const {
    const int side = sideOf(tool);
    return probe.intersectsRect(marks_[size_t(side)]->getBoundingBox()) ? side : kNoTarget;
}

void SpaEyePads::lift(int side) {
    copies_[size_t(side)]->setOpacity(0);
    marks_[size_t(side)]->runAction(eng::Sequence::create({eng::FadeTo::create(kMarkFade, 0), eng::Hide::create()}));
    lifted_[size_t(side)] = true;
}

// The pad stays on the face: its mark's sparkle, then its rest and slide; the sound comes last.
void SpaEyePads::lay(int tool, int side) {
    const bool right = side == 1;
    eng::Sprite* pad = ctx_.tool(tool);
    eng::Sprite* padThumb = ctx_.thumb(right ? kRightEyePadThumb : kLeftEyePadThumb);
    eng::Sprite* mark = marks_[size_t(side)];
    if (mark->isVisible()) {
        lift(side);
        ctx_.sparkle({mark->getPositionX() / ctx_.f.sx, mark->getPositionY() / ctx_.f.sy});
        if (right) testMarksCleared();
    }
    ctx_.hintHand.stop();
    padThumb->setOpacity(kPadInUse);

    pad->setLocalZOrder(0);
    pad->setPosition(ctx_.onStage(right ? kRightEyePadRest : kLeftEyePadRest));
    pad->setLocalZOrder(2);
    pad->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kPadRest),
         eng::MoveTo::create(kPadSlide, {pad->getPositionX(), kPadGoneY * ctx_.f.sy})}));
    padThumb->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kThumbnailBack), eng::ScaleTo::create(0.1, 1), eng::FadeTo::create(0, 255)}));

    if (!right) testMarksCleared();
    eng::Audio::instance().playEffect("cucumber.mp3");
}

void SpaEyePads::testMarksCleared() {
    if (!lifted_[0] || !lifted_[1]) return;
    // Hairs already plucked: the hints go straight on to the pimples.
    ctx_.moveHints(blemishes_.hairsDone() ? HintStep::PimpleTool : HintStep::Tweezers, 2);
    ctx_.showHints();
}
