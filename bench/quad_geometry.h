#pragma once
// Where a quad lands in a target's pixels (rows from the top) and which texel each pixel shows, for
// the reference compositors that draw the renderer's quads.
#include <array>

#include "engine/render/draw_command.h"

namespace bench {

struct QuadGeometry {
    // Quad space to target pixels: X = a u + c v + tx, Y = b u + d v + ty (Y down).
    double a, b, c, d, tx, ty;
    // Target pixels to texels: s = sx X + sy Y + s0, t = tx' X + ty' Y + t0.
    double ss, sy, s0, ts, ty2, t0;
    std::array<double, 8> corners;  // X, Y of (0,0), (w,0), (w,h), (0,h)
    int x0, y0, x1, y1;             // whole-pixel bounds, clipped to the target
    bool valid;
};

QuadGeometry geometryOf(const eng::DrawQuad& q, int targetWidth, int targetHeight);

}  // namespace bench
