// The hint hand over the thumbnails when the player idles, the completion once every category has
// been used, and the hand-over to dress-up through the done button.
#include <limits>

#include "app/control_opacity.h"
#include "app/motions.h"
#include "app/routing.h"
#include "app/stage_table.h"
#include "engine/core/sprite.h"
#include "engine/services/settings_store.h"
#include "stages/kit/done_button.h"
#include "stages/makeup/mackup.h"

using namespace mackup;

// An idle moment brings the hand back over the thumbnails; a touch restarts the wait, except
// after a stop, which holds the hand back for about 5 s whatever the player does.
void Mackup::resetIdleOnTouch() { idle_.touched(); }

// Points at the thumbnails, lower while the last item page shows; a second call restarts the pulse.
// Once every category of the tool page on show has been used, it points the way to one that has
// not: the page arrow towards it, or the fold button while the panel is folded away.
void Mackup::HandAction() {
    hand_.sprite()->stopAllActions();
    if (const std::optional<Way> way = wayToUnusedCategory()) {
        hand_.pressToward(way->target, way->towards);
        return;
    }
    const bool lastPage = sideNext_->getOpacity() <= opacity::kDisabled;
    const eng::Vec2 at = lastPage ? kHandPointLow : kHandPoint;
    hand_.straighten();
    hand_.pressAt(onStage(at));
}

bool Mackup::pageHasUnusedCategory(int page) const {
    for (int i = 0; i < kToolPages[page].count; ++i)
        if (!done_[size_t(kToolButtons[kToolPages[page].buttons[i]].category)]) return true;
    return false;
}

std::optional<Mackup::Way> Mackup::wayToUnusedCategory() const {
    const int shown = panel_.page();
    if (pageHasUnusedCategory(shown)) return std::nullopt;
    bool later = false, earlier = false;
    for (int page = 1; page <= kToolPageCount; ++page) {
        if (page > shown) later = later || pageHasUnusedCategory(page);
        if (page < shown) earlier = earlier || pageHasUnusedCategory(page);
    }
    if (!later && !earlier) return std::nullopt;
    using Towards = stageKit::HintHand::Towards;
    if (panelHidden_) return Way{foldButton_->getPosition(), Towards::Left};
    eng::Sprite* arrow = later ? panel_.forwardArrow() : panel_.backArrow();
    const eng::Vec2 onStage = convertToNodeSpace(panel_.layer()->convertToWorldSpace(arrow->getPosition()));
    return Way{onStage, later ? Towards::Right : Towards::Left};
}

void Mackup::Hand_Stop() {
    idle_.holdBack();
    hand_.shrink();
}

void Mackup::LevelComplet() {
    int used = 0;
    for (int c = 1; c <= kCategoryCount; ++c) used += done_[size_t(c)];
    if (used != kCategoryCount || completionShown_) return;
    auto& settings = eng::SettingsStore::instance();
    // A counter at the top of its range stays there instead of wrapping round to negative.
    const int completions = settings.getIntegerForKey("LevelComplet", 0);
    settings.setIntegerForKey("LevelComplet", completions < std::numeric_limits<int>::max() ? completions + 1 : completions);
    settings.flush();
    doneButton_.offer({motion::breathe(1, 0.8f, 0.2)});
    completionShown_ = true;
}

bool Mackup::tapDoneButton(eng::Vec2 point) {
    if (!doneButton_.isHit(point)) return false;
    setTouchOff();
    doneButton_.press(motion::press({0.6f, 0.8f}));
    stageKit::handOverAfter(this, stageRowOf(Route::Mackup), 0.41f);
    return true;
}
