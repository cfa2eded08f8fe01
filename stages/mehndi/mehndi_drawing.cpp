// Picking a design, taking the cone and drawing with it; the cone's rest and the hint hand that shows
// how to take it.
#include "app/control_opacity.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/services/audio.h"
#include "engine/services/event_log.h"
#include "engine/services/random.h"
#include "stages/mehndi/mehndi_half.h"

using namespace mehndiLayout;

bool MehndiHalf::onTouchBegan(eng::Touch* touch) {
    const eng::Vec2 point = takeTouchPoint(touch);
    panelPoint_ = panel_->convertToNodeSpace(eng::Director::instance().convertToGL(touch->getLocationInView()));
    if (tapCamera(point)) return true;

    if (cone_->isVisible() && isHit(cone_, point)) {
        stopHint();
        coneHeld_ = 1;
    }
    for (int k = 1; k <= kDesignCount && !panelHidden_; ++k) {
        eng::Sprite* t = thumb(k);
        if (isHit(t, panelPoint_) && t->getNumberOfRunningActions() == 0) pickDesign(k, point);
    }
    return true;
}

void MehndiHalf::pickDesign(int design, eng::Vec2 at) {
    drawingSound_.stop();
    stopHint();
    eng::Audio::instance().playEffect("tap.mp3");
    if (design != pickedDesign_ && pickedDesign_ >= 1) {
        thumb(pickedDesign_)->getChildByTag(kMarkerTag)->setVisible(true);
        cone_->setVisible(false);
        coneHeld_ = 0;
    }
    // The design the canvas already reveals goes on where the child left it (after paging away and
    // back, or another design picked but never drawn); any other is prepared afresh on the limb.
    design_->setTag(design == preparedDesign_ ? 1 : 0);
    for (int k = 1; k <= kDesignCount; ++k) stillMarker(k);
    coneHeld_ = 1;
    pickedDesign_ = design;
    thumb(design)->runAction(squeeze());
    cone_->setPosition(at);
    cone_->setVisible(true);
    // The cone has left the thumbnail.
    thumb(design)->getChildByTag(kMarkerTag)->setVisible(false);
}

void MehndiHalf::onTouchMoved(eng::Touch* touch) {
    takeTouchPoint(touch);
    if (coneHeld_ != 1) return;
    const stageKit::Segment move = stageKit::touchSegment(this, touch);
    drawAlong(move);
    if (design_->getTag() != 1 && coneDrag_.probe()->getBoundingBox().intersectsRect(design_->getBoundingBox())) {
        design_->setTag(1);
        Photo_Inti();
    }
    followDrawing(move);
}

// The drawing sound runs while the cone's tip moves over skin; a finger that holds still lets it
// stop on its own a moment later. A prepared design uncovered enough is celebrated, once.
void MehndiHalf::followDrawing(stageKit::Segment move) {
    constexpr float kStill = 0.5f;  // design units: a move shorter than this does not draw on
    if (move.current.distance(move.previous) < kStill) return;
    if (mehndiFeedback::onSkin(limb_, this, coneDrag_.probe()->getPosition())) drawingSound_.drew(this);
    else drawingSound_.stop();

    if (design_->getTag() != 1 || preparedDesign_ != pickedDesign_ || progress_.marked()) return;
    if (progress_.uncoveredShare(canvas_.node()) < mehndiFeedback::kDrawnShare) return;
    progress_.mark();
    eng::debugLog("design %d drawn", preparedDesign_);
    mehndiFeedback::celebrate(this, scaled(half_.look.designAt), f_.m, kHintHandZ + 1);
}

// The dab stroke at the cone's tip; the cone follows the dabs and the probe is the last one.
void MehndiHalf::drawAlong(stageKit::Segment move) {
    canvas_.paint([&] {
        canvas_.dabStroke(move, scaled(half_.look.brushOffset), [this](eng::Vec2 q) { cone_->setPosition(q); },
                          coneDrag_.probe());
    });
}

// The plain limb drawn into the canvas over the design layer, which now shows the picked design.
void MehndiHalf::Photo_Inti() {
    canvas_.setZOrder(kCanvasZ);
    canvas_.snapshot({&limbCopy_, 1});
    preparedDesign_ = pickedDesign_;
    *half_.savedDesign = pickedDesign_;
    design_->setTexture(numbered(half_.look.design, pickedDesign_));
    design_->setVisible(true);
    progress_.prepare(design_, canvas_.node());
}

void MehndiHalf::onTouchEnded(eng::Touch* touch) {
    drawingSound_.stop();  // the finger has left the skin, whatever it lifted on
    const eng::Vec2 point = takeTouchPoint(touch);
    panelPoint_ = panel_->convertToNodeSpace(eng::Director::instance().convertToGL(touch->getLocationInView()));
    if (half_.logsTouchEnded) {
        const eng::Vec2 world = convertToWorldSpace(point);
        eng::debugLog("Vec2(%0.2f,%0.2f)", double(world.x), double(world.y));
    }

    if (isHit(toggle_, point) && toggle_->getNumberOfRunningActions() == 0) toggleFold();
    else if (isHit(swapButton_, point) && swapButton_->getNumberOfRunningActions() == 0 &&
             swapButton_->getOpacity() == opacity::kEnabled)
        pressSwapButton();

    if (tapNextArrow() || tapBackArrow()) return;
    putConeDown();
}

// The back key and the app going to the background take the touch away: the drawing stops with it.
void MehndiHalf::onTouchCancelled(eng::Touch* /*touch*/) {
    drawingSound_.stop();
    putConeDown();
}

// Whatever takes the stage away, nothing it started plays on.
void MehndiHalf::onExit() {
    drawingSound_.stop();
    StageLayer::onExit();
}

// A cone in the finger (a design just picked, or the cone taken) goes back to its rest, and the
// hint hand shows how to take it again.
void MehndiHalf::putConeDown() {
    if (coneHeld_ != 1) return;
    restCone();
    startHint();
    coneHeld_ = 0;
}

void MehndiHalf::restCone() { cone_->setPosition(scaled(half_.look.coneRest)); }

void MehndiHalf::stopHint() { hint_.stop(); }

// The hint hand takes the cone from its rest and strokes over the limb, over and over.
void MehndiHalf::startHint() {
    const HintDemo& demo = half_.hint;
    const HintSide side = demo.sides[demo.sideCount > 1 && eng::Random::instance().bit() ? 1 : 0];
    hint_.travel(demo.start, {{{side.x, demo.strokeTopY}, 0.6}, {{side.x, demo.strokeEndY}, 0.8}});
    hint_.swing({{side.angle, 0.6}, {0, 0.2}, {-5, 0.2}, {0, 0.2}, {5, 0.2}});
}
