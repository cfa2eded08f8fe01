/*
 * Fits a centred 3:4 box into a window and shifts window points into it, either rejecting or
 * clamping those outside.
 */
#include "engine/backends/desktop/letterbox.h"

#include <algorithm>

namespace eng {

Letterbox portraitLetterbox(int windowWidth, int windowHeight) {
    const int ww = std::max(1, windowWidth), wh = std::max(1, windowHeight);
    Letterbox box;
    // Wider than 3:4 (4 * w > 3 * h): the height decides; otherwise the width does.
    if (4LL * ww > 3LL * wh) {
        // A window of 800 x 600 gives 3200 > 1800, so the box is 450 x 600 with x = 175.
        box.height = wh;
        box.width = std::max(1, static_cast<int>(3LL * wh / 4));
    } else {
        box.width = ww;
        box.height = std::max(1, static_cast<int>(4LL * ww / 3));
    }
    box.x = (ww - box.width) / 2;
    box.y = (wh - box.height) / 2;
    return box;
}

std::optional<Vec2> Letterbox::toSurface(Vec2 p) const {
    const Vec2 s{p.x - static_cast<float>(x), p.y - static_cast<float>(y)};
    if (s.x < 0 || s.y < 0 || s.x >= static_cast<float>(width) || s.y >= static_cast<float>(height)) return std::nullopt;
    return s;
}

Vec2 Letterbox::toSurfaceClamped(Vec2 p) const {
    // Stopping half a pixel short of the size keeps a clamped point inside the strict upper bound
    // that toSurface() tests.
    const float maxX = static_cast<float>(width) - 0.5f, maxY = static_cast<float>(height) - 0.5f;
    return {std::clamp(p.x - static_cast<float>(x), 0.0f, maxX), std::clamp(p.y - static_cast<float>(y), 0.0f, maxY)};
}

}  // namespace eng
