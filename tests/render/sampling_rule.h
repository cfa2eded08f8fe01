#pragma once
// The bilinear sampling rule written out plainly, the reference the fast samplers must match bit for
// bit: texel centres at i + 0.5, positions clamped to the window, a pair of texels and a weight in
// 1/256 on each axis, rows lerped first, each lerp truncated.
#include <algorithm>
#include <cstdint>

#include "engine/render/texel_fetch.h"

namespace eng::test {

inline uint32_t referenceSample(const raster::TexelWindow& w, raster::Fixed32 s, raster::Fixed32 t) {
    using raster::Fixed32;
    using raster::kFixedOne;
    auto pair = [](Fixed32 pos, int lo, int hi, int& first) {
        const Fixed32 p = std::clamp(pos - kFixedOne / 2, Fixed32(lo) << 32, Fixed32(hi) << 32);
        first = std::max(lo, std::min(int(p >> 32), hi - 1));
        return hi > lo ? uint32_t((p - (Fixed32(first) << 32)) >> 24) : 0u;
    };
    int x = 0, y = 0;
    const uint32_t wx = pair(s, w.left, w.right, x), wy = pair(t, w.top, w.bottom, y);
    const int x1 = std::min(x + 1, w.right), y1 = std::min(y + 1, w.bottom);
    auto at = [&](int tx, int ty) { return w.pixels[ty * w.stride + tx]; };
    uint32_t out = 0;
    for (int sh = 0; sh < 32; sh += 8) {
        auto c = [sh](uint32_t p) { return (p >> sh) & 0xFF; };
        const uint32_t left = (c(at(x, y)) * (256 - wy) + c(at(x, y1)) * wy) >> 8;
        const uint32_t right = (c(at(x1, y)) * (256 - wy) + c(at(x1, y1)) * wy) >> 8;
        out |= ((left * (256 - wx) + right * wx) >> 8) << sh;
    }
    return out;
}

}  // namespace eng::test
