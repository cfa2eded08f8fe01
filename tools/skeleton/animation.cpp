/*
 * Builds two idle loops from hand-written keys. The blinking one extends a copy of the plain one,
 * so a change to the body motion reaches both.
 */
#include "tools/skeleton/animation.h"

namespace skel {

namespace {
// The last key of each timeline is a literal 4, so changing this means moving the keys too.
constexpr double kDuration = 4.0;
}

Animation idleAnimation() {
    Animation a{"Idle", kDuration, {}, {}};
    a.bones.push_back({"body", {{0, 0}, {1, 0.8}, {2, 0}, {3, -0.8}, {4, 0}}, {}, {}});
    // Two breaths per cycle: the chest rises a little.
    a.bones.push_back({"torso", {{0, 0}, {1, -0.6}, {2, 0}, {3, 0.6}, {4, 0}}, {},
                       {{0, 1, 1}, {1, 1.006, 1.014}, {2, 1, 1}, {3, 1.006, 1.014}, {4, 1, 1}}});
    // The head peaks 0.2 seconds after the body, so it seems to trail the sway.
    a.bones.push_back({"head", {{0, 0}, {1.2, -2.5}, {2, 0}, {3.2, 2.5}, {4, 0}}, {}, {}});
    a.bones.push_back({"arm_l", {{0, 0}, {1, 2.2}, {2, 0}, {3, -1.2}, {4, 0}}, {}, {}});
    a.bones.push_back({"arm_r", {{0, 0}, {1, -1.2}, {2, 0}, {3, 2.2}, {4, 0}}, {}, {}});
    return a;
}

Animation idleBlinkAnimation() {
    Animation a = idleAnimation();
    a.name = "Idle_EB";
    a.slots.push_back({"eyes", {{0, "eyes_open"}, {1.4, "eyes_closed"}, {1.56, "eyes_open"}, {4, "eyes_open"}}});
    a.bones.push_back({"brows", {}, {{0, 0, 0}, {1.8, 0, 0}, {2.0, 0, 4}, {2.6, 0, 4}, {2.9, 0, 0}, {4, 0, 0}}, {}});
    return a;
}

}  // namespace skel
