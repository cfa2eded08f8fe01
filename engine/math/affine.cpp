/*
 * Builds rotations, inverts transforms and finds the bounds of transformed rectangles.
 */
#include "engine/math/affine.h"

#include <cmath>
#include <numbers>

namespace eng {

Affine Affine::rotationCW(float degrees) {
    // Negated because this matrix turns counter-clockwise for positive angles: 90 degrees gives cs
    // 0 and sn -1, taking (1, 0) to (0, -1).
    const double r = -static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const auto cs = static_cast<float>(std::cos(r));
    const auto sn = static_cast<float>(std::sin(r));
    return {cs, sn, -sn, cs, 0, 0};
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return Affine{0, 0, 0, 0, 0, 0};  // degenerate: everything collapses
    const float inv = 1.0f / det;
    // The translation is the inverted linear part applied to (-tx, -ty): scale 2 with tx 6 inverts
    // to 0.5 and -3.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

// Takes all four corners, since a rotation can make any of them the extreme one.
Rect Affine::applyToRect(const Rect& r) const {
    const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                       apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
