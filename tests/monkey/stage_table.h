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
        {"Mackup", 2},
    };
    return rows;
}

// From the level screen with picture `centred` in the middle (the level screen centres the picture
// of the stage played last, the first one after the title) into the stage, and time for it to come in.
inline std::string pickFromLevelScreen(const Stage& s, int centred = 1) {
    using namespace screenScripts;
    std::string script;
    for (int i = centred; i < s.picture; ++i) script += std::string(kNextArrow) + kArrowSettles;
    for (int i = centred; i > s.picture; --i) script += std::string(kPreviousArrow) + kArrowSettles;
    return script + kCentredPicture + "wait 1.2\n";
}

}  // namespace stageTable
