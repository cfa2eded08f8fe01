// The spa's six tool pages, the page buttons, the per-page reset, and the two hint hands.
#include <array>
#include <optional>

#include "app/control_opacity.h"
#include "app/motions.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "stages/spa/spa.h"
#include "stages/spa/spa_layout.h"
#include "stages/spa/spa_tool_table.h"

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

    for (eng::Sprite* layer : ctx_.rubLayers) layer->setVisible(false);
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

// What each hint step points at: the thumbnail the panel hint hand starts from, where on the face it
// ends, and the tools whose thumbnails pulse while their steps have work for them. The eye-pad and
// cucumber steps send the hand to an eye no slice covers.
struct HintRow {
    Spa::HintStep step;
    Spa::Thumb from;
    std::array<spaIds::Tool, 2> pulses;
    Place end = kFaceHintEnd;
    float freeLeftEyeX = 0;  // not 0: the hand ends on a free eye, the left one at this x
};

constexpr HintRow kHints[] = {
    {Soap, Spa::kSoapThumb, {Spa::kSoap}},
    {Shower, Spa::kShowerThumb, {Spa::kShower}},
    {Towel, Spa::kTowelThumb, {Spa::kTowel}},
    {Mask1, Spa::kMaskBowl1, {Spa::kBrush1}},
    {Mask2, Spa::kMaskBowl2, {Spa::kBrush2}},
    {Mask3, Spa::kMaskBowl3, {Spa::kBrush3}},
    {EyePads, Spa::kEyePadPlate, {Spa::kLeftEyePad, Spa::kRightEyePad}, kFaceHintEnd, kFreeLeftEyePadHintX},
    {Tweezers, Spa::kTweezersThumb, {Spa::kTweezers}, kTweezersHintEnd},
    {PimpleTool, Spa::kPimpleToolThumb, {Spa::kPimpleTool}},
    {Cucumbers, Spa::kCucumberPlate, {Spa::kCucumber1, Spa::kCucumber2}, kFaceHintEnd, kFreeLeftEyeSliceHintX},
    {Steamer, Spa::kSteamerThumb, {Spa::kSteamer}},
    {TowelAfterSteam, Spa::kTowelThumb, {Spa::kTowel}},
};

const HintRow* hintFor(Spa::HintStep step) {
    for (const HintRow& row : kHints)
        if (row.step == step) return &row;
    return nullptr;
}

}  // namespace

void Spa::ToolAction() {
    Hand_frm_Panle();
    if (ctx_.hintStep == HintStep::NextPage) {
        // Only an enabled next button asks to be tapped.
        if (panel_.forwardArrow()->getOpacity() > opacity::kDisabled)
            panel_.forwardArrow()->runAction(motion::breatheEndless(0.9f, 1, 0.3));
        return;
    }
    if (const HintRow* row = hintFor(ctx_.hintStep))
        for (Tool tool : row->pulses)
            if (tool != kNoTool && stepOf(tool).pulsesOnHint(tool)) pulse(thumb(spaTools::rowOf(tool).thumbnail));
}

void Spa::Hand_frm_Panle() {
    const HintRow* row = hintFor(ctx_.hintStep);
    if (!row) return;
    // The thumbnail's position is taken as a world point, without the panel's offset.
    const eng::Vec2 start = convertToNodeSpace(thumb(row->from)->getPosition());
    eng::Vec2 end = row->end;
    double duration = 1.1;
    if (row->freeLeftEyeX != 0) {
        const std::optional<eng::Vec2> freeEye = cucumbers_.freeEyeHint(row->freeLeftEyeX);
        if (!freeEye) return;
        end = *freeEye;
    }
    if (ctx_.hintStep == HintStep::PimpleTool) {
        const eng::Sprite* shown = blemishes_.firstPimpleShown();
        if (!shown) return;
        // The fingertip, at the hand picture's top-left corner, rests on the pimple.
        const eng::Size hand = panelHintHand_.sprite()->getContentSize();
        end = {shown->getPositionX() + hand.width / 2, shown->getPositionY() - hand.height / 2};
        duration = 0.3 * double(start.distance(shown->getPosition())) / 100;
    }
    panelHintHand_.travel(start, {{end, duration}}, 0.2, motion::kEndless);
}

// Called with a tool just picked.
void Spa::HandAction() { stepOf(ctx_.held).showHand(ctx_.held); }

void Spa::StopHand() { ctx_.hintHand.stop(); }

void Spa::EyeBlink() {
    if (!cucumbers_.anyEyeCovered()) ctx_.life.release();
}
