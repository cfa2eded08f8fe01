#pragma once
// A stage's rule for its icon ad, as constant data its layout can hold.
#include "engine/math/vec2.h"

namespace stageKit {

// When a stage with a banner-bound icon ad shows it: once loaded, and only under a banner of at
// least `minBanner` pixels. Its placeholder then moves to `placeholderAway` (times the screen
// factors), the ad's spot is recorded as `stored`, and the ad shows at StoreiconadX and StoreiconadY
// lifted by the banner's share of the device height.
struct IconAdRule {
    int minBanner;
    eng::Vec2 placeholderAway;
    eng::Vec2 stored;
    // Whether the stage asks the host for the banner's height again to place the ad (the host
    // hears every question, so each stage keeps its own conversation).
    bool asksBannerAgain = false;
};

}  // namespace stageKit
