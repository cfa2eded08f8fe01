// Moving around the makeup stage: tool pages, category choice, item pages, the fold button, and the
// touch handlers that dispatch to them and to the picks, the brushing and the done button.
#include "app/control_opacity.h"
#include "app/motions.h"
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

eng::FiniteTimeAction* squeeze() { return motion::press({0.8f, 1}); }

void playTap() { eng::Audio::instance().playEffect("tap.mp3"); }

// The key of the item page step a side arrow schedules.
constexpr const char* kSideArrowStep = "SideArrow";

}  // namespace

void Mackup::StopEffect() {
    hand_.shrink();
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
    panel_.parkAll(fromX);
    category_ = kToolButtons[kToolPages[panel_.page()].buttons[0]].category;
    panel_.bringIn(pulseLow);
    scheduleOnce([this](float) { SetScroll(); }, 0.2f, "SetScroll");
}

void Mackup::hideItemScrollers() {
    for (int c = 1; c <= kCategoryCount; ++c) scrollers_[size_t(c)]->setPositionX(win_.width + kScrollerAwayDx);
}

// A category's scroller shown anew at page 1; an item page step still pending from the side
// arrows belonged to the view before and is dropped.
void Mackup::SetScroll() {
    unschedule(kSideArrowStep);
    sidePanel_->setVisible(true);
    sideNext_->setScale(1);
    sidePrev_->setScale(1);
    hideItemScrollers();
    sidePrev_->setOpacity(opacity::kDisabled);
    sideNext_->setOpacity(opacity::kEnabled);
    currentScreen = 1;
    if (category_ >= 1 && category_ <= kCategoryCount) scrollers_[size_t(category_)]->setToPage(1);
    setTouchOn();
}

// While the tool panel turns a page no category is chosen and no scroller shows: a step then has
// nothing to page.
void Mackup::SetNext() {
    if (category_ == kNoCategory) return;
    currentScreen += 1;
    scrollers_[size_t(category_)]->setToPage(currentScreen);
    if (currentScreen == kItemPages[category_].pageCount) sideNext_->setOpacity(opacity::kDisabled);
}

void Mackup::SetBack() {
    if (category_ == kNoCategory) return;
    currentScreen -= 1;
    scrollers_[size_t(category_)]->setToPage(currentScreen);
    if (currentScreen == 1) sidePrev_->setOpacity(opacity::kDisabled);
    sideNext_->setOpacity(opacity::kEnabled);
}

void Mackup::hideSidePanel() {
    sidePanel_->setVisible(false);
    sideNext_->setScale(0);
    sidePrev_->setScale(0);
    hideItemScrollers();
}

// The tool panel turns a page: the current buttons leave, the next page's come in 0.3 s later. No
// category is chosen meanwhile, and touch stays off until the new page's scroller shows.
void Mackup::tapToolPageArrow(bool forward) {
    if (forward) HandAction();
    else Hand_Stop();
    setTouchOff();
    playTap();
    category_ = kNoCategory;
    StopEffect();
    hideSidePanel();
    if (forward) {
        panel_.turnForward(kToolOffLeftX);
        scheduleOnce([this](float) { Next_Tap(); }, 0.3f, "Next_Tap");
    } else {
        panel_.turnBack(kToolOffRightX);
        scheduleOnce([this](float) { Prev_Tap(); }, 0.3f, "Prev_Tap");
    }
}

void Mackup::tapFoldButton() {
    playTap();
    foldButton_->runAction(squeeze());
    const bool fold = foldButton_->getTag() != 1;
    panelHidden_ = fold;
    foldButton_->setTag(fold ? 1 : 0);
    foldButton_->setTexture(fold ? kFoldUpPicture : kFoldDownPicture);
    const float y = fold ? kToolPanelHiddenY : kToolPanelShownY;
    eng::Layer* panel = panel_.layer();
    panel->runAction(eng::MoveTo::create(0.3, {panel->getPositionX(), y * f_.sy}));
}

// A side arrow slides the current item page out and brings the next (previous) one in after it.
bool Mackup::tapSideArrow(eng::Sprite* arrow, eng::Sprite* other, void (Mackup::*then)()) {
    if (arrow->getOpacity() != opacity::kEnabled || arrow->getNumberOfRunningActions() > 0 || other->getNumberOfRunningActions() > 0)
        return false;
    if (category_ < 1 || category_ > kCategoryCount) return false;
    Hand_Stop();
    playTap();
    arrow->runAction(squeeze());
    other->setOpacity(opacity::kEnabled);
    scrollers_[size_t(category_)]->moveToBack(currentScreen, 0, 0.3f);
    scheduleOnce([this, then](float) { (this->*then)(); }, 0.3f, kSideArrowStep);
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
        idle_.comeBackSoon();
        setTouchOff();
        StopEffect();
        playTap();
        if (chosen == kEyeshadow || chosen == kBlush) {
            const bool shadow = chosen == kEyeshadow;
            button(shadow ? kEyeshadowBoxButton : kBlushBoxButton)->runAction(squeeze());
            button(shadow ? kEyeshadowBrushButton : kBlushBrushButton)->runAction(motion::breathe(0.95f, 1, 0.2));
        } else {
            b->runAction(motion::breathe(0.95f, 1, 0.2));
        }
        category_ = chosen;
        SetScroll();
        return true;
    }
    return false;
}

// The thumbnail of the item page on show under the point is tapped; where cards overlap, the one
// drawn on top.
void Mackup::searchThumbnails(eng::Vec2 glPoint, eng::Vec2 stagePoint) {
    if (category_ < 1 || category_ > kCategoryCount) return;
    if (currentScreen < 1 || currentScreen > kItemPages[category_].pageCount) return;
    eng::Layer* page = itemPages_[size_t(category_)][size_t(currentScreen - 1)];
    if (eng::Node* thumb = topmostHit(page, page->convertToNodeSpace(glPoint)))
        tapThumbnail(static_cast<eng::Sprite*>(thumb), stagePoint);
}

bool Mackup::onTouchBegan(eng::Touch* touch) {
    const eng::Vec2 stagePoint = takeTouchPoint(touch);
    panelPoint_ = panel_.pointOf(touch);
    resetIdleOnTouch();
    if (!panelHidden_) {
        if (panel_.forwardTapped(panelPoint_)) {
            tapToolPageArrow(true);
            return true;
        }
        if (panel_.backTapped(panelPoint_)) {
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

    // A tool in the finger goes back to its button wherever it is let go, the fold button included.
    const bool folds = isHit(foldButton_, point) && foldButton_->getNumberOfRunningActions() == 0;
    if (folds) tapFoldButton();
    if (dragged_ != kNoDrag) {
        putDownPaintingTool();
        return;
    }
    if (folds) return;
    if (isHit(sideNext_, point) && tapSideArrow(sideNext_, sidePrev_, &Mackup::SetNext)) return;
    if (isHit(sidePrev_, point) && tapSideArrow(sidePrev_, sideNext_, &Mackup::SetBack)) return;
    if (tapToolButton(panelPoint_)) return;
    searchThumbnails(gl, point);
}

void Mackup::onTouchCancelled(eng::Touch* /*touch*/) {
    if (dragged_ != kNoDrag) putDownPaintingTool();
}
