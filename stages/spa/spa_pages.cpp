// The spa's six tool pages, the page buttons, the per-page reset, and the two hint hands.
#include "app/control_opacity.h"
#include "app/motions.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "stages/spa/spa.h"
#include "stages/spa/spa_layout.h"

using namespace spaLayout;

namespace {

constexpr float kPageTurnDelay = 0.3f;
constexpr float kTouchOffDelay = 0.001f;
constexpr float kTouchOnDelay = 0.2f;
constexpr float kPanelHandDelay = 0.2f;

// By page: the group that chooses the dirt and the washing flags (none on page 5), and the first
// hint step.
constexpr int kPageGroups[6] = {1, 2, 3, 4, 0, 5};
using enum spaIds::HintStep;
constexpr Spa::HintStep kFirstHintSteps[6] = {Soap, Mask1, Mask2, Mask3, EyePads, Cucumbers};

// A thumbnail asking to be picked.
void pulse(eng::Node* thumb) { thumb->runAction(motion::breatheEndless(0.95f, 1, 0.3)); }

}  // namespace

// The page's thumbnails leave the other way; touches stay off until the next page is in.
void Spa::tapPageButton(bool forward) {
    panelHintHand_.stop();
    if (!forward) {
        // The next button may be pulsing for a finished page.
        panel_.forwardArrow()->stopAllActions();
        panel_.forwardArrow()->setScale(1);
    }
    eng::Audio::instance().playEffect("tap.mp3");
    if (forward) panel_.turnForward(kOffLeftX);
    else panel_.turnBack(kOffRightX);
    scheduleOnce([this](float) { setTouchOff(); }, kTouchOffDelay, "setTouchOff");
    if (forward) scheduleOnce([this](float) { Next_Tap(); }, kPageTurnDelay, "Next_Tap");
    else scheduleOnce([this](float) { Prev_Tap(); }, kPageTurnDelay, "Prev_Tap");
}

void Spa::Next_Tap() { showPage(kOffRightX); }

void Spa::Prev_Tap() { showPage(kOffLeftX); }

// The page's thumbnails enter from `enterX`: the right after next, the left after previous.
void Spa::showPage(float enterX) {
    scheduleOnce([this](float) { setTouchOn(); }, kTouchOnDelay, "setTouchOn");
    Reset();
    panel_.parkAll(enterX);
    EyeBlink();
    const int page = panel_.page();
    wash_.setPageGroup(kPageGroups[page - 1]);
    ctx_.hintStep = kFirstHintSteps[page - 1];
    panel_.bringIn();
    scheduleOnce([this](float) { Hand_frm_Panle(); }, kPanelHandDelay, "Hand_frm_Panle");
}

void Spa::Reset() {
    ctx_.drops.setOpacity(0);
    ctx_.drops.resetWipes();
    ctx_.stepPhase = 1;
    ctx_.loop.flag = 0;

    ctx_.layers.clear();
    ctx_.canvas.clear();
    ctx_.canvas.setZOrder(kCanvasHiddenZ);

    ctx_.drag.probe()->setScale(1);
    for (SpaStep* step : steps_) step->reset();
    ctx_.rubPoints.clear();

    StopTools();
    EyeBlink();
}

// Every thumbnail stops and stands at full size again, but for three kinds: the mask bowls and the
// plates run nothing of their own to stop (a bowl's bob goes on); a pad lying on the face keeps its
// thumbnail as it is until it comes back; a slice lying on an eye keeps its thumbnail hidden. A slice
// steamed off may be on its way back to the panel: that return stops, so it shows again now.
void Spa::StopTools() {
    panelHintHand_.stop();
    for (int t = 0; t < kThumbCount; ++t) {
        eng::Sprite* button = thumb(Thumb(t));
        const bool holder = t == kMaskBowl1 || t == kMaskBowl2 || t == kMaskBowl3 || t == kEyePadPlate ||
                            t == kCucumberPlate;
        const bool slice = t == kCucumberThumb1 || t == kCucumberThumb2;
        if ((t == kLeftEyePadThumb || t == kRightEyePadThumb) && button->getOpacity() != 255) continue;
        if (!holder) button->stopAllActions();
        if (!slice || !cucumbers_.onEye(t - kCucumberThumb1)) button->setScale(1);
    }
}

namespace {

// What each hint step points at: the thumbnail the panel hint hand starts from and the one that
// pulses (the eye-pad and cucumber steps choose theirs by what lies on the face).
struct HintRow {
    Spa::HintStep step;
    Spa::Thumb from;
    Spa::Thumb pulses;
};

constexpr HintRow kHints[] = {
    {Soap, Spa::kSoapThumb, Spa::kSoapThumb},
    {Shower, Spa::kShowerThumb, Spa::kShowerThumb},
    {Towel, Spa::kTowelThumb, Spa::kTowelThumb},
    {Mask1, Spa::kMaskBowl1, Spa::kBrushThumb1},
    {Mask2, Spa::kMaskBowl2, Spa::kBrushThumb2},
    {Mask3, Spa::kMaskBowl3, Spa::kBrushThumb3},
    {EyePads, Spa::kEyePadPlate, Spa::kNoThumb},
    {Tweezers, Spa::kTweezersThumb, Spa::kTweezersThumb},
    {PimpleTool, Spa::kPimpleToolThumb, Spa::kPimpleToolThumb},
    {Cucumbers, Spa::kCucumberPlate, Spa::kNoThumb},
    {Steamer, Spa::kSteamerThumb, Spa::kSteamerThumb},
    {TowelAfterSteam, Spa::kTowelThumb, Spa::kTowelThumb},
};

const HintRow* hintFor(Spa::HintStep step) {
    for (const HintRow& row : kHints)
        if (row.step == step) return &row;
    return nullptr;
}

}  // namespace

void Spa::ToolAction() {
    Hand_frm_Panle();
    switch (ctx_.hintStep) {
        case HintStep::EyePads:
            // A thumbnail whose pad lies on the eye waits out of sight until the pad is back; a
            // pulse would bring it back early and let the same pad be picked twice.
            for (Thumb t : {kLeftEyePadThumb, kRightEyePadThumb})
                if (thumb(t)->getOpacity() == 255) pulse(thumb(t));
            return;
        case HintStep::Tweezers:
            if (blemishes_.hairsDone()) return;
            break;
        case HintStep::PimpleTool:
            if (blemishes_.pimplesDone()) return;
            break;
        case HintStep::Cucumbers:
            for (int k = 0; k < 2; ++k)
                if (cucumbers_.ready(k)) pulse(thumb(Thumb(kCucumberThumb1 + k)));
            return;
        case HintStep::NextPage:
            // Only an enabled next button asks to be tapped.
            if (panel_.forwardArrow()->getOpacity() > opacity::kDisabled)
                panel_.forwardArrow()->runAction(motion::breatheEndless(0.9f, 1, 0.3));
            return;
        default: break;
    }
    if (const HintRow* row = hintFor(ctx_.hintStep)) pulse(thumb(row->pulses));
}

void Spa::Hand_frm_Panle() {
    const HintRow* row = hintFor(ctx_.hintStep);
    if (!row) return;
    // The thumbnail's position is taken as a world point, without the panel's offset.
    const eng::Vec2 start = convertToNodeSpace(thumb(row->from)->getPosition());
    eng::Vec2 end = kFaceHintEnd;
    double duration = 1.1;
    const bool bothEyesCovered = cucumbers_.bothEyesCovered();
    const bool leftEyeCovered = cucumbers_.covers(1);
    switch (ctx_.hintStep) {
        case HintStep::EyePads:
            if (bothEyesCovered) return;
            end = {leftEyeCovered ? kFreeRightEyeHintX : kFreeLeftEyePadHintX, kEyeHintY};
            break;
        case HintStep::Tweezers: end = kTweezersHintEnd; break;
        case HintStep::PimpleTool: {
            const eng::Sprite* shown = blemishes_.firstPimpleShown();
            if (!shown) return;
            // The fingertip, at the hand picture's top-left corner, rests on the pimple.
            const eng::Size hand = panelHintHand_.sprite()->getContentSize();
            end = {shown->getPositionX() + hand.width / 2, shown->getPositionY() - hand.height / 2};
            duration = 0.3 * double(start.distance(shown->getPosition())) / 100;
            break;
        }
        case HintStep::Cucumbers:
            if (bothEyesCovered) return;
            end = {leftEyeCovered ? kFreeRightEyeHintX : kFreeLeftEyeSliceHintX, kEyeHintY};
            break;
        default: break;
    }
    panelHintHand_.travel(start, {{end, duration}}, 0.2, motion::kEndless);
}

// Called with a tool just picked.
void Spa::HandAction() { stepOf(ctx_.held).showHand(ctx_.held); }

void Spa::StopHand() { ctx_.hintHand.stop(); }

void Spa::EyeBlink() {
    if (!cucumbers_.anyEyeCovered()) eyes_.blink();
}
