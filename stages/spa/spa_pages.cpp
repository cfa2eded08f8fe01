// The spa's six tool pages, the page buttons, the per-page reset, and the two hint hands.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/render/render_texture.h"
#include "engine/services/audio.h"
#include "stages/spa/spa.h"
#include "stages/spa/spa_layout.h"

using namespace spaLayout;

namespace {

// "Without end" in practice: the largest repeat count.
constexpr unsigned int kEndless = 4294967295u;
constexpr float kPageTurnDelay = 0.3f;
constexpr float kTouchOffDelay = 0.001f;
constexpr float kTouchOnDelay = 0.2f;
constexpr float kPanelHandDelay = 0.2f;

eng::FiniteTimeAction* slide(eng::Node* thumb, float x) {
    return eng::Sequence::create({eng::DelayTime::create(0), eng::MoveTo::create(0.2, {x, thumb->getPositionY()})});
}

eng::FiniteTimeAction* breathe(float low) {
    return eng::Repeat::create(eng::Sequence::create({eng::ScaleTo::create(0.3, low), eng::ScaleTo::create(0.3, 1)}),
                               kEndless);
}

void slideTo(eng::Node* thumb, float x) { thumb->runAction(slide(thumb, x)); }

void pulseTo(eng::Node* thumb, float x) { thumb->runAction(eng::Sequence::create({slide(thumb, x), breathe(0.95f)})); }

void pulse(eng::Node* thumb) { thumb->runAction(breathe(0.95f)); }

eng::Action* pressEffect() {
    return eng::Sequence::create({eng::ScaleTo::create(0.2, 0.9f), eng::ScaleTo::create(0.2, 1),
                                  eng::ScaleTo::create(0.2, 0.9f), eng::ScaleTo::create(0.2, 1)});
}

}  // namespace

void Spa::tapNextButton() {
    panelHintHand_->stopAllActions();
    panelHintHand_->setVisible(false);
    eng::Audio::instance().playEffect("tap.mp3");
    nextButton_->stopAllActions();
    nextButton_->runAction(pressEffect());
    scheduleOnce([this](float) { setTouchOff(); }, kTouchOffDelay, "setTouchOff");
    prevButton_->setOpacity(kButtonEnabled);
    if (toolPage_ == 5) nextButton_->setOpacity(kButtonDisabled);
    slidePageOut(kOffLeftX);
    toolPage_ = toolPage_ < 5 ? toolPage_ + 1 : 6;
    scheduleOnce([this](float) { Next_Tap(); }, kPageTurnDelay, "Next_Tap");
}

void Spa::tapPreviousButton() {
    panelHintHand_->stopAllActions();
    panelHintHand_->setVisible(false);
    prevButton_->stopAllActions();
    prevButton_->runAction(pressEffect());
    // The next button may be pulsing for a finished page.
    nextButton_->stopAllActions();
    nextButton_->setScale(1);
    eng::Audio::instance().playEffect("tap.mp3");
    scheduleOnce([this](float) { setTouchOff(); }, kTouchOffDelay, "setTouchOff");
    nextButton_->setOpacity(kButtonEnabled);
    if (toolPage_ == 2) prevButton_->setOpacity(kButtonDisabled);
    slidePageOut(kOffRightX);
    toolPage_ = toolPage_ >= 3 ? toolPage_ - 1 : 1;
    scheduleOnce([this](float) { Prev_Tap(); }, kPageTurnDelay, "Prev_Tap");
}

void Spa::slidePageOut(float toX) {
    std::vector<eng::Sprite*> leaving;
    switch (toolPage_) {
        case 1: leaving = {soapThumb_, showerThumb_, towelThumb_}; break;
        case 2:
        case 3:
        case 4:
            leaving = {maskBowls_[toolPage_ - 2], brushThumbs_[toolPage_ - 2], showerThumb_, towelThumb_};
            break;
        case 5: leaving = {leftEyePadThumb_, rightEyePadThumb_, eyePadPlate_, tweezersThumb_, pimpleToolThumb_}; break;
        case 6: leaving = {cucumberPlate_, cucumberThumbs_[0], cucumberThumbs_[1], steamerThumb_, towelThumb_}; break;
        default: break;
    }
    for (eng::Sprite* thumb : leaving)
        thumb->runAction(eng::Sequence::create(
            {eng::DelayTime::create(0.1), eng::MoveTo::create(0.2, {toX, thumb->getPositionY()})}));
}

void Spa::Next_Tap() { showPage(kOffRightX); }

void Spa::Prev_Tap() { showPage(kOffLeftX); }

// The page's thumbnails enter from `enterX`: the right after next, the left after previous.
void Spa::showPage(float enterX) {
    scheduleOnce([this](float) { setTouchOn(); }, kTouchOnDelay, "setTouchOn");
    Reset();
    for (eng::Sprite* thumb :
         {soapThumb_, showerThumb_, towelThumb_, maskBowls_[0], brushThumbs_[0], maskBowls_[1], brushThumbs_[1],
          maskBowls_[2], brushThumbs_[2], eyePadPlate_, leftEyePadThumb_, rightEyePadThumb_, tweezersThumb_,
          pimpleToolThumb_, cucumberPlate_, cucumberThumbs_[0], cucumberThumbs_[1], steamerThumb_})
        thumb->setPositionX(enterX);
    EyeBlink();

    switch (toolPage_) {
        case 1:
            pageGroup_ = 1;
            hintStep_ = 1;
            pulseTo(soapThumb_, kSoapThumb.x);
            slideTo(showerThumb_, kShowerThumb.x);
            slideTo(towelThumb_, kTowelThumb.x);
            break;
        case 2:
        case 3:
        case 4: {
            const int k = toolPage_ - 2;
            pageGroup_ = toolPage_;
            hintStep_ = 4 + 3 * k;
            slideTo(maskBowls_[k], kMaskBowlThumb.x);
            pulseTo(brushThumbs_[k], kBrushThumb.x);
            slideTo(showerThumb_, kShowerThumb.x);
            slideTo(towelThumb_, kTowelThumb.x);
            break;
        }
        case 5:
            hintStep_ = 13;
            slideTo(eyePadPlate_, 197.32f);
            pulseTo(leftEyePadThumb_, 242.82f);
            pulseTo(rightEyePadThumb_, 156.47f);
            slideTo(tweezersThumb_, 428.47f);
            slideTo(pimpleToolThumb_, 602.66f);
            break;
        case 6:
            pageGroup_ = 5;
            hintStep_ = 16;
            slideTo(cucumberPlate_, 197.86f);
            pulseTo(cucumberThumbs_[0], 159.46f);
            pulseTo(cucumberThumbs_[1], 245.37f);
            slideTo(steamerThumb_, 413);
            slideTo(towelThumb_, 600);
            break;
        default: return;
    }
    scheduleOnce([this](float) { Hand_frm_Panle(); }, kPanelHandDelay, "Hand_frm_Panle");
}

void Spa::setDropsOpacity(uint8_t opacity) {
    for (eng::Sprite* drop : drops_) drop->setOpacity(opacity);
}

// Each drop one step wetter from its own wetness: after a partial towel wipe they differ.
void Spa::raiseDrops() {
    for (eng::Sprite* drop : drops_) drop->setOpacity(uint8_t(std::min(255, drop->getOpacity() + 1)));
}

void Spa::clearRubTags() {
    for (eng::Sprite* point : rubPoints_) point->setTag(0);
}

void Spa::Reset() {
    setDropsOpacity(0);
    wipedCount_ = 0;
    stepPhase_ = 1;
    loopSoundFlag_ = 0;
    pageGroup_ = 0;

    for (int k = 0; k < 2; ++k) {
        cucumberThumbs_[k]->stopAllActions();
        cucumberThumbs_[k]->setScale(1);
        cucumbers_[k]->stopAllActions();
        cucumbers_[k]->setScale(0);
        cucumberThumbs_[k]->setTag(0);
    }
    for (eng::Sprite* pad : {leftEyePad_, rightEyePad_}) {
        pad->stopAllActions();
        pad->unscheduleAllCallbacks();
        pad->setScale(0);
    }
    for (eng::Sprite* thumb : {leftEyePadThumb_, rightEyePadThumb_}) {
        thumb->setScale(1);
        thumb->setTag(0);
        thumb->setLocalZOrder(15);
    }
    for (eng::Sprite* layer : {foam_, masks_[0], masks_[1], masks_[2]}) {
        layer->setVisible(false);
        layer->setTag(0);
    }
    canvas_->clear(0, 0, 0, 0);
    canvas_->setLocalZOrder(-1);

    brushProbe_->setScale(1);
    rubCounter_ = 0;
    showerCounter_ = 0;
    clearRubTags();
    coverSides_ = {0, 0};

    StopTools();
    EyeBlink();
}

void Spa::StopTools() {
    panelHintHand_->stopAllActions();
    panelHintHand_->setVisible(false);
    for (eng::Sprite* thumb : {soapThumb_, showerThumb_, towelThumb_, brushThumbs_[0], brushThumbs_[1],
                               brushThumbs_[2], tweezersThumb_, pimpleToolThumb_, cucumberThumbs_[0],
                               cucumberThumbs_[1], steamerThumb_})
        thumb->stopAllActions();

    for (eng::Sprite* thumb : {soapThumb_, showerThumb_, towelThumb_, maskBowls_[0], brushThumbs_[0], maskBowls_[1],
                               brushThumbs_[1], maskBowls_[2], brushThumbs_[2], eyePadPlate_})
        thumb->setScale(1);
    // A pad lying on the face keeps its thumbnail as it is until it comes back.
    for (eng::Sprite* thumb : {leftEyePadThumb_, rightEyePadThumb_}) {
        if (thumb->getOpacity() != 255) continue;
        thumb->stopAllActions();
        thumb->setScale(1);
    }
    tweezersThumb_->setScale(1);
    pimpleToolThumb_->setScale(1);
    cucumberPlate_->setScale(1);
    // A slice steamed off may be on its way back to the panel: that return is stopped above, so it
    // shows again now. Only a slice lying on an eye keeps its thumbnail hidden.
    for (eng::Sprite* thumb : cucumberThumbs_)
        if (thumb->getTag() != 1) thumb->setScale(1);
    steamerThumb_->setScale(1);
}

void Spa::ToolAction() {
    Hand_frm_Panle();
    switch (hintStep_) {
        case 1: pulse(soapThumb_); break;
        case 2: pulse(showerThumb_); break;
        case 3:
        case 18: pulse(towelThumb_); break;
        case 4: pulse(brushThumbs_[0]); break;
        case 7: pulse(brushThumbs_[1]); break;
        case 10: pulse(brushThumbs_[2]); break;
        case 13:
            // A thumbnail whose pad lies on the eye waits out of sight until the pad is back; a
            // pulse would bring it back early and let the same pad be picked twice.
            for (eng::Sprite* thumb : {leftEyePadThumb_, rightEyePadThumb_})
                if (thumb->getOpacity() == 255) pulse(thumb);
            break;
        case 14:
            if (pluckedCount_ != 11) pulse(tweezersThumb_);
            break;
        case 15:
            if (poppedCount_ != 11) pulse(pimpleToolThumb_);
            break;
        case 16:
            for (eng::Sprite* thumb : cucumberThumbs_)
                if (thumb->getTag() == 0) pulse(thumb);
            break;
        case 17: pulse(steamerThumb_); break;
        case 20:
            if (nextButton_->getOpacity() >= 151) nextButton_->runAction(breathe(0.9f));
            break;
        default: break;
    }
}

void Spa::Hand_frm_Panle() {
    eng::Sprite* from = nullptr;
    switch (hintStep_) {
        case 1: from = soapThumb_; break;
        case 2: from = showerThumb_; break;
        case 3:
        case 18: from = towelThumb_; break;
        case 4: from = maskBowls_[0]; break;
        case 7: from = maskBowls_[1]; break;
        case 10: from = maskBowls_[2]; break;
        case 13: from = eyePadPlate_; break;
        case 14: from = tweezersThumb_; break;
        case 15: from = pimpleToolThumb_; break;
        case 16: from = cucumberPlate_; break;
        case 17: from = steamerThumb_; break;
        default: return;
    }
    // The thumbnail's position is taken as a world point, without the panel's offset.
    const eng::Vec2 start = convertToNodeSpace(from->getPosition());
    eng::Vec2 end = kFaceHintEnd;
    double duration = 1.1;
    const bool bothEyesCovered =
        (coverSides_[0] == 1 && coverSides_[1] == 2) || (coverSides_[0] == 2 && coverSides_[1] == 1);
    const bool leftEyeCovered = coverSides_[0] == 1 || coverSides_[1] == 1;
    switch (hintStep_) {
        case 13:
            if (bothEyesCovered) return;
            end = {leftEyeCovered ? 504.3f : 279.17f, 518.51f};
            break;
        case 14: end = {218.31f, 651.88f}; break;
        case 15: {
            eng::Sprite* target = nullptr;
            for (eng::Sprite* pimple : pimples_)
                if (pimple->isVisible()) {
                    target = pimple;
                    break;
                }
            if (!target) return;
            // The fingertip, at the hand picture's top-left corner, rests on the pimple.
            const eng::Size hand = panelHintHand_->getContentSize();
            end = {target->getPositionX() + hand.width / 2, target->getPositionY() - hand.height / 2};
            duration = 0.3 * double(start.distance(target->getPosition())) / 100;
            break;
        }
        case 16:
            if (bothEyesCovered) return;
            end = {leftEyeCovered ? 504.3f : 259.17f, 518.51f};
            break;
        default: break;
    }
    panelHintHand_->runAction(eng::Repeat::create(
        eng::Sequence::create({eng::MoveTo::create(0, start), eng::Show::create(), eng::MoveTo::create(duration, end),
                               eng::DelayTime::create(0.2), eng::Hide::create()}),
        kEndless));
}

void Spa::HandAction() {
    eng::Vec2 placed;
    switch (selectedTool_) {
        case kSoap:
        case kShower:
        case kTowel:
        case kBrush1:
        case kBrush2:
        case kBrush3:
        case kSteamer:
            hintHand_->runAction(eng::RepeatForever::create(eng::Sequence::create({
                eng::MoveTo::create(0, {295.35f, 478.4f}),
                eng::Show::create(),
                eng::MoveTo::create(0.6, {534.95f, 689.59f}),
                eng::MoveTo::create(0.6, {354.05f, 375.21f}),
                eng::MoveTo::create(0.4, {524.17f, 436.41f}),
                eng::Hide::create(),
            })));
            return;
        case kTweezers:
            hintHand_->runAction(eng::RepeatForever::create(
                eng::Sequence::create({eng::MoveTo::create(0, {198.31f, 600.88f}), eng::Show::create(),
                                       eng::MoveTo::create(1.2, {298.31f, 640.88f}), eng::Hide::create()})));
            hintHand_->runAction(eng::RepeatForever::create(
                eng::Sequence::create({eng::RotateTo::create(0, 0), eng::RotateTo::create(1.2, 40)})));
            return;
        case kCucumber1:
        case kCucumber2: {
            const bool one = coverSides_[0] == 1 || coverSides_[1] == 1;
            const bool two = coverSides_[0] == 2 || coverSides_[1] == 2;
            if (one && two) return;
            placed = {one ? 504.3f : 259.17f, 518.51f};
            break;
        }
        case kRightEyePad: placed = {504.3f, 423.53f}; break;
        case kLeftEyePad: placed = {259.17f, 428.51f}; break;
        default: return;
    }
    hintHand_->setPosition(placed);
    hintHand_->setVisible(true);
    hintHand_->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::ScaleTo::create(0.3, 1, 0.9f), eng::ScaleTo::create(0.3, 1, 1)})));
}

void Spa::StopHand() {
    hintHand_->stopAllActions();
    hintHand_->setVisible(false);
    hintHand_->setRotation(0);
    hintHand_->setScale(1);
}

void Spa::EyeBlink() {
    if (coverSides_[0] != 0 || coverSides_[1] != 0) return;
    for (eng::Sprite* part : {closedEyes_, eyelashes_, eyeliner_}) part->stopAllActions();
    closedEyes_->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::Show::create(), eng::DelayTime::create(0.2), eng::Hide::create(), eng::DelayTime::create(2)})));
    for (eng::Sprite* part : {eyelashes_, eyeliner_})
        part->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::Hide::create(), eng::DelayTime::create(0.2), eng::Show::create(), eng::DelayTime::create(2)})));
}
