#pragma once
// The spa's tools as data: one row a tool, read by the build, the pick-up and the release; the row's
// step does the rest.
#include <span>

#include "engine/math/vec2.h"
#include "stages/spa/spa_ids.h"
#include "stages/spa/spa_layout.h"

struct SpaToolRow {
    // How the thumbnail changes while its tool is in the finger.
    enum class OnPick {
        Hide,            // scale 0 at once
        ShrinkThenWait,  // shrinks away in 0.1 s, then waits 0.2 s
        ShrinkTwice,     // a brush: scale 0 at once and again over 0.2 s; its mask bowl bobs
        SoapPicture,     // the soap's thumbnail shows the used soap
    };
    // Release steps, as bits.
    enum : unsigned {
        kStopsHand = 1,
        kStopsLoopSound = 2,
        kClearsRubMarks = 4,
        kClearsLoopFlag = 8,
        kParksProbe = 16,
    };

    // The step the tool belongs to, which does its share of the pick, the moves and the release; in
    // the order the stage lists its steps.
    enum class Step { Rubbing, Wash, Blemishes, EyePads, Cucumbers, Steamer };

    spaIds::Tool tool = spaIds::kNoTool;
    // The tool's sprite in the finger, its anchor and where it waits before its first pick.
    const char* picture = nullptr;
    eng::Vec2 anchor{0.5f, 0.5f};
    spaLayout::Place rest = spaLayout::kToolRest;
    spaIds::Thumb thumbnail = spaIds::kNoThumb;
    Step step = Step::Rubbing;
    spaIds::Thumb alsoPickedFrom = spaIds::kNoThumb;  // a brush is picked from its mask bowl too
    int pickedFlag = 0;  // 1 to 20; 0 for the shower and towel, whose flag the page chooses
                         // (the wash step sets it)
    float probeScale = 0;  // 0 leaves the probe as it is
    bool closesEyes = true;
    bool stopsAllSounds = false;  // before the tap sound of the pick
    float growTo = 1;             // 0: full size at once; else over 0.2 s to this, then 0.2 s to 1
    OnPick onPick = OnPick::Hide;
    int heldZ = 20;
    unsigned release = 0;
    bool homeThroughPanel = false;  // flies to its thumbnail converted through the panel's space
};

namespace spaTools {

// By tool number, which is also the order the tools are drawn in and the pick-up tests them.
std::span<const SpaToolRow> rows();
const SpaToolRow& rowOf(int tool);

}  // namespace spaTools
