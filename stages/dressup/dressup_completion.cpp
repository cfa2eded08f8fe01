// The dress-up stage's guidance and way out: the hint hand points at the item column while the
// player is idle, and once every category has been used the done button pulses and leads on.
#include <algorithm>

#include "app/control_opacity.h"
#include "app/routing.h"
#include "app/stage_table.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "stages/dressup/dressup.h"
#include "stages/kit/done_button.h"

using namespace dressupLayout;

// Dresses are picked near the top of the column; elsewhere the hand points at the forward arrow's
// end of the column while there are pages to turn, and lower down on the last page. Once the four
// categories on show have all been used and the other half still has an unused one, the hand
// points at the column's arrow that turns to it.
void Dressup::HandAction() {
    const int shownFirst = columnNextArrow_->getOpacity() == opacity::kEnabled ? 1 : 5;
    const int otherFirst = shownFirst == 1 ? 5 : 1;
    if (!anyUnused(shownFirst) && anyUnused(otherFirst)) {
        eng::Sprite* arrow = shownFirst == 1 ? columnNextArrow_ : columnBackArrow_;
        hintHand_.pressToward(arrow->getPosition(), stageKit::HintHand::Towards::Left, {f_.sx, f_.sy});
        return;
    }
    eng::Vec2 at = kHandOnLastPage;
    if (selectedCategory_ < kHair) at = kHandOnDresses;
    else if (sideNextArrow_->getOpacity() > opacity::kDisabled) at = kHandOnNextArrow;
    hintHand_.straighten();
    hintHand_.pressAt(at, {f_.sx, f_.sy});
}

// Whether a category of the column half that starts at `first` is still unused.
bool Dressup::anyUnused(int first) const {
    for (int c = first; c < first + 4; ++c)
        if (!doneFlags_[size_t(c - 1)]) return true;
    return false;
}

void Dressup::Hand_Stop() {
    idleCounter_.holdBack();
    hintHand_.shrink();
}

void Dressup::Levelcomplet() {
    const bool all = std::all_of(doneFlags_.begin(), doneFlags_.end(), [](bool done) { return done; });
    if (!all || completionShown_) return;
    completionShown_ = true;
    doneButton_.offer({eng::RepeatForever::create(eng::Sequence::create(
        {eng::ScaleTo::create(kPressTime, f_.sx, f_.sy), eng::ScaleTo::create(kPressTime, 0.8f * f_.sx, 0.8f * f_.sy)}))});
}

void Dressup::tapDoneButton() {
    setTouchOff();
    doneButton_.press(eng::Sequence::create({eng::ScaleTo::create(kPressTime, 0.6f * f_.sx, 0.6f * f_.sy),
                                             eng::ScaleTo::create(kPressTime, 0.8f * f_.sx, 0.8f * f_.sy)}));
    stageKit::handOverAfter(this, stageRowOf(Route::Dressup), kLeaveDelay);
}
