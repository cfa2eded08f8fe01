// Touches on the dress-up stage: the more-apps button, the done button, the side arrows that page
// through a category's items, the arrows that turn the category column between its two halves,
// the item thumbnails and the category thumbs.
#include "app/control_opacity.h"
#include "app/shared_state.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/events/touch.h"
#include "engine/services/audio.h"
#include "engine/services/event_log.h"
#include "platform/vantora.h"
#include "stages/dressup/dressup.h"
#include "widgets/scroll_layer.h"

using namespace dressupLayout;

// The more-apps button acts as the finger lands; the controls in onTouchEnded() wait for it to
// lift, so the point where it leaves the screen decides.
bool Dressup::onTouchBegan(eng::Touch* touch) {
    const eng::Vec2 point = takeTouchPoint(touch);
    if (isHit(moreButton_, point)) {
        eng::Audio::instance().playEffect("tap.mp3");
        Vantora::showMoreApps();
    }
    return true;
}

void Dressup::onTouchMoved(eng::Touch* touch) { takeTouchPoint(touch); }

void Dressup::onTouchEnded(eng::Touch* touch) {
    const eng::Vec2 point = takeTouchPoint(touch);
    eng::debugLog("Vec2(%0.2f,%0.2f)", double(point.x), double(point.y));

    // The done button has no size until the stage is complete; the dispatch goes on after it.
    if (doneButton_.isHit(point)) tapDoneButton();

    // Arrows and items share one chain, so a touch serves at most one of them. The opacity is also
    // the switch: an arrow set to kDisabled no longer turns anything, and a touch on it falls
    // through to testItems().
    if (isHit(sideNextArrow_, point) && sideNextArrow_->getOpacity() == opacity::kEnabled) {
        turnPage(sideNextArrow_, sideBackArrow_, true);
    } else if (isHit(sideBackArrow_, point) && sideBackArrow_->getOpacity() == opacity::kEnabled) {
        turnPage(sideBackArrow_, sideNextArrow_, false);
    } else if (isHit(columnNextArrow_, point) && columnNextArrow_->getOpacity() == opacity::kEnabled) {
        turnColumn(true);
    } else if (isHit(columnBackArrow_, point) && columnBackArrow_->getOpacity() == opacity::kEnabled) {
        turnColumn(false);
    } else {
        testItems(point);
    }

    // Thumbs of the hidden half lie off screen, so only the four on show can be touched.
    for (int k = 1; k <= kCategoryCount; ++k)
        if (isHit(categoryThumbs_[k], point) && k != selectedCategory_) changeCategory(k);
}

void Dressup::press(eng::Node* node) const {
    // Both scales are absolute, built from the screen factors, so the node comes back to its stage
    // size whatever size it had when pressed.
    node->runAction(eng::Sequence::create({eng::ScaleTo::create(kPressTime, 0.8f * f_.sx, 0.8f * f_.sy),
                                           eng::ScaleTo::create(kPressTime, f_.sx, f_.sy)}));
}

// Categories count from 1, so 0 matches none and hides every frame, as turnColumn() needs.
void Dressup::markSelected(int category) {
    for (int k = 1; k <= kCategoryCount; ++k) selectionFrames_[k]->setVisible(k == category);
}

ScrollLayer* Dressup::selectedScroller() const { return scrollers_[selectedCategory_]; }

void Dressup::parkScrollers() {
    for (int c = 1; c <= kCategoryCount; ++c) scrollers_[c]->setPositionX(win_.width + kScrollerAwayMargin);
}

// currentScreen still names the page being left here; the scheduled SetNext() or SetBack() changes
// it after kPageTurnDelay and turns touches on again. With touches off in between, a second tap
// cannot start another turn before the number has moved.
void Dressup::turnPage(eng::Sprite* arrow, eng::Sprite* other, bool forward) {
    Hand_Stop();
    setTouchOff();
    eng::Audio::instance().playEffect("tap.mp3");
    press(arrow);
    other->setOpacity(opacity::kEnabled);
    selectedScroller()->moveToBack(currentScreen, 0, kPageTurnDelay);
    if (forward) scheduleOnce([this](float) { SetNext(); }, kPageTurnDelay, "SetNext");
    else scheduleOnce([this](float) { SetBack(); }, kPageTurnDelay, "SetBack");
}

void Dressup::SetNext() {
    currentScreen += 1;
    selectedScroller()->setToPage(currentScreen);
    // In a category of three pages, the turn from 2 to 3 dims the arrow, and that is what stops
    // onTouchEnded() from turning further.
    if (currentScreen == kCategories[selectedCategory_].pageCount) sideNextArrow_->setOpacity(opacity::kDisabled);
    setTouchOn();
}

void Dressup::SetBack() {
    currentScreen -= 1;
    selectedScroller()->setToPage(currentScreen);
    if (currentScreen == 1) sideBackArrow_->setOpacity(opacity::kDisabled);
    sideNextArrow_->setOpacity(opacity::kEnabled);
    setTouchOn();
}

void Dressup::turnColumn(bool forward) {
    Hand_Stop();
    markSelected(0);
    sidePanel_->setVisible(false);
    selectedCategory_ = 0;
    // Scaled to nothing while no category is open to page through; SetScroll() gives both arrows
    // their size back.
    sideBackArrow_->setScale(0);
    sideNextArrow_->setScale(0);
    parkScrollers();
    setTouchOff();

    eng::Sprite* touched = forward ? columnNextArrow_ : columnBackArrow_;
    touched->setOpacity(opacity::kDisabled);
    (forward ? columnBackArrow_ : columnNextArrow_)->setOpacity(opacity::kEnabled);
    eng::Audio::instance().playEffect("tap.mp3");
    press(touched);

    // Turning forward sends thumbs 1 to 4 off and brings 5 to 8 in; turning back does the reverse.
    const int leavingFirst = forward ? 1 : 5, comingFirst = forward ? 5 : 1;
    const float leaveX = (forward ? kHiddenLowerX : kHiddenUpperX) * f_.sx;
    for (int k = leavingFirst; k < leavingFirst + 4; ++k) {
        eng::Node* thumb = categoryThumbs_[k];
        thumb->runAction(eng::MoveTo::create(kPressTime, {leaveX, thumb->getPositionY()}));
    }
    for (int k = comingFirst; k < comingFirst + 4; ++k) {
        eng::Node* thumb = categoryThumbs_[k];
        // Waits out the kPressTime the leaving four need, so the two sets do not cross in the
        // column; the swap takes twice that time.
        thumb->runAction(eng::Sequence::create(
            {eng::DelayTime::create(kPressTime), eng::MoveTo::create(kPressTime, {kColumnX * f_.sx, thumb->getPositionY()})}));
    }

    // The first category of the half coming in is selected at once and opens once it has arrived.
    selectedCategory_ = forward ? kTikka : kDressSet1;
    categoryThumbs_[selectedCategory_]->runAction(
        eng::Sequence::create({eng::DelayTime::create(kColumnTurnDelay),
                               eng::CallFunc::create([this] { markSelected(selectedCategory_); }),
                               eng::CallFunc::create([this] { SetScroll(); })}));
    // The same delay as the opening above, so touches come back about when the new category's
    // items are there.
    scheduleOnce([this](float) { setTouchOn(); }, kColumnTurnDelay, "setTouchOn");
}

void Dressup::changeCategory(int category) {
    Hand_Stop();
    eng::Audio::instance().playEffect("tap.mp3");
    markSelected(category);
    press(categoryThumbs_[category]);
    // Must be set before SetScroll(), which finds its scroller through it.
    selectedCategory_ = category;
    idleCounter_.comeBackSoon();
    SetScroll();
}

void Dressup::SetScroll() {
    sidePanel_->setVisible(true);
    sideNextArrow_->setScale(f_.sx, f_.sy);
    sideBackArrow_->setScale(f_.sx, f_.sy);
    // Moves the previous category's scroller out of the way before the selected one is set to its
    // page. A category opens on page 1 however far it was paged before, hence the dimmed back
    // arrow.
    parkScrollers();
    sideBackArrow_->setOpacity(opacity::kDisabled);
    sideNextArrow_->setOpacity(opacity::kEnabled);
    currentScreen = 1;
    selectedScroller()->setToPage(1);
}
