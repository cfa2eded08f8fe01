#pragma once
// Script pieces that walk the simulator to the screens under test, in design units.
#include <string>

#include "tests/app/support/sim_harness.h"

namespace screenScripts {

// Level screen.
inline constexpr const char* kNextArrow = "tap 662.54 190\n";
inline constexpr const char* kPreviousArrow = "tap 110.45 190\n";
inline constexpr const char* kHome = "tap 52 970\n";
// Inside the centred stage picture, which hangs below y = 810.
inline constexpr const char* kCentredPicture = "tap 384 700\n";
// Long enough for an arrow's squeeze and the next picture's slide to end.
inline constexpr const char* kArrowSettles = "wait 0.8\n";

// Exit pop-up buttons.
inline constexpr const char* kYes = "tap 132 80\n";
inline constexpr const char* kNo = "tap 636 80\n";
inline constexpr const char* kMoreGames = "tap 387 80\n";

// Settings panel: the gear, and where its buttons come to rest.
inline constexpr const char* kGear = "tap 64 977\n";
inline constexpr const char* kStageSelect = "tap 152 977\n";
inline constexpr const char* kSound = "tap 240 977\n";
inline constexpr const char* kMusic = "tap 328 977\n";
// The buttons' hops end within 1.0 s of a gear tap.
inline constexpr const char* kPanelSettles = "wait 1.1\n";

// The title's play button, and time for the level screen to come in with its first picture settled.
inline constexpr const char* kTitlePlay = "tap 147.89 587.88\nwait 1.7\n";

// From launch to the level screen, its first picture settled in the middle.
inline std::string toLevelScreen() { return scriptToTitle() + kTitlePlay; }

// From launch into the stage of picture `stage` (1 to 4), picked on the level screen.
inline std::string toStage(int stage) {
    std::string s = toLevelScreen();
    for (int i = 1; i < stage; ++i) s += std::string(kNextArrow) + kArrowSettles;
    return s + kCentredPicture + "wait 0.7\n";
}

}  // namespace screenScripts
