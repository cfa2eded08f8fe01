#pragma once
// Where the monkey starts its runs: one row a place of the game, with the known taps from launch
// that reach it. A new stage joins with one row (its picture's place on the level screen's picker).
#include <string>
#include <vector>

#include "tests/screens/support/screen_scripts.h"
#include "tests/monkey/stage_table.h"
#include "tests/stages/support/spa_scripts.h"

namespace monkey {

struct StageRow {
    const char* name;
    std::string entry;  // script lines from launch to the place
};

inline std::vector<StageRow> stageRows() {
    using namespace screenScripts;
    using namespace spaScripts;
    std::vector<StageRow> rows = {
        {"first-loading", ""},
        {"title", scriptToTitle()},
        {"level-screen", toLevelScreen()},
    };
    // Every stage of the picker: itself, its settings panel, its exit pop-up.
    for (const stageTable::Stage& stage : stageTable::stages()) {
        const std::string entry = toLevelScreen() + stageTable::pickFromLevelScreen(stage);
        rows.push_back({stage.name, entry});
        rows.push_back({stage.name, entry + kGear + kPanelSettles});
        rows.push_back({stage.name, entry + "key back\nwait 0.6\n"});
    }
    // Deeper into the spa: its fifth page, and its done button to the loading screen after it.
    std::string spa = toSpa();
    for (int page = 1; page < 5; ++page) spa += tap(kNext) + kPageTurns;
    rows.push_back({"Spa page five", spa});
    rows.push_back({"Spa done", toSpa() + playAllPages() + tap(kDoneButton) + "wait 0.5\n"});
    return rows;
}

}  // namespace monkey
