#pragma once
// Where the monkey starts its runs: one row a place of the game, with the known taps from launch
// that reach it, played as a child would. A new stage joins with one row (its picture's place on the
// level screen's picker); a new place inside a stage, with one row built from the stage's script
// helpers.
#include <string>
#include <vector>

#include "stages/finale/finale_layout.h"
#include "tests/monkey/place_entry.h"
#include "tests/monkey/stage_table.h"
#include "tests/screens/support/screen_scripts.h"
#include "tests/stages/support/dressup_scripts.h"
#include "tests/stages/support/makeup_scripts.h"
#include "tests/stages/support/mehndi_visit.h"
#include "tests/stages/support/spa_scripts.h"

namespace monkey {

struct StagePlace {
    std::string name;   // the place, as the monkey's report names it
    std::string scene;  // the screen it is on, as the event log's scene lines name it
    Entry entry;        // script lines from launch to the place
    // The entry taps a stage's buttons where the portrait layout puts them; in a landscape or square
    // window the stages keep the portrait positions, and some of those buttons lie off the screen.
    bool portraitOnly = false;
};

// The level screen, from launch: the first loading screen's play button, then the title's.
inline Entry levelScreenEntry() {
    return Entry().squeezed(scriptToTitle()).fullHeight(screenScripts::kTitlePlay);
}

inline Entry stageEntry(const stageTable::Stage& stage) {
    return levelScreenEntry().fullHeight(stageTable::pickFromLevelScreen(stage));
}

inline const stageTable::Stage& stageNamed(const std::string& name) {
    for (const stageTable::Stage& s : stageTable::stages())
        if (s.name == name) return s;
    return stageTable::stages().front();
}

// A stage part-played: its entry, then `lines` inside it.
inline StagePlace partPlayed(const std::string& place, const char* stage, const std::string& lines) {
    return {place, stage, stageEntry(stageNamed(stage)).squeezed(lines), true};
}

// Places inside the spa: half its face soaped, its fifth page, its done button to the loading screen.
inline std::vector<StagePlace> spaPlaces() {
    using namespace spaScripts;
    std::string fifthPage;
    for (int page = 1; page < 5; ++page) fifthPage += tap(kNext) + kPageTurns;
    return {
        partPlayed("Spa half soaped", "Spa", stroke(kSoap, upperHalfZigzag(0)) + kToolReturns),
        partPlayed("Spa page five", "Spa", fifthPage),
        // Every tool picked finishes the stage; the done button takes taps once it has slid in.
        {"Spa done", "loading_screen_complete",
         stageEntry(stageNamed("Spa")).squeezed(pickEveryTool() + "wait 1.0\n" + tap(kDoneButton)).fullHeight("wait 0.5\n"),
         true},
    };
}

// Places inside the makeup stage: a category's scroller on its second page, the tool panel folded.
inline std::vector<StagePlace> makeupPlaces() {
    using namespace makeupScripts;
    Place at;
    const std::string lensOnPageTwo =
        openCategory(kEyeLens, at) + pick(kEyeLens, 2) + tap(kSideNext) + kItemPageTurns;
    return {
        partPlayed("Mackup category page two", "Mackup", lensOnPageTwo),
        partPlayed("Mackup panel folded", "Mackup", pick(kHair, 2) + tap(kFoldButton) + "wait 0.5\n"),
    };
}

// The dress-up stage with a dress picked and its column turned to the jewellery.
inline std::vector<StagePlace> dressupPlaces() {
    using namespace dressupScripts;
    Player play;
    play.pick(kDressSet2, 1, 2).select(kTikka);
    return {partPlayed("Dressup column turned", "Dressup", play.script)};
}

// The mehndi's two halves: the hand with half its palm drawn and with its panel folded; the leg,
// its settings panel and its exit pop-up.
inline std::vector<StagePlace> mehndiPlaces() {
    using namespace mehndiScripts;
    const std::string halfPalm =
        tap(kLeftSlot) + "wait 1.0\n" + scribbleFrom(kHandLook.coneRest + eng::Vec2{10, 30}, kHandLook, {280, 330, 220, 110}, 3);
    const std::string folded = tap(kRightSlot) + "wait 1.0\n" + tap(kToggle) + "wait 0.5\n";
    const std::string toLeg = tap(kSwap) + kSwapSettles;
    return {
        partPlayed("HandMahendi half drawn", "HandMahendi", halfPalm),
        partPlayed("HandMahendi panel folded", "HandMahendi", folded),
        {"Lag_Mahendi", "Lag_Mahendi", stageEntry(stageNamed("HandMahendi")).squeezed(toLeg), true},
        {"Lag_Mahendi settings panel", "Lag_Mahendi",
         stageEntry(stageNamed("HandMahendi")).squeezed(toLeg + screenScripts::kGear + screenScripts::kPanelSettles), true},
        {"Lag_Mahendi exit pop-up", "Lag_Mahendi",
         stageEntry(stageNamed("HandMahendi")).squeezed(toLeg + "key back\nwait 0.6\n"), true},
    };
}

// The finale, from the hand's camera, and the album, from the title's album button after a keep.
inline std::vector<StagePlace> keepsakePlaces() {
    using namespace mehndiScripts;
    const std::string toFinale = tap(finaleLayout::kCameraButton) + "wait 1.0\n";
    return {
        {"Finale", "Finale", stageEntry(stageNamed("HandMahendi")).squeezed(toFinale), true},
        {"Album", "AlbumScreen", Entry().squeezed(scriptToTitle() + "tap 78 84\nwait 0.5\n"), true},
    };
}

inline std::vector<StagePlace> stagePlaces() {
    using namespace screenScripts;
    std::vector<StagePlace> rows = {
        {"first-loading", "Loding_Screen_zeltrix", Entry(), false},
        {"title", "MainScreen", Entry().squeezed(scriptToTitle()), false},
        {"level-screen", "LevelScreen", levelScreenEntry(), false},
    };
    // Every stage of the picker: itself, its settings panel, its exit pop-up.
    for (const stageTable::Stage& stage : stageTable::stages()) {
        const std::string name = stage.name;
        rows.push_back({name, name, stageEntry(stage), false});
        rows.push_back({name + " settings panel", name, stageEntry(stage).squeezed(std::string(kGear) + kPanelSettles), true});
        rows.push_back({name + " exit pop-up", name, stageEntry(stage).squeezed("key back\nwait 0.6\n"), false});
    }
    for (auto more : {spaPlaces(), makeupPlaces(), dressupPlaces(), mehndiPlaces(), keepsakePlaces()})
        rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

}  // namespace monkey
