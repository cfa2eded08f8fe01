/*
 * Builds a stage layer for a given level, logs the touches that reach it, and turns a hit on the
 * done button into a change of scene. init shares the level through Current_level, and finish
 * updates the shared progress before it asks for the loading route.
 */
#include "tests/screens/stage_fixture/test_stage.h"

#include "app/routing.h"
#include "app/shared_state.h"
#include "app/stage_back_key.h"
#include "engine/core/sprite.h"
#include "engine/services/event_log.h"
#include "screens/setting_panel.h"

namespace {
constexpr int kPanelZOrder = 10000;
}

bool TestStage::init(int level) {
    if (!eng::Layer::init()) return false;
    level_ = level;
    Current_level = level;

    panel_ = Setting_panel::create();
    addChild(panel_, kPanelZOrder);

    doneButton_ = eng::Sprite::create("Move_Next_view.png");
    doneButton_->setPosition(kDoneSpot);
    addChild(doneButton_);

    schedule([](float) { eng::debugLog("test-stage tick"); }, "tick", 1.0f);
    registerListeners(/*swallowTouches=*/true);
    eng::debugLog("test-stage %d", level);
    return true;
}

bool TestStage::onTouchBegan(eng::Touch* touch) {
    const eng::Vec2 p = takeTouchPoint(touch);
    eng::debugLog("test-stage touch %.0f %.0f", static_cast<double>(p.x), static_cast<double>(p.y));
    if (isHit(doneButton_, p)) finish();
    return true;
}

void TestStage::onKeyReleased(eng::KeyCode key, int /*platformCode*/) { onStageKeyReleased(this, key); }

void TestStage::finish() {
    setTouchOff();
    // Finishing stage 2 sets Current_level to 3, while LevelChooseVar goes up by one from whatever
    // it held.
    Current_level = level_ + 1;
    LevelChooseVar += 1;
    replaceSceneWith(Route::StageLoading);
}
