#pragma once
// 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
#include "engine/math/rect.h"

namespace eng {

struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine identity() { return {}; }
    static constexpr Affine translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Rotation in degrees, clockwise on a y-up screen.
    static Affine rotationCW(float degrees);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // This transform after `inner`: (this * inner)(p) == this(inner(p)).
    constexpr Affine operator*(const Affine& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
                a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Affine inverse() const;
    // Axis-aligned bounds of the transformed rectangle.
    Rect applyToRect(const Rect& r) const;
    constexpr bool isTranslationOnly() const { return a == 1 && b == 0 && c == 0 && d == 1; }
    constexpr bool operator==(const Affine&) const = default;
};

}  // namespace eng
