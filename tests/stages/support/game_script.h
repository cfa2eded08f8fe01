#pragma once
// The whole game from launch as a child plays it, in one script: the loading screen, the title, the
// level screen, the spa played through to its done button, the makeup stage with a choice in every
// category and its colours brushed on, the dress-up stage with an item of every kind and its done
// button, the loading screen, then the hand mehndi with designs picked and drawn with the cone, over
// to the leg and back to the hand, and out through the exit pop-up. The simulator's play-through
// and the desktop window's play the same script.
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "tests/stages/support/dressup_scripts.h"
#include "tests/stages/support/makeup_scripts.h"
#include "tests/stages/support/mehndi_visit.h"
#include "tests/stages/support/shot_pixels.h"
#include "tests/stages/support/spa_scripts.h"

namespace gameScripts {

// The spa's six pages, then its done button; the loading screen opens the next stage 5.8 s later.
inline std::string playSpa() {
    return spaScripts::playAllPages() + "wait 1.0\n" + spaScripts::tap(spaScripts::kDoneButton) + "wait 7.0\n";
}

// The first item of every category, the three colours brushed on, then the done button.
inline std::string playMakeup() {
    using namespace makeupScripts;
    const std::vector<std::pair<int, Region>> brushed = {
        {kEyeshadow, {255, 640, 320, 662}}, {kBlush, {262, 495, 318, 530}}, {kLipstick, {340, 452, 432, 472}}};
    std::string s = "shot makeup_start.png\n";
    Place at;
    for (int c = 1; c <= kCategoryCount; ++c) {
        s += openCategory(c, at) + pick(c, kItemPages[c].pages[0].items[0]);
        for (const auto& [category, region] : brushed) {
            if (category != c) continue;
            for (int t = 0; t < kPaintingToolCount; ++t)
                if (kToolButtons[kPaintingTools[t].button].category == c)
                    s += stroke(toolButton(kPaintingTools[t].button), rubOver(region, t)) + "wait 0.5\n";
        }
    }
    return s + "wait 1.0\nshot made_up.png\n" + tap(kDoneButton) + "wait 7.0\n";
}

// An item of each of the eight kinds, over both halves of the column and onto later pages, then the
// done button; the loading screen opens the hand mehndi 5.8 s later.
inline std::string playDressup() {
    using namespace dressupScripts;
    Player play;
    for (const auto& [c, page, slot] : {std::tuple{kDressSet2, 1, 2}, {kHair, 2, 4}, {kBindi, 1, 4}, {kDressSet1, 2, 0},
                                        {kTikka, 1, 1}, {kEarring, 2, 0}, {kNoseRing, 1, 4}, {kNecklace, 3, 0}})
        play.pick(c, page, slot);
    return "shot dressup_start.png\n" + play.script + "wait 0.5\nshot dressed.png\n" + tap(kDone) + "wait 7.0\n";
}

// The whole play, from launch to the level screen after the exit pop-up's Yes.
inline std::string wholeGame() {
    return spaScripts::toSpa() + playSpa() + playMakeup() + playDressup() + mehndiScripts::mehndiVisit();
}

// The screens it passes through, in order, as the event log names them.
inline const std::vector<std::string> kWholeGameScenes = {
    "scene Loding_Screen_zeltrix", "scene MainScreen",   "scene LevelScreen", "scene Spa",
    "scene loading_screen_complete", "scene Mackup",     "scene loading_screen_complete",
    "scene Dressup",                 "scene loading_screen_complete", "scene HandMahendi",
    "scene Lag_Mahendi",             "scene HandMahendi", "scene LevelScreen"};

// What the play's screenshots in `dir` show: the lips took the lipstick, the dress-up bride changed
// clothes, and henna where the cone went. One line for each thing that is not so.
inline std::vector<std::string> shotFaults(const std::filesystem::path& dir) {
    std::vector<std::string> faults;
    const auto shot = [&](const char* name) { return shotPixels::load(dir / name, faults); };
    const auto start = shot("makeup_start.png"), madeUp = shot("made_up.png");
    const auto dressStart = shot("dressup_start.png"), dressed = shot("dressed.png");
    if (start && madeUp && shotPixels::patchDifference(*start, *madeUp, 386, 462, 4) <= 10.0)
        faults.push_back("the lips did not take the lipstick");
    if (dressStart && dressed && shotPixels::patchDifference(*dressStart, *dressed, 439, 458, 20) <= 10.0)
        faults.push_back("the dress-up bride did not change clothes");
    for (auto& fault : mehndiScripts::hennaFaults(dir)) faults.push_back(std::move(fault));
    return faults;
}

}  // namespace gameScripts
