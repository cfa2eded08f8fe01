#include "engine/render/texel_fetch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace eng::raster;

namespace {

// The sampling rule written out plainly: texel centres at i + 0.5, positions clamped to the window,
// a pair of texels and a weight in 1/256 on each axis, rows lerped first, each lerp truncated.
uint32_t referenceSample(const TexelWindow& w, Fixed32 s, Fixed32 t) {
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

Fixed32 fixed(double v) { return Fixed32(v * double(kFixedOne)); }

struct Picture {
    int w, h;
    std::vector<uint32_t> texels;
    // Busy texels (every channel varies) with a clear border, like a cut-out.
    Picture(int width, int height) : w(width), h(height), texels(size_t(width) * height) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool border = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
                const uint32_t a = border ? 0 : 128 + uint32_t(x * 37 + y * 11) % 128;
                const uint32_t r = (uint32_t(x * 53 + y * 29) % 256) * a / 255, g = (uint32_t(x * y) % 256) * a / 255;
                texels[size_t(y) * w + x] = r | (g << 8) | ((a / 2) << 16) | (a << 24);
            }
    }
    TexelWindow window(int left, int top, int right, int bottom) const {
        return {texels.data(), w, left, top, right, bottom};
    }
};

struct Span {
    const char* what;
    double s, t, ds, dt;
    int count;
};

}  // namespace

TEST(TexelFetch, SpansMatchTheSamplingRule) {
    const Picture pic(40, 30);
    const TexelWindow whole = pic.window(0, 0, 39, 29), part = pic.window(5, 4, 20, 17);
    const Span spans[] = {
        {"turned, inside", 3.3, 4.7, 0.93, 0.31, 29},
        {"turned, leaving the window", -2.1, 31.0, 1.21, -0.77, 50},
        {"turned, odd tail", 10.01, 2.0, -0.61, 0.83, 7},
        {"along a texel line", 0.2, 15.25, 0.87, 0, 46},
        {"along the bottom edge", 1.0, 29.9, 1.13, 0, 37},
        {"along a line, shrinking", 39.5, 5.5, -1.7, 0, 23},
        {"along a line, far apart", 0.5, 9.5, 3.5, 0, 13},
        {"single sample", 12.4, 12.6, 0.5, 0.5, 1},
    };
    for (const TexelWindow& w : {whole, part})
        for (const Span& sp : spans) {
            std::vector<uint32_t> got(size_t(sp.count) + 4, 0xDEADBEEF);
            fetchBilinear(w, fixed(sp.s), fixed(sp.t), fixed(sp.ds), fixed(sp.dt), got.data(), sp.count);
            Fixed32 s = fixed(sp.s), t = fixed(sp.t);
            for (int i = 0; i < sp.count; ++i, s += fixed(sp.ds), t += fixed(sp.dt))
                ASSERT_EQ(got[size_t(i)], referenceSample(w, s, t)) << sp.what << ", sample " << i << " of window "
                                                                    << w.left << ".." << w.right;
            EXPECT_EQ(got[size_t(sp.count)], 0xDEADBEEF) << sp.what << ": wrote past the row";
        }
}

TEST(TexelFetch, ClearEndsStopAtTheFirstSampleThatTouchesAnyTexel) {
    const Picture pic(40, 30);
    const TexelWindow w = pic.window(0, 0, 39, 29);
    const Span spans[] = {
        {"across the picture", -3.0, 14.5, 1.0, 0, 46},
        {"turned across it", -1.0, 3.0, 0.9, 0.5, 48},
        {"backwards", 42.0, 20.0, -1.1, -0.2, 45},
        {"in the clear border only", 0.2, 0.4, 0.05, 0, 9},
    };
    for (const Span& sp : spans) {
        const ClearEnds ends = clearEnds(w, fixed(sp.s), fixed(sp.t), fixed(sp.ds), fixed(sp.dt), sp.count);
        std::vector<uint32_t> got(size_t(sp.count));
        fetchBilinear(w, fixed(sp.s), fixed(sp.t), fixed(sp.ds), fixed(sp.dt), got.data(), sp.count);
        // Every skipped sample is zero, and the first and last kept ones read some texel that is not.
        for (int i = 0; i < ends.leading; ++i) ASSERT_EQ(got[size_t(i)], 0u) << sp.what << " at " << i;
        for (int i = sp.count - ends.trailing; i < sp.count; ++i) ASSERT_EQ(got[size_t(i)], 0u) << sp.what << " at " << i;
        if (ends.leading == sp.count) {
            EXPECT_EQ(ends.trailing, 0) << sp.what;
            EXPECT_TRUE(std::all_of(got.begin(), got.end(), [](uint32_t p) { return p == 0; })) << sp.what;
            continue;
        }
        EXPECT_GT(ends.leading + ends.trailing, 0) << sp.what << ": the border is clear and should be skipped";
        auto touches = [&](int i) {
            const Fixed32 s = fixed(sp.s) + i * fixed(sp.ds), t = fixed(sp.t) + i * fixed(sp.dt);
            const int x = std::clamp(int((s - kFixedOne / 2) >> 32), 0, 38), y = std::clamp(int((t - kFixedOne / 2) >> 32), 0, 28);
            auto at = [&](int tx, int ty) { return pic.texels[size_t(ty) * pic.w + tx]; };
            return (at(x, y) | at(x + 1, y) | at(x, y + 1) | at(x + 1, y + 1)) != 0;
        };
        EXPECT_TRUE(touches(ends.leading)) << sp.what;
        EXPECT_TRUE(touches(sp.count - 1 - ends.trailing)) << sp.what;
    }
}
