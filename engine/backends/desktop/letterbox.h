#pragma once
// Where the game's portrait 3:4 surface sits inside a window of any shape: the largest such
// rectangle that fits, centred, in whole pixels. Window points outside it belong to the bars.
#include <optional>

#include "engine/math/vec2.h"

namespace eng {

struct Letterbox {
    // In window drawable pixels, origin top-left, y down.
    int x = 0, y = 0, width = 1, height = 1;

    Size surfaceSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    // A window point as a surface point; nothing when it lies on the bars.
    std::optional<Vec2> toSurface(Vec2 windowPoint) const;
    // A window point as the nearest surface point (a finger dragged off the game stays on its edge).
    Vec2 toSurfaceClamped(Vec2 windowPoint) const;
};

// The largest 3:4 portrait rectangle that fits a window of w x h drawable pixels, centred.
Letterbox portraitLetterbox(int windowWidth, int windowHeight);

}  // namespace eng
