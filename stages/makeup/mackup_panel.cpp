// Moving around the makeup stage: tool pages, category choice, item pages, the fold button, and the
// touch handlers that dispatch to them and to the picks, the brushing and the done button.
#include "app/shared_state.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/services/audio.h"
#include "engine/services/event_log.h"
#include "stages/makeup/mackup.h"
#include "widgets/scroll_layer.h"

using namespace mackup;

namespace {

eng::FiniteTimeAction* squeeze(float low) {
    return eng::Sequence::create({eng::ScaleTo::create(0.2, low), eng::ScaleTo::create(0.2, 1)});
}

void playTap() { eng::Audio::instance().playEffect("tap.mp3"); }

}  // namespace

void Mackup::pulseForever(eng::Node* node, float low, float duration) {
    node->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::ScaleTo::create(duration, low), eng::ScaleTo::create(duration, 1)})));
}

void Mackup::StopEffect() {
    hintHand_->stopAllActions();
    hintHand_->setScale(0);
    for (const PaintingTool& tool : kPaintingTools) {
        eng::Sprite* b = button(tool.button);
        b->stopAllActions();
        b->setScaleY(1);
        b->setTag(0);
    }
    for (int b = 0; b < kToolButtonCount; ++b) {
        if (b == kEyeshadowBrushButton || b == kBlushBrushButton) continue;
        button(b)->stopAllActions();
        button(b)->setScale(1);
    }
}

void Mackup::Next_Tap() { bringInToolPage(kToolOffRightX, 0.95f); }

void Mackup::Prev_Tap() { bringInToolPage(kToolOffLeftX, 0.8f); }

// The page's buttons slide in from `fromX`; the first one pulses once it has arrived.
void Mackup::bringInToolPage(float fromX, float pulseLow) {
    for (eng::Sprite* b : toolButtons_) b->setPositionX(fromX);
    const ToolPage& page = kToolPages[toolPage_];
    category_ = kToolButtons[page.buttons[0]].category;
    for (int i = 0; i < page.count; ++i) {
        eng::Sprite* b = button(page.buttons[i]);
        const eng::Vec2 rest{kToolButtons[page.buttons[i]].position.x * f_.sx, b->getPositionY()};
        std::vector<eng::FiniteTimeAction*> steps = {eng::DelayTime::create(0), eng::MoveTo::create(0.2, rest)};
        if (i == 0)
            steps.push_back(eng::CallFunc::create([this, b, pulseLow] { pulseForever(b, pulseLow, 0.3f); }));
        b->runAction(eng::Sequence::create(steps));
    }
    scheduleOnce([this](float) { SetScroll(); }, 0.2f, "SetScroll");
}

void Mackup::hideItemScrollers() {
    for (int c = 1; c <= kCategoryCount; ++c) scrollers_[size_t(c)]->setPositionX(win_.width + kScrollerAwayDx);
}

void Mackup::SetScroll() {
    sidePanel_->setVisible(true);
    sideNext_->setScale(1);
    sidePrev_->setScale(1);
    hideItemScrollers();
    sidePrev_->setOpacity(kInactive);
    sideNext_->setOpacity(kActive);
    currentScreen = 1;
    if (category_ >= 1 && category_ <= kCategoryCount) scrollers_[size_t(category_)]->setToPage(1);
    setTouchOn();
}

void Mackup::SetNext() {
    currentScreen += 1;
    scrollers_[size_t(category_)]->setToPage(currentScreen);
    if (currentScreen == kItemPages[category_].pageCount) sideNext_->setOpacity(kInactive);
}

void Mackup::SetBack() {
    currentScreen -= 1;
    scrollers_[size_t(category_)]->setToPage(currentScreen);
    if (currentScreen == 1) sidePrev_->setOpacity(kInactive);
    sideNext_->setOpacity(kActive);
}

// The tool panel turns a page: the current buttons leave, the next page's come in 0.3 s later.
void Mackup::tapToolPageArrow(bool forward) {
    eng::Sprite* arrow = forward ? toolNext_ : toolPrev_;
    if (forward) HandAction();
    else Hand_Stop();
    setTouchOff();
    playTap();
    arrow->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(0.2, 0.9f), eng::ScaleTo::create(0.2, 1), eng::ScaleTo::create(0.2, 0.9f), eng::ScaleTo::create(0.2, 1)}));
    category_ = kNoCategory;
    (forward ? toolPrev_ : toolNext_)->setOpacity(kActive);
    StopEffect();
    sidePanel_->setVisible(false);
    sideNext_->setScale(0);
    sidePrev_->setScale(0);
    hideItemScrollers();
    if (forward && toolPage_ == kToolPageCount - 1) toolNext_->setOpacity(kInactive);
    if (!forward && toolPage_ == 2) toolPrev_->setOpacity(kInactive);
    const float awayX = forward ? kToolOffLeftX : kToolOffRightX;
    const ToolPage& page = kToolPages[toolPage_];
    for (int i = 0; i < page.count; ++i) {
        eng::Sprite* b = button(page.buttons[i]);
        b->runAction(eng::Sequence::create({eng::DelayTime::create(0.1), eng::MoveTo::create(0.2, {awayX, b->getPositionY()})}));
    }
    if (forward) {
        toolPage_ += 1;
        scheduleOnce([this](float) { Next_Tap(); }, 0.3f, "Next_Tap");
    } else {
        toolPage_ = std::max(1, toolPage_ - 1);
        scheduleOnce([this](float) { Prev_Tap(); }, 0.3f, "Prev_Tap");
    }
}

void Mackup::tapFoldButton() {
    playTap();
    foldButton_->runAction(squeeze(0.8f));
    const bool fold = foldButton_->getTag() != 1;
    panelHidden_ = fold;
    foldButton_->setTag(fold ? 1 : 0);
    foldButton_->setTexture(fold ? kFoldUpPicture : kFoldDownPicture);
    const float y = fold ? kToolPanelHiddenY : kToolPanelShownY;
    toolPanel_->runAction(eng::MoveTo::create(0.3, {toolPanel_->getPositionX(), y * f_.sy}));
}

// A side arrow slides the current item page out and brings the next (previous) one in after it.
bool Mackup::tapSideArrow(eng::Sprite* arrow, eng::Sprite* other, void (Mackup::*then)()) {
    if (arrow->getOpacity() != kActive || arrow->getNumberOfRunningActions() > 0 || other->getNumberOfRunningActions() > 0)
        return false;
    if (category_ < 1 || category_ > kCategoryCount) return false;
    Hand_Stop();
    playTap();
    arrow->runAction(squeeze(0.8f));
    other->setOpacity(kActive);
    scrollers_[size_t(category_)]->moveToBack(currentScreen, 0, 0.3f);
    scheduleOnce([this, then](float) { (this->*then)(); }, 0.3f, "SideArrow");
    return true;
}

// The first button of another category under the point where the touch began selects it.
bool Mackup::tapToolButton(eng::Vec2 panelPoint) {
    if (panelHidden_) return false;
    for (int id = 0; id < kToolButtonCount; ++id) {
        const int chosen = kToolButtons[id].category;
        eng::Sprite* b = button(id);
        if (!isHit(b, panelPoint) || chosen == category_) continue;
        if (id == kEyeLensButton && b->getNumberOfRunningActions() > 0) continue;
        idle_ = 5;
        setTouchOff();
        StopEffect();
        playTap();
        if (chosen == kEyeshadow || chosen == kBlush) {
            const bool shadow = chosen == kEyeshadow;
            button(shadow ? kEyeshadowBoxButton : kBlushBoxButton)->runAction(squeeze(0.8f));
            pulseForever(button(shadow ? kEyeshadowBrushButton : kBlushBrushButton), 0.95f, 0.2f);
        } else {
            pulseForever(b, 0.95f, 0.2f);
        }
        category_ = chosen;
        SetScroll();
        return true;
    }
    return false;
}

// Every thumbnail of the item page on show under the point is tapped.
void Mackup::searchThumbnails(eng::Vec2 glPoint, eng::Vec2 stagePoint) {
    if (category_ < 1 || category_ > kCategoryCount) return;
    if (currentScreen < 1 || currentScreen > kItemPages[category_].pageCount) return;
    eng::Layer* page = itemPages_[size_t(category_)][size_t(currentScreen - 1)];
    const eng::Vec2 inPage = page->convertToNodeSpace(glPoint);
    const std::vector<eng::Node*> thumbs = page->getChildren();
    for (eng::Node* thumb : thumbs)
        if (isHit(thumb, inPage)) tapThumbnail(static_cast<eng::Sprite*>(thumb), stagePoint);
}

bool Mackup::onTouchBegan(eng::Touch* touch) {
    const eng::Vec2 stagePoint = takeTouchPoint(touch);
    panelPoint_ = toolPanel_->convertToNodeSpace(eng::Director::instance().convertToGL(touch->getLocationInView()));
    resetIdleOnTouch();
    if (!panelHidden_) {
        if (isHit(toolNext_, panelPoint_) && toolNext_->getOpacity() == kActive) {
            tapToolPageArrow(true);
            return true;
        }
        if (isHit(toolPrev_, panelPoint_) && toolPrev_->getOpacity() == kActive) {
            tapToolPageArrow(false);
            return true;
        }
    }
    pickUpPaintingTool(panelPoint_, stagePoint);
    return true;
}

void Mackup::onTouchMoved(eng::Touch* touch) {
    takeTouchPoint(touch);
    resetIdleOnTouch();
    if (dragged_ != kNoDrag) dragPaintingTool(touch);
}

void Mackup::onTouchEnded(eng::Touch* touch) {
    const eng::Vec2 gl = eng::Director::instance().convertToGL(touch->getLocationInView());
    const eng::Vec2 point = takeTouchPoint(touch);
    eng::debugLog("Vec2(%0.2f,%0.2f)", double(gl.x), double(gl.y));
    resetIdleOnTouch();
    tapDoneButton(point);

    if (isHit(foldButton_, point) && foldButton_->getNumberOfRunningActions() == 0) {
        tapFoldButton();
        return;
    }
    if (dragged_ != kNoDrag) {
        putDownPaintingTool();
        return;
    }
    if (isHit(sideNext_, point) && tapSideArrow(sideNext_, sidePrev_, &Mackup::SetNext)) return;
    if (isHit(sidePrev_, point) && tapSideArrow(sidePrev_, sideNext_, &Mackup::SetBack)) return;
    if (tapToolButton(panelPoint_)) return;
    searchThumbnails(gl, point);
}
