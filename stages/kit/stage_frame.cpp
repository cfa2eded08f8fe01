/*
 * Runs the steps a stage shares with others on entry and exit, and sets up its ad and idle timer
 * in between. The stage number travels in the global Current_level, set on entry from the level
 * given and on exit from the row's next stage. The ad and timer callbacks work on state outside
 * themselves: a local banner height and the caller's counter.
 */
#include "stages/kit/stage_frame.h"

#include "app/shared_state.h"
#include "app/view_scale.h"
#include "app/routing.h"
#include "engine/core/scene.h"
#include "engine/services/random.h"
#include "platform/analytics.h"
#include "platform/vantora.h"
#include "screens/setting_panel.h"
#include "stages/kit/hint_hand.h"

namespace stageKit {

void openStage(eng::Layer* stage, const StageNames& names, std::optional<int> level) {
    platform::analytics::setCurrentScreen(names.screen, names.screen);
    platform::analytics::logEvent(names.startEvent);
    if (level) Current_level = *level;
    viewScale(stage);
    Vantora::showBannerAdsTop();
}

void openStage(eng::Layer* stage, const StageRow& row) { openStage(stage, row.analytics, row.level); }

Setting_panel* addSettingPanel(eng::Layer* stage, int settingPanelZ) {
    Setting_panel* panel = Setting_panel::create();
    if (panel) stage->addChild(panel, settingPanelZ);
    return panel;
}

Setting_panel* openStageWithPanel(eng::Layer* stage, const StageRow& row, int settingPanelZ) {
    openStage(stage, row);
    return addSettingPanel(stage, settingPanelZ);
}

eng::Sprite* addMoreAppsButton(eng::Node* stage, const chrome::Spot& spot) {
    const int pause = eng::Random::instance().intRange(1, 3);
    return chrome::addMoreAppsButton(stage, spot, chrome::moreAppsBeat(float(pause)));
}

eng::Sprite* addBannerIconAd(eng::Node* stage, const ScreenFactors& f, const IconAdRule& rule) {
    eng::Sprite* placeholder = chrome::addIconAdPlaceholder(stage, f, f.m);
    int banner = 0;
    const auto allowed = [&] {
        // The height read here stays in `banner` for shownAt(), which reuses it unless the rule
        // asks again; before this runs it is 0.
        banner = Vantora::getBannerHeight();
        return banner >= rule.minBanner;
    };
    const auto shownAt = [&] {
        if (rule.asksBannerAgain) banner = Vantora::getBannerHeight();
        return eng::Vec2{StoreiconadX * f.sx, f.sy * chrome::liftedByBanner(StoreiconadY, banner)};
    };
    chrome::settleIconAd(placeholder, {{rule.placeholderAway.x * f.sx, rule.placeholderAway.y * f.sy}, rule.stored,
                                       shownAt, allowed});
    return placeholder;
}

void startIdleTick(eng::Node* stage, IdleCounter& idle, std::function<void()> showHand) {
    // The counter is held by reference and must live as long as the timer. Started at 0, it calls
    // showHand on the sixth tick, after about 0.9 s, and not again until it is set back below 6.
    stage->schedule(
        [&idle, showHand = std::move(showHand)](float) {
            if (idle.tick()) showHand();
        },
        "idleTick", IdleCounter::kTickSeconds);
}

void handOverToNextStage(const StageRow& row) {
    platform::analytics::logEvent(row.analytics.endEvent);
    // Without a next stage the level stays as it is, yet LevelChooseVar still rises and the
    // loading screen still opens.
    if (row.next) Current_level = stageRowOf(*row.next).level;
    LevelChooseVar += 1;
    replaceSceneWith(Route::StageLoading);
}

}  // namespace stageKit
