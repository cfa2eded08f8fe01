// Picking spa tools up from the panel, moving them, and putting them back.
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "engine/services/event_log.h"
#include "platform/vantora.h"
#include "stages/spa/spa.h"
#include "stages/spa/spa_layout.h"

namespace {

eng::FiniteTimeAction* grow(float overshoot) {
    return eng::Sequence::create({eng::ScaleTo::create(0.2, overshoot), eng::ScaleTo::create(0.2, 1)});
}

}  // namespace

int Spa::pickedToolCount() const {
    int n = 0;
    for (bool picked : toolPicked_) n += picked;
    return n;
}

std::pair<eng::Vec2, eng::Vec2> Spa::strokeSegment(const eng::Touch* touch) const {
    const auto& director = eng::Director::instance();
    return {convertToNodeSpace(director.convertToGL(touch->locationInView)),
            convertToNodeSpace(director.convertToGL(touch->previousLocationInView))};
}

bool Spa::onTouchBegan(eng::Touch* touch) {
    const eng::Vec2 stagePoint = takeTouchPoint(touch);
    panelPoint_ = toolPanel_->convertToNodeSpace(eng::Director::instance().convertToGL(touch->getLocationInView()));

    if (isHit(moreButton_, stagePoint)) {
        eng::Audio::instance().playEffect("tap.mp3");
        Vantora::showMoreApps();
    }
    if (isHit(nextButton_, panelPoint_) && nextButton_->getOpacity() == kButtonEnabled) {
        tapNextButton();
        return true;
    }
    if (isHit(prevButton_, panelPoint_) && prevButton_->getOpacity() == kButtonEnabled) {
        tapPreviousButton();
        return true;
    }
    if (const int tool = thumbnailToolAt(panelPoint_)) pickTool(tool);
    return true;
}

int Spa::thumbnailToolAt(eng::Vec2 p) const {
    if (isHit(soapThumb_, p)) return kSoap;
    if (isHit(showerThumb_, p)) return kShower;
    if (isHit(towelThumb_, p)) return kTowel;
    for (int k = 0; k < 3; ++k)
        if (isHit(brushThumbs_[k], p) || isHit(maskBowls_[k], p)) return kBrush1 + k;
    if (isHit(tweezersThumb_, p)) return kTweezers;
    if (isHit(pimpleToolThumb_, p)) return kPimpleTool;
    for (int k = 0; k < 2; ++k)
        if (isHit(cucumberThumbs_[k], p) && cucumberThumbs_[k]->getTag() != 1) return kCucumber1 + k;
    if (isHit(steamerThumb_, p)) return kSteamer;
    if (isHit(leftEyePadThumb_, p)) return kLeftEyePad;
    if (isHit(rightEyePadThumb_, p)) return kRightEyePad;
    return kNoTool;
}

eng::Sprite* Spa::toolSprite(int tool) const {
    switch (tool) {
        case kSoap: return soap_;
        case kShower: return shower_;
        case kTowel: return towel_;
        case kBrush1:
        case kBrush2:
        case kBrush3: return brushes_[tool - kBrush1];
        case kTweezers: return tweezers_;
        case kPimpleTool: return pimpleTool_;
        case kCucumber1:
        case kCucumber2: return cucumbers_[tool - kCucumber1];
        case kSteamer: return steamer_;
        case kRightEyePad: return rightEyePad_;
        case kLeftEyePad: return leftEyePad_;
        default: return nullptr;
    }
}

eng::Sprite* Spa::toolThumbnail(int tool) const {
    switch (tool) {
        case kSoap: return soapThumb_;
        case kShower: return showerThumb_;
        case kTowel: return towelThumb_;
        case kBrush1:
        case kBrush2:
        case kBrush3: return brushThumbs_[tool - kBrush1];
        case kTweezers: return tweezersThumb_;
        case kPimpleTool: return pimpleToolThumb_;
        case kCucumber1:
        case kCucumber2: return cucumberThumbs_[tool - kCucumber1];
        case kSteamer: return steamerThumb_;
        case kRightEyePad: return rightEyePadThumb_;
        case kLeftEyePad: return leftEyePadThumb_;
        default: return nullptr;
    }
}

// The tool-picked flag (1 to 20) a pick sets; 0 for a shower or towel on a page that asks for none.
int Spa::toolFlag(int tool) const {
    const bool washPage = pageGroup_ >= 1 && pageGroup_ <= 4;
    switch (tool) {
        case kSoap: return 1;
        case kShower: return washPage ? 2 + 3 * (pageGroup_ - 1) : 0;
        case kTowel: return washPage ? 3 + 3 * (pageGroup_ - 1) : pageGroup_ == 5 ? 20 : 0;
        case kBrush1: return 4;
        case kBrush2: return 7;
        case kBrush3: return 10;
        case kLeftEyePad: return 13;
        case kRightEyePad: return 14;
        case kTweezers: return 15;
        case kPimpleTool: return 16;
        case kCucumber1: return 17;
        case kCucumber2: return 18;
        case kSteamer: return 19;
        default: return 0;
    }
}

void Spa::closeEyes() {
    for (eng::Sprite* part : {closedEyes_, eyelashes_, eyeliner_}) part->stopAllActions();
    closedEyes_->setVisible(true);
    eyelashes_->setVisible(false);
    eyeliner_->setVisible(false);
}

bool Spa::pickTool(int tool) {
    eng::Sprite* sprite = toolSprite(tool);
    eng::Sprite* thumb = toolThumbnail(tool);
    if (!sprite || !thumb) return false;
    StopTools();
    if (const int flag = toolFlag(tool)) toolPicked_[flag - 1] = true;

    switch (tool) {
        case kSoap:
        case kShower:
        case kTowel:
        case kSteamer: brushProbe_->setScale(1); break;
        case kBrush1:
        case kBrush2:
        case kBrush3:
            brushProbe_->setScale(0.7f);
            rubCounter_ = 0;
            break;
        case kTweezers:
        case kPimpleTool: brushProbe_->setScale(0.3f); break;
        default: break;
    }
    const bool eyePad = tool == kLeftEyePad || tool == kRightEyePad;
    if (!eyePad) closeEyes();

    // A sprite still flying back from its last use would otherwise shrink away in the finger.
    sprite->stopAllActions();
    if (tool == kSoap) sprite->setLocalZOrder(25);
    sprite->setPosition(touchPoint_);
    switch (tool) {
        case kSoap:
            sprite->setScale(1);
            thumb->setTexture("Soap_Thumb2.png");
            break;
        case kShower:
            sprite->setScale(1);
            thumb->setScale(0);
            break;
        case kTowel:
            sprite->runAction(grow(1.2f));
            thumb->runAction(eng::Sequence::create({eng::ScaleTo::create(0.1, 0), eng::DelayTime::create(0.2)}));
            break;
        case kBrush1:
        case kBrush2:
        case kBrush3:
            sprite->runAction(grow(1.2f));
            thumb->runAction(eng::Sequence::create({eng::ScaleTo::create(0, 0), eng::ScaleTo::create(0.2, 0)}));
            maskBowls_[tool - kBrush1]->runAction(grow(1));
            break;
        case kRightEyePad:
        case kLeftEyePad:
            sprite->runAction(grow(1.2f));
            thumb->setScale(0);
            break;
        default:
            sprite->runAction(grow(1));
            thumb->setScale(0);
            break;
    }

    auto& audio = eng::Audio::instance();
    if (tool == kBrush1 || tool == kBrush3) audio.stopAllEffects();
    audio.playEffect("tap.mp3");
    selectedTool_ = tool;
    if (tool != kPimpleTool) HandAction();

    switch (tool) {
        case kSoap: break;
        case kShower:
        case kTowel: sprite->setLocalZOrder(50); break;
        case kCucumber1:
        case kCucumber2: sprite->setLocalZOrder(51); break;
        case kSteamer: sprite->setLocalZOrder(19); break;
        default: sprite->setLocalZOrder(20); break;
    }

    switch (tool) {
        case kShower:
            spray_->setLocalZOrder(49);
            spray_->setPosition(shower_->getPositionX() - 20, shower_->getPositionY() + 20);
            if (loopSoundFlag_ == 0) {
                loopSound_ = unsigned(audio.playEffect("p1_p2_p4_shower.mp3", true));
                loopSoundFlag_ = 1;
            }
            break;
        case kPimpleTool:
            for (int i = 0; i < kPimpleCount; ++i)
                if (pimples_[i]->isVisible()) hintRings_[i]->setVisible(true);
            break;
        case kSteamer:
            steam_->setLocalZOrder(20);
            steam_->setPosition(touchPoint_.x, touchPoint_.y + 50);
            steam_->setVisible(true);
            break;
        default: break;
    }
    return true;
}

void Spa::onTouchMoved(eng::Touch* touch) {
    switch (selectedTool_) {
        case kSoap: rubSoap(touch); break;
        case kBrush1:
        case kBrush2:
        case kBrush3: rubMask(touch, selectedTool_ - kBrush1); break;
        case kShower: shower(touch); break;
        case kTowel: towel(strokeSegment(touch).first); break;
        case kRightEyePad:
        case kLeftEyePad: layEyePad(strokeSegment(touch).first); break;
        case kTweezers: pluckHairs(strokeSegment(touch).first); break;
        case kPimpleTool: squeezePimples(strokeSegment(touch).first); break;
        case kCucumber1:
        case kCucumber2: layCucumber(strokeSegment(touch).first, selectedTool_ - kCucumber1); break;
        case kSteamer: steam(strokeSegment(touch).first); break;
        case kNoTool: break;
        default: followFinger(strokeSegment(touch).first); break;
    }
}

// The page 5 and 6 tools in the finger: each sprite with its working point, the brush probe.
void Spa::followFinger(eng::Vec2 point) {
    eng::Sprite* sprite = toolSprite(selectedTool_);
    if (!sprite) return;
    sprite->setPosition(point);
    switch (selectedTool_) {
        case kTweezers: brushProbe_->setPosition(point.x - 160, point.y + 38); break;
        case kPimpleTool:
            brushProbe_->setPosition(point.x - pimpleTool_->getContentSize().width / 2 - 55, point.y);
            break;
        case kSteamer:
            brushProbe_->setPosition(point.x, point.y + 80);
            steam_->setPosition(point.x, point.y + 80);
            break;
        default: brushProbe_->setPosition(point); break;
    }
}

void Spa::stopLoopSound() { eng::Audio::instance().stopEffect(int(loopSound_)); }

// Flies to the thumbnail's position value (panel space, used as a stage point) and shrinks away.
void Spa::returnSprite(eng::Node* sprite, eng::Node* thumbnail) {
    sprite->stopAllActions();
    sprite->runAction(eng::Sequence::create(
        {eng::MoveTo::create(0.1, thumbnail->getPosition()), eng::ScaleTo::create(0.1, 0)}));
}

void Spa::bringThumbnailBack(eng::Node* thumbnail) {
    thumbnail->stopAllActions();
    thumbnail->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.1), eng::ScaleTo::create(0.1, 1), eng::CallFunc::create([this] { ToolAction(); })}));
}

void Spa::onTouchEnded(eng::Touch* touch) {
    const eng::Vec2 stagePoint = takeTouchPoint(touch);
    panelPoint_ = toolPanel_->convertToNodeSpace(eng::Director::instance().convertToGL(touch->getLocationInView()));
    if (tapDoneButton(stagePoint)) return;
    releaseTool();
    eng::debugLog("Vec2(%0.2f,%0.2f)", double(stagePoint.x), double(stagePoint.y));
}

void Spa::releaseTool() {
    const int tool = selectedTool_;
    const eng::Vec2 away{-200, -200};
    switch (tool) {
        case kSoap:
            stopLoopSound();
            StopHand();
            clearRubTags();
            loopSoundFlag_ = 0;
            brushProbe_->setPosition(away);
            foam_->setTag(0);
            selectedTool_ = kNoTool;
            returnSprite(soap_, soapThumb_);
            soapThumb_->stopAllActions();
            soapThumb_->runAction(eng::Sequence::create({eng::DelayTime::create(0.1), eng::ScaleTo::create(0.1, 1)}));
            soapThumb_->runAction(eng::Sequence::create(
                {eng::DelayTime::create(0.15),
                 eng::Animate::create(eng::Animation::create({"Soap_Thumb1.png"}, 0.1f)),
                 eng::CallFunc::create([this] { ToolAction(); })}));
            break;
        case kShower:
            StopHand();
            stopLoopSound();
            showerCounter_ = 0;
            clearRubTags();
            brushProbe_->setPosition(away);
            spray_->setPosition(102100, -1542);
            loopSoundFlag_ = 0;
            selectedTool_ = kNoTool;
            returnSprite(shower_, showerThumb_);
            bringThumbnailBack(showerThumb_);
            break;
        case kTowel:
            StopHand();
            brushProbe_->setPosition(away);
            stopLoopSound();
            selectedTool_ = kNoTool;
            loopSoundFlag_ = 0;
            returnSprite(towel_, towelThumb_);
            bringThumbnailBack(towelThumb_);
            break;
        case kBrush1:
        case kBrush2:
        case kBrush3: {
            const int k = tool - kBrush1;
            StopHand();
            stopLoopSound();
            clearRubTags();
            brushProbe_->setPosition(away);
            selectedTool_ = kNoTool;
            loopSoundFlag_ = 0;
            returnSprite(brushes_[k], brushThumbs_[k]);
            masks_[k]->setTag(0);
            bringThumbnailBack(brushThumbs_[k]);
            break;
        }
        case kTweezers:
        case kCucumber1:
        case kCucumber2:
            StopHand();
            brushProbe_->setPosition(away);
            stopLoopSound();
            selectedTool_ = kNoTool;
            if (tool == kTweezers) loopSoundFlag_ = 0;
            returnSprite(toolSprite(tool), toolThumbnail(tool));
            bringThumbnailBack(toolThumbnail(tool));
            break;
        case kPimpleTool:
            for (eng::Sprite* ring : hintRings_) ring->setVisible(false);
            brushProbe_->setPosition(away);
            stopLoopSound();
            selectedTool_ = kNoTool;
            returnSprite(pimpleTool_, pimpleToolThumb_);
            bringThumbnailBack(pimpleToolThumb_);
            break;
        case kSteamer: {
            StopHand();
            brushProbe_->setPosition(away);
            // The flag holds the steam sound's id; it stays set.
            eng::Audio::instance().stopEffect(loopSoundFlag_);
            steam_->setVisible(false);
            selectedTool_ = kNoTool;
            const eng::Vec2 target =
                convertToNodeSpace(toolPanel_->convertToNodeSpace(steamerThumb_->getPosition()));
            steamer_->stopAllActions();
            steamer_->runAction(eng::Sequence::create({eng::MoveTo::create(0.1, target), eng::ScaleTo::create(0.1, 0)}));
            bringThumbnailBack(steamerThumb_);
            break;
        }
        case kRightEyePad:
            StopHand();
            rightEyePadThumb_->setTag(0);
            selectedTool_ = kNoTool;
            loopSoundFlag_ = 0;
            returnSprite(rightEyePad_, rightEyePadThumb_);
            bringThumbnailBack(rightEyePadThumb_);
            break;
        case kLeftEyePad:
            StopHand();
            selectedTool_ = kNoTool;
            returnSprite(leftEyePad_, leftEyePadThumb_);
            bringThumbnailBack(leftEyePadThumb_);
            leftEyePadThumb_->setTag(0);
            break;
        default: return;
    }
    if (tool == kRightEyePad) {
        level_complite();
        EyeBlink();
    } else {
        EyeBlink();
        level_complite();
    }
}
