#pragma once
// The frame every stage opens and leaves through, so the stages share one order of set-up: on
// entry analytics hears of the stage, the stage's number becomes the current level, the stage keeps
// clear of the top banner, the banner shows on top and the settings panel goes over the stage; on
// leaving analytics hears the end and the between-stage loading screen opens the next stage. Around
// the stage's own content the frame also keeps the icon ad and the idle tick of the hint hand.
#include <functional>
#include <optional>

#include "app/screen_chrome.h"
#include "app/screen_factors.h"
#include "app/stage_table.h"
#include "stages/kit/icon_ad_rule.h"

namespace eng {
class Layer;
class Node;
class Sprite;
}  // namespace eng
class Setting_panel;

namespace stageKit {

class IdleCounter;

// Opens `stage` under `names`; `level`, when given, becomes the current level.
void openStage(eng::Layer* stage, const StageNames& names, std::optional<int> level);
// The same for a stage of the stage table, by its row.
void openStage(eng::Layer* stage, const StageRow& row);
// The settings panel over the stage at `settingPanelZ`, which sets the sound and music volumes;
// nullptr when it could not be made.
Setting_panel* addSettingPanel(eng::Layer* stage, int settingPanelZ);
// Both: a stage opened, then its settings panel.
Setting_panel* openStageWithPanel(eng::Layer* stage, const StageRow& row, int settingPanelZ);

// The more-apps button of a stage at `spot`: its pause between two hops (1 to 3 s) is drawn once,
// so it stays the same for the stage's life.
eng::Sprite* addMoreAppsButton(eng::Node* stage, const chrome::Spot& spot);

// The icon-ad placeholder at scale m and the ad settled by `rule`; returns the placeholder.
eng::Sprite* addBannerIconAd(eng::Node* stage, const ScreenFactors& f, const IconAdRule& rule);

// Ticks `idle` on `stage` every IdleCounter::kTickSeconds and calls `showHand` on the tick at which
// the hint hand is due.
void startIdleTick(eng::Node* stage, IdleCounter& idle, std::function<void()> showHand);

// The stage of `row` is finished: analytics hears its end, its next stage becomes the current level
// and the one the loading screen opens, and the loading screen replaces the stage.
void handOverToNextStage(const StageRow& row);

}  // namespace stageKit
