// The hint hand over the thumbnails when the player idles, the completion once every category has
// been used, and the hand-over to dress-up through the done button.
#include "app/motions.h"
#include "app/routing.h"
#include "app/shared_state.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "engine/services/settings_store.h"
#include "platform/analytics.h"
#include "stages/makeup/mackup.h"

using namespace mackup;

// An idle moment brings the hand back over the thumbnails; a touch restarts the wait, except
// after a stop, which holds the hand back for about 5 s whatever the player does.
void Mackup::resetIdleOnTouch() { idle_.touched(); }

void Mackup::ChechTap() {
    if (idle_.tick()) HandAction();
}

// Points at the thumbnails, lower while the last item page shows; a second call restarts the pulse.
void Mackup::HandAction() {
    const bool lastPage = sideNext_->getOpacity() <= kInactive;
    const eng::Vec2 at = lastPage ? kHandPointLow : kHandPoint;
    hand_.sprite()->stopAllActions();
    hand_.pressAt({at.x * f_.sx, at.y * f_.sy});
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
    settings.setIntegerForKey("LevelComplet", settings.getIntegerForKey("LevelComplet", 0) + 1);
    settings.flush();
    doneButton_->runAction(motion::breathe(1, 0.8f, 0.2));
    completionShown_ = true;
}

bool Mackup::tapDoneButton(eng::Vec2 point) {
    if (!isHit(doneButton_, point)) return false;
    eng::Audio::instance().playEffect("tap.mp3");
    setTouchOff();
    doneButton_->stopAllActions();
    doneButton_->runAction(motion::press({0.6f, 0.8f}));
    scheduleOnce([this](float) { MoveDressup(); }, 0.41f, "MoveDressup");
    return true;
}

void Mackup::MoveDressup() {
    platform::analytics::logEvent("MackupViewEnd");
    Current_level = 3;
    LevelChooseVar += 1;
    replaceSceneWith(Route::StageLoading);
}
