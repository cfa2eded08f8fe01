#pragma once
// The stages that the level screen's picker opens, one row each, for the monkey and the soak.
// A stage that lands joins with one row: its name and its picture's place on the picker.
#include <string>
#include <vector>

#include "tests/screens/support/screen_scripts.h"

namespace stageTable {

struct Stage {
    const char* name;  // the screen class, as the event log's scene lines name it
    int picture;       // 1 to 4: the level screen's picture that opens it
};

inline const std::vector<Stage>& stages() {
    static const std::vector<Stage> rows = {
        {"Spa", 1},
    };
    return rows;
}

// From the level screen, its first picture centred, into the stage (and time for it to come in).
inline std::string pickFromLevelScreen(const Stage& s) {
    std::string script;
    for (int i = 1; i < s.picture; ++i) script += std::string(screenScripts::kNextArrow) + screenScripts::kArrowSettles;
    return script + screenScripts::kCentredPicture + "wait 1.2\n";
}

}  // namespace stageTable
