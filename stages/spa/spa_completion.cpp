// The spa is finished once every tool its pages ask for has been picked: the done button slides in
// and pulses, and a tap on it leads to the between-stage loading screen.
#include "app/motions.h"
#include "app/routing.h"
#include "app/stage_table.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/services/event_log.h"
#include "engine/services/settings_store.h"
#include "stages/kit/done_button.h"
#include "stages/spa/spa.h"
#include "stages/spa/spa_layout.h"

using namespace spaLayout;

namespace {

constexpr const char* kProgressKey = "LevelComplet";
constexpr float kHandOverDelay = 0.4f;

}  // namespace

void Spa::level_complite() {
    const int picked = pickedToolCount();
    eng::debugLog("teeemp %d", picked);
    if (picked != SpaContext::kToolFlagCount || completionShown_) return;
    completionShown_ = true;

    // The slide in, and the breathing whose first scale step also opens the button up from its flat
    // start.
    const eng::Vec2 slidTo{kDoneButtonX * f_.sx, onStage(kDoneButtonStart).y};
    doneButton_.offer({eng::EaseBackOut::create(eng::MoveTo::create(0.5, slidTo)),
                       eng::Sequence::create({eng::DelayTime::create(0.5), motion::breatheEndless(0.8f, 1, 0.2)})});

    auto& store = eng::SettingsStore::instance();
    if (store.getIntegerForKey(kProgressKey, 1) > 1) return;
    store.setIntegerForKey(kProgressKey, 2);
    store.flush();
}

// Only the pulsing button takes a tap: while it slides in it runs two actions, before it none.
bool Spa::tapDoneButton(eng::Vec2 point) {
    if (!doneButton_.isHit(point) || doneButton_.runningMotions() != 1) return false;
    // A tool let go on the button is not put back, but the sound it runs (the shower's water plays
    // until release, the steam while the steamer is over the face) must end with the touch, not play
    // on over the screens after the spa. The steamer keeps its sound's id in the flag itself.
    if (ctx_.held == kSteamer) ctx_.loop.stopSteam();
    else if (ctx_.held != kNoTool) ctx_.loop.stop();
    if (ctx_.held != kNoTool) ctx_.loop.flag = 0;
    doneButton_.press(motion::press({0.6f, 0.8f}));
    // A second tap restarts the press but keeps the hand-over already on its way.
    stageKit::handOverAfter(this, stageRowOf(Route::Spa), kHandOverDelay);
    eng::debugLog("Vec2(%0.2f,%0.2f)", double(point.x), double(point.y));
    return true;
}
