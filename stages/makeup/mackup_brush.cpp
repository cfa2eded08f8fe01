// Eyeshadow, blush and lipstick brushed on: an armed tool is picked up from the panel and dragged;
// the first contact with the face snapshots the old look into the reveal canvas over the new colour,
// and every move erases a line of dabs from the snapshot, so the colour shows where the tool passed.
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/render/render_texture.h"
#include "engine/services/audio.h"
#include "stages/makeup/mackup.h"

using namespace mackup;

eng::Sprite* Mackup::paintTarget(Dragged tool) const { return layer(FaceLayer(paintingTool(tool).targetLayer)); }

eng::Sprite* Mackup::draggedCopy(Dragged tool) const { return draggedCopies_[size_t(tool)]; }

bool Mackup::pickUpPaintingTool(eng::Vec2 panelPoint, eng::Vec2 stagePoint) {
    for (int t = 0; t < kPaintingToolCount; ++t) {
        const PaintingTool& tool = kPaintingTools[t];
        const Dragged value = Dragged(t + 1);
        eng::Sprite* b = button(tool.button);
        if (!isHit(b, panelPoint) || b->getTag() != 1) continue;
        eng::Audio::instance().playEffect("tap.mp3");
        brushProbe_->setScale(tool.probeScale);
        b->stopAllActions();
        b->setScaleY(0);
        draggedCopy(value)->setPosition(stagePoint);
        draggedCopy(value)->setScaleY(1);
        dragged_ = value;
        return true;
    }
    return false;
}

// One dab a design unit from the current point back toward the previous one; the tool and the probe
// end the move over the last dab.
void Mackup::dragPaintingTool(eng::Touch* touch) {
    const PaintingTool& tool = paintingTool(dragged_);
    const auto& director = eng::Director::instance();
    const eng::Vec2 c = convertToNodeSpace(director.convertToGL(touch->getLocationInView()));
    const eng::Vec2 p = convertToNodeSpace(director.convertToGL(touch->previousLocationInView));
    eng::Sprite* copy = draggedCopy(dragged_);
    eng::Sprite* dab = eng::Sprite::create(kDabPicture);
    dab->setBlendFunc(eng::BlendFunc::erase());

    canvas_->begin();
    const float d = c.distance(p);
    eng::Vec2 lastDab = c;
    for (int i = 0; float(i) <= d; ++i) {
        const eng::Vec2 at = d > 0 ? c + (p - c) * (float(i) / d) : c;
        copy->setPosition(at.x, at.y + tool.copyRaise * f_.sy);
        lastDab = {at.x, at.y + tool.dabRaise * f_.sy};
        dab->setPosition(lastDab);
        canvas_->visitNode(dab);
    }
    canvas_->end();
    canvas_->render();

    brushProbe_->setPosition(lastDab);
    eng::Sprite* target = paintTarget(dragged_);
    if (brushProbe_->getBoundingBox().intersectsRect(target->getBoundingBox()) && target->getTag() != 1) {
        target->setTag(1);
        Photo_Inti();
    }
}

// The old look goes into the cleared canvas over the new colour, which is stored now; later dabs
// uncover the colour. Blush and eyeshadow snapshot the bare body, the lipstick the body with the old lips.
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

    canvas_->setVisible(true);
    body->setVisible(true);
    lips->setVisible(true);
    switch (dragged_) {
        case kBlushDrag:
            shadow->setLocalZOrder(2);
            canvas_->beginWithClear(0, 0, 0, 0);
            blushCopy->setVisible(false);
            lips->setTexture(currentLips);
            blush->setLocalZOrder(0);
            blush->setVisible(false);
            canvas_->setLocalZOrder(kRevealCanvasZ);
            lips->setLocalZOrder(2);
            canvas_->visitNode(body);
            look_[kBlush] = colour;
            blush->setTexture(shade(kBlush, colour));
            blush->setVisible(true);
            canvas_->end();
            blushCopy->setTexture(shade(kBlush, colour));
            store(kCategories[kBlush].key, colour);
            if (look_[kEyeshadow] >= 1) {
                shadowCopy->setLocalZOrder(4);
                shadowCopy->setVisible(true);
            }
            break;
        case kEyeshadowDrag:
            blush->setLocalZOrder(2);
            shadow->setVisible(false);
            shadowCopy->setVisible(false);
            shadow->setLocalZOrder(0);
            canvas_->setLocalZOrder(kRevealCanvasZ);
            lips->setTexture(currentLips);
            lips->setLocalZOrder(2);
            canvas_->beginWithClear(0, 0, 0, 0);
            shadowCopy->setLocalZOrder(1);
            canvas_->visitNode(body);
            look_[kEyeshadow] = colour;
            shadowCopy->setTexture(shade(kEyeshadow, colour));
            shadow->setTexture(shade(kEyeshadow, colour));
            shadow->setVisible(true);
            canvas_->end();
            store(kCategories[kEyeshadow].key, colour);
            break;
        case kLipstickDrag:
            lips->setVisible(true);
            lipsUnder->setVisible(false);
            shadow->setLocalZOrder(2);
            blush->setLocalZOrder(2);
            canvas_->setLocalZOrder(kRevealCanvasZ);
            canvas_->beginWithClear(0, 0, 0, 0);
            lips->setTexture(currentLips);
            look_[kLipstick] = colour;
            canvas_->visitNode(body);
            canvas_->visitNode(lips);
            lipsUnder->setTexture(shade(kLipstick, colour));
            store(kCategories[kLipstick].key, colour);
            lipsUnder->setVisible(true);
            lips->setVisible(false);
            canvas_->end();
            break;
        case kNoDrag: break;
    }
    body->setVisible(false);
}

void Mackup::putDownPaintingTool() {
    const PaintingTool& tool = paintingTool(dragged_);
    paintTarget(dragged_)->setTag(0);
    eng::Sprite* copy = draggedCopy(dragged_);
    dragged_ = kNoDrag;
    eng::Sprite* b = button(tool.button);
    copy->runAction(eng::Sequence::create({eng::MoveTo::create(0.2, b->getPosition()), eng::ScaleTo::create(0, 1, 0)}));
    b->runAction(eng::Sequence::create({eng::DelayTime::create(0.2), eng::ScaleTo::create(0, 1, 1)}));
}
