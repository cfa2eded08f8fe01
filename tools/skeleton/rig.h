#pragma once
// The title screen's bride as a skeleton: bones at her joints, one slot per
// model part, each slot's picture cut from the model around its own position.
#include "tools/bride_model.h"
#include "tools/skeleton/atlas.h"

#include <string>
#include <vector>

namespace skel {

// Where the skeleton node stands on the title screen; the root bone is there,
// far below the screen, and the setup pose lifts her feet up onto the floor.
inline constexpr double kRootX = 538.27, kRootY = -1050;
inline constexpr double kFeetStageY = 40;

struct Bone {
    std::string name, parent;  // parent empty for the root
    double worldX = 0, worldY = 0;  // setup position in skeleton space
};

struct Attachment {
    std::string slot, name;
    double x = 0, y = 0;  // region centre relative to its bone
    int w = 0, h = 0;
};

struct Slot {
    std::string name, bone, attachment;  // attachment shown in the setup pose
};

struct Rig {
    std::vector<Bone> bones;
    std::vector<Slot> slots;  // draw order
    std::vector<Attachment> attachments;
    std::vector<Region> regions;
};

// The frame that places the model on the title screen.
bride::Frame titleFrame();
Rig buildGirlRig();

}  // namespace skel
