// Picking spa tools up from the panel, moving them, and putting them back, as their table rows say.
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "engine/services/event_log.h"
#include "platform/vantora.h"
#include "stages/spa/spa.h"
#include "stages/spa/spa_layout.h"
#include "stages/spa/spa_tool_table.h"

using namespace spaLayout;

namespace {

eng::FiniteTimeAction* grow(float overshoot) {
    return eng::Sequence::create({eng::ScaleTo::create(0.2, overshoot), eng::ScaleTo::create(0.2, 1)});
}

// How every spa tool goes back: a tenth of a second home, a tenth to grow back.
stageKit::ToolDrag::Return homeThen(std::function<void()> then) {
    return {
        .flight = 0.1, .shrinkInFlight = true, .thumbnailDelay = 0.1, .thumbnailGrow = 0.1, .then = std::move(then)};
}

}  // namespace

SpaStep& Spa::stepOf(int tool) const { return *steps_[size_t(spaTools::rowOf(tool).step)]; }

bool Spa::onTouchBegan(eng::Touch* touch) {
    const eng::Vec2 stagePoint = takeTouchPoint(touch);
    const eng::Vec2 panelPoint = panel_.pointOf(touch);

    if (isHit(moreButton_, stagePoint)) {
        eng::Audio::instance().playEffect("tap.mp3");
        Vantora::showMoreApps();
    }
    const bool forward = panel_.forwardTapped(panelPoint);
    if (forward || panel_.backTapped(panelPoint)) {
        tapPageButton(forward);
        return true;
    }
    if (const int tool = thumbnailToolAt(panelPoint)) pickTool(tool);
    return true;
}

// Thumbnails of other pages stand outside the panel and are never hit; a slice lying on an eye
// cannot be picked until the steamer lifts it off.
int Spa::thumbnailToolAt(eng::Vec2 p) const {
    for (const SpaToolRow& row : spaTools::rows()) {
        const bool hit = isHit(thumb(row.thumbnail), p) ||
                         (row.alsoPickedFrom != kNoThumb && isHit(thumb(row.alsoPickedFrom), p));
        if (!hit) continue;
        const bool slice = row.tool == kCucumber1 || row.tool == kCucumber2;
        if (slice && cucumbers_.onEye(row.tool - kCucumber1)) continue;
        return row.tool;
    }
    return kNoTool;
}

void Spa::pickTool(int tool) {
    const SpaToolRow& row = spaTools::rowOf(tool);
    eng::Sprite* sprite = ctx_.tool(tool);
    eng::Sprite* thumbnail = thumb(row.thumbnail);
    StopTools();
    if (row.pickedFlag) ctx_.picked[size_t(row.pickedFlag - 1)] = true;
    if (row.probeScale > 0) ctx_.drag.probe()->setScale(row.probeScale);
    if (row.closesEyes) closeEyes();

    ctx_.drag.pickUp(sprite, thumbnail, touchPoint_, row.growTo > 0 ? grow(row.growTo) : nullptr);
    if (row.growTo == 0) sprite->setScale(1);
    switch (row.onPick) {
        case SpaToolRow::OnPick::Hide: thumbnail->setScale(0); break;
        case SpaToolRow::OnPick::ShrinkThenWait:
            thumbnail->runAction(eng::Sequence::create({eng::ScaleTo::create(0.1, 0), eng::DelayTime::create(0.2)}));
            break;
        case SpaToolRow::OnPick::ShrinkTwice:
            thumbnail->runAction(eng::Sequence::create({eng::ScaleTo::create(0, 0), eng::ScaleTo::create(0.2, 0)}));
            thumb(row.alsoPickedFrom)->runAction(grow(1));
            break;
        case SpaToolRow::OnPick::SoapPicture: thumbnail->setTexture("Soap_Thumb2.png"); break;
    }

    auto& audio = eng::Audio::instance();
    if (row.stopsAllSounds) audio.stopAllEffects();
    audio.playEffect("tap.mp3");
    ctx_.held = tool;
    HandAction();
    sprite->setLocalZOrder(row.heldZ);
    stepOf(tool).pick(tool, touchPoint_);
}

void Spa::closeEyes() {
    ctx_.life.hold();
    closedEyes_->setVisible(true);
    for (eng::Sprite* open : openEyes_) open->setVisible(false);
}

void Spa::onTouchMoved(eng::Touch* touch) {
    if (ctx_.held == kNoTool) return;
    stepOf(ctx_.held).move(ctx_.held, stageKit::touchSegment(this, touch));
}

void Spa::onTouchEnded(eng::Touch* touch) {
    const eng::Vec2 stagePoint = takeTouchPoint(touch);
    if (tapDoneButton(stagePoint)) return;
    releaseTool();
    eng::debugLog("Vec2(%0.2f,%0.2f)", double(stagePoint.x), double(stagePoint.y));
}

// A tool taken away with the touch goes back as if let go.
void Spa::onTouchCancelled(eng::Touch* /*touch*/) { releaseTool(); }

void Spa::releaseTool() {
    const int tool = ctx_.held;
    if (tool == kNoTool) return;
    const SpaToolRow& row = spaTools::rowOf(tool);
    if (row.release & SpaToolRow::kStopsHand) StopHand();
    if (row.release & SpaToolRow::kStopsLoopSound) ctx_.loop.stop();
    if (row.release & SpaToolRow::kClearsRubMarks) ctx_.rubPoints.clear();
    if (row.release & SpaToolRow::kClearsLoopFlag) ctx_.loop.flag = 0;
    const eng::Vec2 probeAt =
        row.release & SpaToolRow::kParksProbe ? eng::Vec2(kProbeAway) : ctx_.drag.probe()->getPosition();
    ctx_.held = kNoTool;

    const auto how = homeThen([this] { ToolAction(); });
    // The steamer takes its thumbnail's position value as a world point, into the panel's space, and
    // the result, again as a world point, into the stage's.
    if (row.homeThroughPanel)
        ctx_.drag.sendBack(probeAt, how,
                           convertToNodeSpace(panel_.layer()->convertToNodeSpace(thumb(row.thumbnail)->getPosition())));
    else
        ctx_.drag.sendBack(probeAt, how);
    stepOf(tool).release(tool);

    EyeBlink();
    level_complite();
}
