#pragma once
// The soak's rounds, from inside the first stage back into it. The whole round: each stage played a
// little and left through its done button and the between-stage loading screen, both halves of the
// mehndi, then every stage's settings panel and exit pop-up from the level screen, and home through
// the title. The overlays' round: the settings panels and exit pop-ups alone. Played at the design
// size without a banner, as the soak runs the game.
#include <string>
#include <tuple>
#include <vector>

#include "tests/monkey/stage_table.h"
#include "tests/screens/support/screen_scripts.h"
#include "tests/stages/support/dressup_scripts.h"
#include "tests/stages/support/makeup_scripts.h"
#include "tests/stages/support/mehndi_visit.h"
#include "tests/stages/support/spa_scripts.h"

namespace soakRounds {

// The loading screen opens the next stage 5.8 s after a done button's hand-over.
inline constexpr const char* kLoadingScreenPasses = "wait 7.0\n";

// Half the face soaped, then every tool picked, which finishes the stage; its done button.
inline std::string playSpa() {
    using namespace spaScripts;
    return stroke(kSoap, upperHalfZigzag(0)) + kToolReturns + pickEveryTool() + "wait 1.0\n" + tap(kDoneButton) +
           kLoadingScreenPasses;
}

// A pick in every category, which finishes the stage, the eyeshadow brushed on; its done button.
inline std::string playMakeup() {
    using namespace makeupScripts;
    std::string s;
    Place at;
    for (int c = 1; c <= kCategoryCount; ++c) {
        s += openCategory(c, at) + pick(c, kItemPages[c].pages[0].items[c % 2]);
        for (int t = 0; t < kPaintingToolCount; ++t)
            if (c == kEyeshadow && kToolButtons[kPaintingTools[t].button].category == c)
                s += stroke(toolButton(kPaintingTools[t].button), rubOver({255, 640, 320, 662}, t)) + "wait 0.5\n";
    }
    return s + "wait 1.0\n" + tap(kDoneButton) + kLoadingScreenPasses;
}

// An item of each of the eight kinds, over both halves of the column; its done button.
inline std::string playDressup() {
    using namespace dressupScripts;
    Player play;
    for (const auto& [c, page, slot] : {std::tuple{kDressSet1, 1, 1}, {kHair, 1, 2}, {kBindi, 2, 0}, {kDressSet2, 1, 0},
                                        {kTikka, 1, 2}, {kEarring, 1, 0}, {kNoseRing, 2, 1}, {kNecklace, 1, 3}})
        play.pick(c, page, slot);
    return play.script + "wait 0.5\n" + tap(kDone) + kLoadingScreenPasses;
}

// A design drawn on the palm, over to the leg for one there, and back to the hand.
inline std::string playMehndi() {
    using namespace mehndiScripts;
    return tap(kLeftSlot) + "wait 1.0\n" +
           scribbleFrom(kHandLook.coneRest + eng::Vec2{10, 30}, kHandLook, {280, 330, 220, 220}, 3) + tap(kSwap) +
           kSwapSettles + scribbleFrom(kRightSlot, kLegLook, {290, 480, 200, 240}, 3) + tap(kSwap) + kSwapSettles;
}

// Inside a stage: its settings panel, its stage-select button and the exit pop-up's No, its back
// key and the pop-up's Yes to the level screen.
inline std::string overlaysToLevelScreen() {
    using namespace screenScripts;
    return std::string(kGear) + kPanelSettles + kStageSelect + "wait 0.6\n" + kNo + "wait 0.6\n" +
           "key back\nwait 0.6\n" + kYes + "wait 1.5\n";
}

// The stages in play, from inside the first to the level screen after the mehndi's exit pop-up.
inline std::string stagePlay() { return playSpa() + playMakeup() + playDressup() + playMehndi() + overlaysToLevelScreen(); }

// From the level screen, its last stage's picture centred: every stage picked and left through its
// overlays; home to the title, play, and into the first stage.
inline std::string overlayRound() {
    using namespace screenScripts;
    const auto& stages = stageTable::stages();
    std::string s;
    for (size_t i = 0; i < stages.size(); ++i)
        s += stageTable::pickFromLevelScreen(stages[i], i > 0 ? stages[i - 1].picture : stages.back().picture) +
             overlaysToLevelScreen();
    return s + kHome + "wait 1.5\n" + kTitlePlay + stageTable::pickFromLevelScreen(stages.front());
}

// The stages in play, then the overlays of every stage.
inline std::string oneRound() { return stagePlay() + overlayRound(); }

// The overlays alone, from inside the first stage back into it: each stage's overlays to the level
// screen, the next stage picked there; after the last, home to the title, play, the first stage.
inline std::string overlaysOnlyRound() {
    using namespace screenScripts;
    const auto& stages = stageTable::stages();
    std::string s;
    for (size_t i = 0; i < stages.size(); ++i) {
        if (i > 0) s += stageTable::pickFromLevelScreen(stages[i], stages[i - 1].picture);
        s += overlaysToLevelScreen();
    }
    return s + kHome + "wait 1.5\n" + kTitlePlay + stageTable::pickFromLevelScreen(stages.front());
}

// The screens a round passes through, in order, as the event log names them; it ends where it began.
inline std::vector<std::string> roundScenes() {
    std::vector<std::string> scenes = {"loading_screen_complete", "Mackup",      "loading_screen_complete",
                                       "Dressup",                 "loading_screen_complete", "HandMahendi",
                                       "Lag_Mahendi",             "HandMahendi", "LevelScreen"};
    for (const stageTable::Stage& stage : stageTable::stages()) {
        scenes.push_back(stage.name);
        scenes.push_back("LevelScreen");
    }
    for (const char* screen : {"MainScreen", "LevelScreen", stageTable::stages().front().name}) scenes.push_back(screen);
    return scenes;
}

}  // namespace soakRounds
