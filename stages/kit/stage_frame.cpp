#include "stages/kit/stage_frame.h"

#include "app/shared_state.h"
#include "app/view_scale.h"
#include "app/routing.h"
#include "engine/core/scene.h"
#include "engine/services/random.h"
#include "platform/analytics.h"
#include "platform/vantora.h"
#include "screens/setting_panel.h"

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

void handOverToNextStage(const StageRow& row) {
    platform::analytics::logEvent(row.analytics.endEvent);
    if (row.next) Current_level = stageRowOf(*row.next).level;
    LevelChooseVar += 1;
    replaceSceneWith(Route::StageLoading);
}

}  // namespace stageKit
