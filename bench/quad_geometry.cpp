/*
 * Works out where a quad falls in a target and the affine map from target pixels back to its
 * texels. The transform is turned to y down and inverted, then chained with the source rectangle's
 * scale and flips, while the corners sent through the forward map give the clipped bounds. Callers
 * must check valid first: a singular transform returns early with the texel map and bounds still
 * zero.
 */
#include "quad_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace bench {

QuadGeometry geometryOf(const eng::DrawQuad& q, int targetWidth, int targetHeight) {
    QuadGeometry g{};
    const eng::Affine& m = q.transform;
    g.a = m.a, g.b = -double(m.b), g.c = m.c, g.d = -double(m.d), g.tx = m.tx, g.ty = targetHeight - double(m.ty);
    const double det = g.a * g.d - g.b * g.c;
    g.valid = std::isfinite(det) && std::abs(det) > 1e-12;
    if (!g.valid) return g;
    const double ia = g.d / det, ic = -g.c / det, ib = -g.b / det, id = g.a / det;
    const double iu = (g.c * g.ty - g.d * g.tx) / det, iv = (g.b * g.tx - g.a * g.ty) / det;
    // Quad (u, v), y up, to texels, y down; an empty source rectangle is the whole picture.
    double sx = q.source.minX(), sy = q.source.minY(), sw = q.source.size.width, sh = q.source.size.height;
    if (q.texture && q.source.empty()) sx = 0, sy = 0, sw = q.texture->width(), sh = q.texture->height();
    const double kx = sw / q.size.width, ky = sh / q.size.height;
    const double su = q.flipX ? -kx : kx, sb = q.flipX ? sx + sw : sx;
    // Unflipped, t runs against v: v = 0 lands on the source's bottom edge, sy + sh, and v = h on
    // its top, sy.
    const double tv = q.flipY ? ky : -ky, tb = q.flipY ? sy : sy + sh;
    g.ss = su * ia, g.sy = su * ic, g.s0 = su * iu + sb;
    g.ts = tv * ib, g.ty2 = tv * id, g.t0 = tv * iv + tb;
    const double w = q.size.width, h = q.size.height;
    const double us[4] = {0, w, w, 0}, vs[4] = {0, 0, h, h};
    double bx0 = 1e18, by0 = 1e18, bx1 = -1e18, by1 = -1e18;
    for (int i = 0; i < 4; ++i) {
        const double X = g.a * us[i] + g.c * vs[i] + g.tx, Y = g.b * us[i] + g.d * vs[i] + g.ty;
        g.corners[size_t(2 * i)] = X, g.corners[size_t(2 * i + 1)] = Y;
        bx0 = std::min(bx0, X), bx1 = std::max(bx1, X), by0 = std::min(by0, Y), by1 = std::max(by1, Y);
    }
    // The upper bounds are exclusive: corners from 10.4 to 20.2 give x0 = 10 and x1 = 21. A quad
    // wholly left of the target clamps both to 0 and becomes invalid.
    g.x0 = int(std::clamp(std::floor(bx0), 0.0, double(targetWidth)));
    g.y0 = int(std::clamp(std::floor(by0), 0.0, double(targetHeight)));
    g.x1 = int(std::clamp(std::ceil(bx1), 0.0, double(targetWidth)));
    g.y1 = int(std::clamp(std::ceil(by1), 0.0, double(targetHeight)));
    g.valid = g.x0 < g.x1 && g.y0 < g.y1;
    return g;
}

}  // namespace bench
