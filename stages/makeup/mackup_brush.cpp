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

eng::Sprite* Mackup::paintTarget(Dragged tool) const {
    switch (tool) {
        case kBlushDrag: return blush_;
        case kEyeshadowDrag: return eyeshadow_;
        case kLipstickDrag: return lipsUnder_;
        case kNoDrag: break;
    }
    return nullptr;
}

eng::Sprite* Mackup::draggedCopy(Dragged tool) const { return draggedCopies_[size_t(tool)]; }

bool Mackup::pickUpPaintingTool(eng::Vec2 panelPoint, eng::Vec2 stagePoint) {
    for (const PaintingToolRow& tool : kPaintingTools) {
        eng::Sprite* b = button(tool.button);
        if (!isHit(b, panelPoint) || b->getTag() != 1) continue;
        eng::Audio::instance().playEffect("tap.mp3");
        brushProbe_->setScale(tool.probeScale);
        b->stopAllActions();
        b->setScaleY(0);
        draggedCopy(tool.value)->setPosition(stagePoint);
        draggedCopy(tool.value)->setScaleY(1);
        dragged_ = tool.value;
        return true;
    }
    return false;
}

// One dab a design unit from the current point back toward the previous one; the tool and the probe
// end the move over the last dab.
void Mackup::dragPaintingTool(eng::Touch* touch) {
    const PaintingToolRow& tool = paintingTool(dragged_);
    const auto& director = eng::Director::instance();
    const eng::Vec2 c = convertToNodeSpace(director.convertToGL(touch->getLocationInView()));
    const eng::Vec2 p = convertToNodeSpace(director.convertToGL(touch->previousLocationInView));
    eng::Sprite* copy = draggedCopy(dragged_);
    eng::Sprite* dab = eng::Sprite::create("brush.png");
    dab->setBlendFunc(eng::BlendFunc::erase());

    canvas_->begin();
    const float d = c.distance(p);
    eng::Vec2 lastDab = c;
    for (int i = 0; float(i) <= d; ++i) {
        const eng::Vec2 at = d > 0 ? c + (p - c) * (float(i) / d) : c;
        copy->setPosition(at.x, at.y + tool.copyLift * f_.sy);
        lastDab = {at.x, at.y + tool.dabLift * f_.sy};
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

void Mackup::Photo_Inti() {
    const int colour = pickedTag_ - 100 * paintingTool(dragged_).category;
    canvas_->setVisible(true);
    bodyCopy_->setVisible(true);
    lips_->setVisible(true);
    const std::string currentLips = pictureName(category(kLipstick).facePattern, look_[kLipstick]);
    switch (dragged_) {
        case kBlushDrag: {
            eyeshadow_->setLocalZOrder(2);
            canvas_->beginWithClear(0, 0, 0, 0);
            blushCopy_->setVisible(false);
            lips_->setTexture(currentLips);
            blush_->setLocalZOrder(0);
            blush_->setVisible(false);
            canvas_->setLocalZOrder(1);
            lips_->setLocalZOrder(2);
            canvas_->visitNode(bodyCopy_);
            look_[kBlush] = colour;
            const std::string picture = pictureName(category(kBlush).facePattern, colour);
            blush_->setTexture(picture);
            blush_->setVisible(true);
            canvas_->end();
            blushCopy_->setTexture(picture);
            store(category(kBlush).key, colour);
            if (look_[kEyeshadow] >= 1) {
                eyeshadowCopy_->setLocalZOrder(4);
                eyeshadowCopy_->setVisible(true);
            }
            break;
        }
        case kEyeshadowDrag: {
            blush_->setLocalZOrder(2);
            eyeshadow_->setVisible(false);
            eyeshadowCopy_->setVisible(false);
            eyeshadow_->setLocalZOrder(0);
            canvas_->setLocalZOrder(1);
            lips_->setTexture(currentLips);
            lips_->setLocalZOrder(2);
            canvas_->beginWithClear(0, 0, 0, 0);
            eyeshadowCopy_->setLocalZOrder(1);
            canvas_->visitNode(bodyCopy_);
            look_[kEyeshadow] = colour;
            const std::string picture = pictureName(category(kEyeshadow).facePattern, colour);
            eyeshadowCopy_->setTexture(picture);
            eyeshadow_->setTexture(picture);
            eyeshadow_->setVisible(true);
            canvas_->end();
            store(category(kEyeshadow).key, colour);
            break;
        }
        case kLipstickDrag: {
            lips_->setVisible(true);
            lipsUnder_->setVisible(false);
            eyeshadow_->setLocalZOrder(2);
            blush_->setLocalZOrder(2);
            canvas_->setLocalZOrder(1);
            canvas_->beginWithClear(0, 0, 0, 0);
            lips_->setTexture(currentLips);
            look_[kLipstick] = colour;
            canvas_->visitNode(bodyCopy_);
            canvas_->visitNode(lips_);
            lipsUnder_->setTexture(pictureName(category(kLipstick).facePattern, colour));
            store(category(kLipstick).key, colour);
            lipsUnder_->setVisible(true);
            lips_->setVisible(false);
            canvas_->end();
            break;
        }
        case kNoDrag: break;
    }
    bodyCopy_->setVisible(false);
}

void Mackup::putDownPaintingTool() {
    const PaintingToolRow& tool = paintingTool(dragged_);
    paintTarget(dragged_)->setTag(0);
    eng::Sprite* copy = draggedCopy(dragged_);
    dragged_ = kNoDrag;
    eng::Sprite* b = button(tool.button);
    copy->runAction(eng::Sequence::create({eng::MoveTo::create(0.2, b->getPosition()), eng::ScaleTo::create(0, 1, 0)}));
    b->runAction(eng::Sequence::create({eng::DelayTime::create(0.2), eng::ScaleTo::create(0, 1, 1)}));
}
