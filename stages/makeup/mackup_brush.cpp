// Eyeshadow, blush and lipstick brushed on: an armed tool is picked up from the panel and dragged;
// the first contact with the face snapshots the old look into the reveal canvas over the new colour,
// and every move erases a line of dabs from the snapshot, so the colour shows where the tool passed.
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/render/render_texture.h"
#include "engine/services/audio.h"
#include "stages/kit/reveal_canvas.h"
#include "stages/makeup/mackup.h"

using namespace mackup;

eng::Sprite* Mackup::paintTarget(Dragged tool) const { return layer(FaceLayer(paintingTool(tool).targetLayer)); }

eng::Sprite* Mackup::draggedCopy(Dragged tool) const { return draggedCopies_[size_t(tool)]; }

// The first armed tool under the finger, in the table's order, leaves the panel for the finger.
bool Mackup::pickUpPaintingTool(eng::Vec2 panelPoint, eng::Vec2 stagePoint) {
    for (int t = 0; t < kPaintingToolCount; ++t) {
        const PaintingTool& tool = kPaintingTools[t];
        const Dragged value = Dragged(t + 1);
        eng::Sprite* b = button(tool.button);
        if (!isHit(b, panelPoint) || b->getTag() != 1) continue;
        eng::Audio::instance().playEffect("tap.mp3");
        drag_.probe()->setScale(tool.probeScale);
        b->stopAllActions();
        b->setScaleY(0);
        drag_.pickUp(draggedCopy(value), b, stagePoint);
        draggedCopy(value)->setScaleY(1);
        dragged_ = value;
        return true;
    }
    return false;
}

// One dab a design unit from the current point back toward the previous one; the tool rides over
// each dab and the probe ends the move on the last one. The first contact with the face takes the
// snapshot.
void Mackup::dragPaintingTool(eng::Touch* touch) {
    const PaintingTool& tool = paintingTool(dragged_);
    const eng::Vec2 dabLift{0, tool.dabRaise * f_.sy};
    const eng::Vec2 toolLift{0, tool.copyRaise * f_.sy};
    canvas_.paint([&] {
        canvas_.dabStroke(stageKit::touchSegment(this, touch), dabLift,
                          [&](eng::Vec2 point) { drag_.follow(point, dabLift, toolLift); });
    });
    canvas_.node()->render();

    eng::Sprite* target = paintTarget(dragged_);
    if (drag_.probe()->getBoundingBox().intersectsRect(target->getBoundingBox()) && target->getTag() != 1) {
        target->setTag(1);
        Photo_Inti();
    }
}

// The old look goes into the canvas over the new colour, which is stored now; later dabs uncover
// the colour. The lipstick snapshots the body with the old lips; blush and eyeshadow the face as
// it looks (snapshotFace).
void Mackup::Photo_Inti() {
    eng::Sprite* body = layer(kBodyCopyLayer);
    eng::Sprite* lips = layer(kLipsLayer);
    eng::Sprite* lipsUnder = layer(kLipsUnderLayer);
    eng::Sprite* shadow = layer(kEyeshadowLayer);
    eng::Sprite* shadowCopy = layer(kEyeshadowCopyLayer);
    eng::Sprite* blush = layer(kBlushLayer);
    eng::Sprite* blushCopy = layer(kBlushCopyLayer);
    const int colour = pickedTag_ - paintingTool(dragged_).tagBase;
    auto shade = [](int c, int n) { return pictureName(kCategories[c].layerPattern, n); };
    const std::string currentLips = shade(kLipstick, look_[kLipstick]);
    life_.calm();  // the snapshot keeps her lips at rest

    canvas_.setVisible(true);
    body->setVisible(true);
    lips->setVisible(true);
    switch (dragged_) {
        case kBlushDrag: {
            const bool blushOn = blush->isVisible() && look_[kBlush] >= 1;
            const bool blushAbove = blush->getLocalZOrder() > kRevealCanvasZ;
            shadow->setLocalZOrder(2);
            blushCopy->setVisible(false);
            lips->setTexture(currentLips);
            blush->setLocalZOrder(0);
            blush->setVisible(false);
            canvas_.setZOrder(kRevealCanvasZ);
            lips->setLocalZOrder(2);
            snapshotFace(blushCopy, blushOn, blushAbove);
            look_[kBlush] = colour;
            blush->setTexture(shade(kBlush, colour));
            blush->setVisible(true);
            blushCopy->setTexture(shade(kBlush, colour));
            store(kCategories[kBlush].key, colour);
            // The eyeshadow layer, now above the canvas, shows the brushed shadow; its copy stays
            // hidden, as shown over the layer too it would double the shadow's strength.
            break;
        }
        case kEyeshadowDrag: {
            const bool shadowOn = shadow->isVisible() && look_[kEyeshadow] >= 1;
            const bool shadowAbove = shadow->getLocalZOrder() > kRevealCanvasZ;
            blush->setLocalZOrder(2);
            shadow->setVisible(false);
            shadowCopy->setVisible(false);
            shadow->setLocalZOrder(0);
            canvas_.setZOrder(kRevealCanvasZ);
            lips->setTexture(currentLips);
            lips->setLocalZOrder(2);
            shadowCopy->setLocalZOrder(1);
            snapshotFace(shadowCopy, shadowOn, shadowAbove);
            look_[kEyeshadow] = colour;
            shadowCopy->setTexture(shade(kEyeshadow, colour));
            shadow->setTexture(shade(kEyeshadow, colour));
            shadow->setVisible(true);
            store(kCategories[kEyeshadow].key, colour);
            break;
        }
        case kLipstickDrag:
            lips->setVisible(true);
            lipsUnder->setVisible(false);
            shadow->setLocalZOrder(2);
            blush->setLocalZOrder(2);
            canvas_.setZOrder(kRevealCanvasZ);
            canvas_.paintAfterClear([&] {
                lips->setTexture(currentLips);
                look_[kLipstick] = colour;
                canvas_.draw(body);
                canvas_.draw(lips);
                lipsUnder->setTexture(shade(kLipstick, colour));
                store(kCategories[kLipstick].key, colour);
                lipsUnder->setVisible(true);
                lips->setVisible(false);
            });
            break;
        case kNoDrag: break;
    }
    body->setVisible(false);
}

// Blush and eyeshadow: with none of the colour on the face yet, the bare body over a cleared
// canvas. A colour already on stays as the player left it, so a second drag loses nothing of the
// first: shown whole above the canvas (after another tool's drag), `old` (a copy with the colour)
// is drawn whole over what the canvas holds; showing through the canvas's holes (after a drag of
// this tool), it fills them in from behind, with the body behind it.
void Mackup::snapshotFace(eng::Sprite* old, bool colourOn, bool colourAbove) {
    eng::Sprite* body = layer(kBodyCopyLayer);
    if (!colourOn) {
        canvas_.paintAfterClear([&] { canvas_.draw(body); });
        return;
    }
    old->setVisible(true);
    if (colourAbove) {
        canvas_.paint([&] { canvas_.draw(old); });
    } else {
        old->setBlendFunc(eng::BlendFunc::fillBehind());
        body->setBlendFunc(eng::BlendFunc::fillBehind());
        canvas_.paint([&] {
            canvas_.draw(old);
            canvas_.draw(body);
        });
        old->setBlendFunc(eng::BlendFunc::normal());
        body->setBlendFunc(eng::BlendFunc::normal());
    }
    old->setVisible(false);
}

// The tool flies back to its button in 0.2 s and collapses; the button comes back at once 0.2 s
// later, still armed.
void Mackup::putDownPaintingTool() {
    paintTarget(dragged_)->setTag(0);
    dragged_ = kNoDrag;
    stageKit::ToolDrag::Return back;
    back.flight = 0.2;
    back.shrinkInFlight = false;
    back.thumbnailDelay = 0.2;
    back.thumbnailGrow = 0;
    drag_.sendBack(onStage(kProbeRest), back);
}
