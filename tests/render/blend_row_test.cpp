/*
 * Checks raster::blendRow over pairs of blend factors, row lengths and kernel widths. Source and
 * destination rows come from a seeded generator, so a failure repeats exactly. Each blended pixel
 * must equal raster::blendPixel bit for bit, and each of its channels must lie within one level of
 * a floating-point reference. A second test pins the named game blends to exact results where
 * alpha is 0, 128 or 255.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/blend_row.h"
#include "engine/render/pixel_math.h"

using namespace eng;

namespace {

using F = BlendFactor;
constexpr F kFactors[] = {F::Zero, F::One, F::SrcAlpha, F::OneMinusSrcAlpha, F::DstAlpha, F::OneMinusDstAlpha};

// `sa` and `da` are alphas scaled to 0..1, so each factor is a plain multiplier in that range too.
double factorValue(F f, double sa, double da) {
    switch (f) {
        case F::Zero: return 0;
        case F::One: return 1;
        case F::SrcAlpha: return sa;
        case F::OneMinusSrcAlpha: return 1 - sa;
        case F::DstAlpha: return da;
        case F::OneMinusDstAlpha: return 1 - da;
    }
    return 0;
}

// Straight from the definition, in floating point.
uint32_t referenceBlend(BlendFunc b, uint32_t s, uint32_t d) {
    const double sa = px::alpha(s) / 255.0, da = px::alpha(d) / 255.0;
    const double fs = factorValue(b.src, sa, da), fd = factorValue(b.dst, sa, da);
    uint32_t out = 0;
    // Alpha goes through the same sum as the colours, so the byte order of the channels makes no
    // difference here.
    for (int sh = 0; sh < 32; sh += 8) {
        const double v = ((s >> sh) & 0xFF) * fs + ((d >> sh) & 0xFF) * fd;
        // Without the clamp a sum such as 200 + 100 under One, One would carry past 255 into the
        // next channel's byte.
        out |= uint32_t(std::min(255.0, std::round(v))) << sh;
    }
    return out;
}

// A deterministic premultiplied pixel; `kind` 0 transparent, 1 opaque, else any alpha.
uint32_t pixel(uint32_t& seed, int kind) {
    // The seed is the caller's and moves on with each call; unsigned overflow wraps, so the
    // sequence is well defined.
    seed = seed * 1664525u + 1013904223u;
    const uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : (seed >> 24);
    // The remainder by a + 1 keeps a channel at or below its alpha, as premultiplied pixels
    // require: with a = 99, a byte of 250 becomes 50.
    auto c = [&](int sh) { return a == 0 ? 0 : ((seed >> sh) & 0xFF) % (a + 1); };
    return px::pack(c(0), c(8), c(16), a);
}

// Rows mixing runs of transparent, opaque and mixed pixels, four or eight long, so that whole groups
// of each occur for both the four- and the eight-wide loops.
std::vector<uint32_t> row(uint32_t seed, int n) {
    std::vector<uint32_t> r(static_cast<size_t>(n));
    const int run = seed % 2 ? 8 : 4;
    for (int i = 0; i < n; ++i) r[size_t(i)] = pixel(seed, (i / run + int(seed % 3)) % 3);
    return r;
}

}  // namespace

// At each kernel width (a machine without AVX2 runs the four-wide kernels for both).
TEST(BlendRow, EveryFunctionMatchesItsDefinitionOnRowsOfAnyLength) {
    for (px::KernelWidth width : {px::KernelWidth::Four, px::KernelWidth::Eight})
        for (F sf : kFactors)
            for (F df : kFactors) {
                const BlendFunc b{sf, df};
                // 1 and 3 are shorter than any group, 16 and 64 divide evenly, and 29 leaves a
                // tail of 1 after fours and 5 after eights.
                for (int n : {1, 3, 4, 7, 16, 29, 45, 64}) {
                    const auto src = row(uint32_t(n) * 7 + 1, n), dst = row(uint32_t(n) * 13 + 5, n);
                    // blendRow writes over its destination, so `dst` stays untouched for the two
                    // comparisons below.
                    auto out = dst;
                    raster::blendRow(b, src.data(), out.data(), n, width);
                    for (int i = 0; i < n; ++i) {
                        const size_t k = size_t(i);
                        ASSERT_EQ(out[k], raster::blendPixel(b, src[k], dst[k]))
                            << "factors " << int(sf) << "," << int(df) << " pixel " << i << " of " << n << ", "
                            << (width == px::KernelWidth::Four ? "four" : "eight") << "-wide";
                        const uint32_t ref = referenceBlend(b, src[k], dst[k]);
                        for (int sh = 0; sh < 32; sh += 8)
                            ASSERT_LE(std::abs(int((out[k] >> sh) & 0xFF) - int((ref >> sh) & 0xFF)), 1)
                                << "factors " << int(sf) << "," << int(df) << " pixel " << i;
                    }
                }
            }
}

TEST(BlendRow, GameBlendsAreExactAtTheExtremes) {
    const uint32_t dst = px::pack(40, 80, 120, 200), opaqueDst = px::pack(10, 20, 30, 255);
    // `half` is premultiplied: its colours stay below its alpha of 128.
    const uint32_t opaque = px::pack(200, 100, 50, 255), clear = 0, half = px::pack(64, 32, 16, 128);
    struct Case {
        const char* what;
        BlendFunc blend;
        uint32_t src, dst, expected;
    };
    // Erasing with alpha 128 keeps 255 - 128 = 127 parts of 255, so a channel of 40 ends near 20.
    const Case cases[] = {
        {"normal, opaque source replaces", BlendFunc::normal(), opaque, dst, opaque},
        {"normal, transparent source keeps", BlendFunc::normal(), clear, dst, dst},
        {"erase, opaque source clears", BlendFunc::erase(), opaque, dst, 0},
        {"erase, transparent source keeps", BlendFunc::erase(), clear, dst, dst},
        {"erase, half alpha keeps the rest",
         BlendFunc::erase(), half, dst, px::pack(px::div255(40 * 127), px::div255(80 * 127), px::div255(120 * 127),
                                                 px::div255(200 * 127))},
        {"fill-behind, opaque destination keeps", BlendFunc::fillBehind(), opaque, opaqueDst, opaqueDst},
        {"fill-behind, empty destination takes source", BlendFunc::fillBehind(), half, clear, half},
    };
    for (const Case& c : cases) {
        // Long enough for the grouped path, plus a tail.
        std::vector<uint32_t> s(9, c.src), d(9, c.dst);
        raster::blendRow(c.blend, s.data(), d.data(), 9);
        for (uint32_t v : d) EXPECT_EQ(v, c.expected) << c.what;
    }
}
