#include "engine/render/texel_fetch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/bilinear_span.h"
#include "engine/render/blend_row.h"
#include "engine/render/pixel_math.h"
#include "engine/render/texture.h"
#include "sampling_rule.h"

using namespace eng::raster;

namespace {

using eng::test::referenceSample;
using eng::px::KernelWidth;

// The wide kernels at each width (a machine without AVX2 runs the four-wide ones for both).
constexpr KernelWidth kWidths[] = {KernelWidth::Four, KernelWidth::Eight};
const char* nameOf(KernelWidth k) { return k == KernelWidth::Four ? "four-wide" : "eight-wide"; }

// Positions carry 32 fractional bits, and the conversion cuts off the rest. Expected positions are
// therefore built by adding the converted step; converting s + i * ds afresh could differ in the
// lowest bits and spoil an exact comparison.
Fixed32 fixed(double v) { return Fixed32(v * double(kFixedOne)); }

// Owns the texels that its windows point into, so it has to outlive them.
struct Picture {
    int w, h;
    std::vector<uint32_t> texels;
    // Busy texels (every channel varies) with a clear border, like a cut-out.
    Picture(int width, int height) : w(width), h(height), texels(size_t(width) * height) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool border = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
                // Inside the border alpha runs from 128 to 255, so no inner texel is clear and the
                // clear ends of a row are exactly the border.
                const uint32_t a = border ? 0 : 128 + uint32_t(x * 37 + y * 11) % 128;
                // Scaling by alpha keeps each channel no larger than alpha, as premultiplied
                // texels require, and makes the border zero in every channel.
                const uint32_t r = (uint32_t(x * 53 + y * 29) % 256) * a / 255, g = (uint32_t(x * y) % 256) * a / 255;
                texels[size_t(y) * w + x] = r | (g << 8) | ((a / 2) << 16) | (a << 24);
            }
    }
    // All four bounds are inclusive: 0, 0, 39, 29 is the whole 40x30 picture. The stride stays the
    // picture's width even for a smaller window.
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
        {"one texel apart", 0.31, 7.6, 1.0, 0, 45},
        {"one texel apart, leaving both sides", -4.73, 12.23, 1.0, 0, 52},
        {"one texel apart, short", 20.55, 3.3, 1.0, 0, 5},
        {"one texel apart, on texel centres", 2.5, 8.5, 1.0, 0, 30},
        {"one texel apart, on the last row", 3.9, 29.8, 1.0, 0, 29},
        {"one texel apart, three", 7.27, 6.1, 1.0, 0, 3},
        {"one texel apart, six from the left edge", 5.5, 10.7, 1.0, 0, 6},
        {"one texel apart, to the right edge", 9.81, 5.2, 1.0, 0, 11},
        {"one texel apart, all clamped", -30.4, 6.6, 1.0, 0, 13},
    };
    // The sampler as the renderer calls it, then the wide kernels at each width.
    const int kinds = 1 + int(std::size(kWidths));
    for (const TexelWindow& w : {whole, part})
        for (const Span& sp : spans)
            for (int kind = 0; kind < kinds; ++kind) {
                const Fixed32 s0 = fixed(sp.s), t0 = fixed(sp.t), ds = fixed(sp.ds), dt = fixed(sp.dt);
                std::vector<uint32_t> got(size_t(sp.count) + 4, 0xDEADBEEF);
                if (kind == 0) {
                    fetchBilinear(w, s0, t0, ds, dt, got.data(), sp.count);
                } else {
                    ASSERT_TRUE(wideSpanFits(w, s0, t0, ds, dt, sp.count)) << sp.what;
                    fetchBilinearWide(w, s0, t0, ds, dt, got.data(), sp.count, kWidths[kind - 1]);
                }
                const char* by = kind == 0 ? "fetchBilinear" : nameOf(kWidths[kind - 1]);
                Fixed32 s = s0, t = t0;
                for (int i = 0; i < sp.count; ++i, s += ds, t += dt)
                    ASSERT_EQ(got[size_t(i)], referenceSample(w, s, t))
                        << sp.what << ", sample " << i << " of window " << w.left << ".." << w.right << ", " << by;
                EXPECT_EQ(got[size_t(sp.count)], 0xDEADBEEF) << sp.what << ": wrote past the row, " << by;
            }
}

TEST(TexelFetch, ClearEndsStopAtTheFirstSampleThatTouchesAnyTexel) {
    const Picture pic(40, 30);
    const TexelWindow w = pic.window(0, 0, 39, 29);
    // In the first span sample i sits at s = i - 3. Sample 5, at 2.0, is the first to read column
    // 2, where the border ends, and sample 41, at 38.0, is the last to read column 37. That leaves
    // 5 leading and 4 trailing clear samples out of 46.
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
        // A wholly clear span is reported as all leading and no trailing, so its samples are not
        // counted twice. There is no kept sample to probe, and touches would look past the span's
        // end.
        if (ends.leading == sp.count) {
            EXPECT_EQ(ends.trailing, 0) << sp.what;
            EXPECT_TRUE(std::all_of(got.begin(), got.end(), [](uint32_t p) { return p == 0; })) << sp.what;
            continue;
        }
        EXPECT_GT(ends.leading + ends.trailing, 0) << sp.what << ": the border is clear and should be skipped";
        // Looks at the four texels around a sample and ignores their weights, so a texel counts
        // even at weight zero. The clamps to 38 and 28 keep the right and lower neighbours inside
        // the 40x30 picture.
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

// Along a texel row, a window that carries the picture's row extents skips clear ends without reading
// texels: never a sample that is not zero, and for steps up to a texel exactly what the scan skips.
TEST(TexelFetch, RowExtentsSkipTheSameClearEndsAsTheScan) {
    const Picture pic(40, 30);
    eng::Ptr<eng::Texture> texture = eng::Ptr<eng::Texture>::adopt(new eng::Texture(pic.w, pic.h));
    uint32_t* texels = eng::px::words(texture->pixels());
    std::copy(pic.texels.begin(), pic.texels.end(), texels);
    for (int x = 0; x < pic.w; ++x) texels[12 * pic.w + x] = texels[13 * pic.w + x] = 0;  // two clear rows
    // Extents record just the first and last painted texel of a row, so a gap in the middle must
    // not shorten either end.
    for (int x = 20; x < 26; ++x) texels[20 * pic.w + x] = 0;                           // a hole inside a row
    const Span spans[] = {
        {"across the picture", -3.0, 14.5, 1.0, 0, 46},
        {"through the hole", 0.25, 20.6, 1.0, 0, 40},
        {"backwards", 42.0, 20.0, -1.0, 0, 45},
        {"shrinking backwards", 41.0, 8.3, -0.37, 0, 60},
        {"growing", -1.5, 5.7, 0.41, 0, 70},
        {"on the clear rows", 0.5, 13.5, 1.0, 0, 40},
        {"into the clear rows", 0.5, 12.2, 1.0, 0, 40},
        {"on the last row", 0.5, 29.9, 1.0, 0, 40},
        {"in the clear border only", 0.2, 0.4, 0.05, 0, 9},
        {"far apart", -5.0, 9.5, 2.6, 0, 20},
        {"far apart backwards", 47.0, 9.5, -3.1, 0, 20},
        {"standing still", 20.0, 9.5, 0, 0, 8},
    };
    const TexelWindow scanned = {texels, pic.w, 0, 0, pic.w - 1, pic.h - 1};
    // The extents describe full picture rows, while this window begins at column 3 and ends at 30,
    // so they have to be combined with the window's own bounds.
    const TexelWindow part = {texels, pic.w, 3, 2, 30, 25};
    for (TexelWindow w : {scanned, part})
        for (const Span& sp : spans) {
            // The copy differs from w in the extents alone; w without them serves for the fetch
            // and the scan.
            TexelWindow known = w;
            known.rows = texture->rowExtents().data();
            const Fixed32 s = fixed(sp.s), t = fixed(sp.t), ds = fixed(sp.ds);
            const ClearEnds fromRows = clearEnds(known, s, t, ds, 0, sp.count);
            std::vector<uint32_t> got(size_t(sp.count));
            fetchBilinear(w, s, t, ds, 0, got.data(), sp.count);
            // The two ends must not overlap, or the number of samples left to draw would be
            // negative.
            ASSERT_LE(fromRows.leading + fromRows.trailing, sp.count) << sp.what;
            for (int i = 0; i < fromRows.leading; ++i) ASSERT_EQ(got[size_t(i)], 0u) << sp.what << " at " << i;
            for (int i = sp.count - fromRows.trailing; i < sp.count; ++i)
                ASSERT_EQ(got[size_t(i)], 0u) << sp.what << " at " << i;
            // Steps longer than a texel and the inner window are held to the checks above: what is
            // skipped must be zero, but the counts need not equal the scan's.
            if (std::abs(sp.ds) <= 1 && w.left == 0) {
                const ClearEnds scan = clearEnds(w, s, t, ds, 0, sp.count);
                EXPECT_EQ(fromRows.leading, scan.leading) << sp.what;
                EXPECT_EQ(fromRows.trailing, scan.trailing) << sp.what;
            }
        }
}

// Turned lines cross texel rows: the extents skip whole blocks of clear samples at their ends, never
// a sample the scan keeps, and nearly all the scan skips where the ends are long.
TEST(TexelFetch, RowExtentsSkipClearBlocksOfTurnedLines) {
    const Picture pic(40, 30);
    eng::Ptr<eng::Texture> texture = eng::Ptr<eng::Texture>::adopt(new eng::Texture(pic.w, pic.h));
    uint32_t* texels = eng::px::words(texture->pixels());
    std::copy(pic.texels.begin(), pic.texels.end(), texels);
    for (int y = 8; y < 22; ++y)
        for (int x = 0; x < 14; ++x) texels[y * pic.w + x] = 0;  // a clear bay on the left
    const Span spans[] = {
        {"turned, from far out", -40.0, -10.0, 0.93, 0.31, 120},
        {"turned, across the bay", -8.0, 9.0, 0.8, 0.2, 90},
        {"backwards and up", 80.0, 40.0, -0.9, -0.35, 130},
        {"steep", 20.5, -30.0, 0.05, 1.1, 90},
        {"outside only", -40.0, 40.0, 0.5, 0.1, 50},
        {"short, inside", 10.3, 10.2, 0.7, 0.7, 6},
    };
    const TexelWindow whole = {texels, pic.w, 0, 0, pic.w - 1, pic.h - 1};
    const TexelWindow part = {texels, pic.w, 3, 2, 30, 25};
    for (TexelWindow w : {whole, part})
        for (const Span& sp : spans) {
            TexelWindow known = w;
            known.rows = texture->rowExtents().data();
            const Fixed32 s = fixed(sp.s), t = fixed(sp.t), ds = fixed(sp.ds), dt = fixed(sp.dt);
            const ClearEnds blocks = clearBlocks(known, s, t, ds, dt, sp.count);
            const ClearEnds scan = clearEnds(w, s, t, ds, dt, sp.count);
            EXPECT_EQ(clearBlocks(w, s, t, ds, dt, sp.count).leading, 0) << sp.what << ": no extents, no skip";
            if (scan.leading == sp.count) {
                EXPECT_EQ(blocks.leading, sp.count) << sp.what;
                EXPECT_EQ(blocks.trailing, 0) << sp.what;
                continue;
            }
            EXPECT_LE(blocks.leading, scan.leading) << sp.what;
            EXPECT_LE(blocks.trailing, scan.trailing) << sp.what;
            // Blocks of eight give up less than one block an end where the line is not steep.
            if (std::abs(sp.dt) < 1) {
                EXPECT_GT(blocks.leading, scan.leading - 8) << sp.what;
                EXPECT_GT(blocks.trailing, scan.trailing - 8) << sp.what;
            }
        }
}

TEST(TexelFetch, RowsOfOpaqueTexelsGiveOpaqueSamples) {
    const int w = 24, h = 10;
    eng::Ptr<eng::Texture> texture = eng::Ptr<eng::Texture>::adopt(new eng::Texture(w, h));
    uint32_t* texels = eng::px::words(texture->pixels());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t a = (y == 6 && x == 17) ? 254 : 255;  // one translucent texel in row 6
            // Taking the remainder by alpha keeps red and green below it, so the texels are valid
            // premultiplied colours.
            texels[y * w + x] = eng::px::pack(uint32_t(x * 9) % a, uint32_t(y * 23) % a, 40, a);
        }
    // The extents are asked for here, after the loop has filled in the texels they describe.
    TexelWindow win = {texels, w, 0, 0, w - 1, h - 1, texture->rowExtents().data()};
    struct Case {
        double t;
        bool opaque;
    };
    // Samples at t read rows floor(t - 0.5) and the one below.
    const Case cases[] = {{1.7, true}, {6.4, false}, {6.6, false}, {7.5, true}, {9.9, true}, {-3, true}};
    // At t 6.4 the rows are 5 and 6, at 6.6 they are 6 and 7, and both pairs include the
    // translucent texel. At 7.5 they are 7 and 8. Positions beyond the picture are clamped, so 9.9
    // reads the last row and -3 the first.
    for (const Case& c : cases) {
        EXPECT_EQ(rowIsOpaque(win, fixed(c.t)), c.opaque) << "t " << c.t;
        if (!c.opaque) continue;
        std::vector<uint32_t> got(40);
        // The span runs from -2.3 to 27.73, past both sides of the 24 texels, where clamping
        // repeats the edge texels. Weights add up to 256, so mixing 255 with 255 gives 255 * 256
        // >> 8 = 255 and truncation loses nothing.
        fetchBilinear(win, fixed(-2.3), fixed(c.t), fixed(0.77), 0, got.data(), 40);
        for (uint32_t p : got) ASSERT_EQ(eng::px::alpha(p), 255u) << "t " << c.t;
    }
    // Without extents the answer is false even for rows that are opaque, so a caller can rely on
    // true but must not read false as proof of translucency.
    TexelWindow unknown = win;
    unknown.rows = nullptr;
    EXPECT_FALSE(rowIsOpaque(unknown, fixed(1.7)));
}

// The one-pass sample-and-blend of layers at scale 1 gives the bits of sampling by the rule and
// blending pixel by pixel, for each blend and kernel width, whatever the span's length and however
// far it runs past the window.
// Unit-step spans (blendUnitStep) and turned ones (blendTurned) blend as sampling then blending does.
TEST(TexelFetch, OnePassSpansBlendLikeSampleThenBlend) {
    Picture pic(40, 30);
    // A clear hole, long enough for whole groups of clear samples, and an opaque patch for whole
    // groups of opaque ones.
    for (int y = 9; y < 13; ++y) std::fill_n(&pic.texels[size_t(y) * 40 + 8], 22, 0u);
    for (int y = 19; y < 23; ++y)
        for (int x = 4; x < 34; ++x) pic.texels[size_t(y) * 40 + x] |= 0xFF000000u;
    const TexelWindow whole = pic.window(0, 0, 39, 29), part = pic.window(5, 4, 20, 17);
    struct UnitSpan {
        double s, t;
        int count;
        double ds = 1, dt = 0;  // a unit step unless turned
    };
    // Weights odd and even, across and up, and zero; spans shorter than a group of four and of eight;
    // in the hole and the opaque patch; turned ones across and out of the window, up and down.
    const UnitSpan spans[] = {{0.31, 7.6, 45},    {-4.73, 12.23, 52}, {20.557, 3.3, 5}, {2.5, 8.5, 30},
                              {6.013, 15.99, 16}, {5.9, 29.8, 9},     {-60.21, 10.5, 17}, {3.4, 11.1, 1},
                              {1.6, 11.4, 38},    {6.7, 11.4, 30},    {9.2, 6.4, 3},    {4.1, 16.6, 7},
                              {2.3, 20.7, 36},    {5.0, 20.5, 28},    {17.8, 5.9, 6},
                              {3.3, 4.7, 29, 0.93, 0.31},   {-2.1, 31.0, 50, 1.21, -0.77}, {1.0, 10.0, 40, 0.9, 0.05},
                              {30.2, 21.0, 35, -0.8, 0.3},  {2.0, 19.5, 13, 0.6, 0.02},    {8.0, 9.0, 7, 0.7, 0.7},
                              {36.5, 28.0, 64, -0.55, -0.4}};
    // Destinations in runs of clear, opaque and translucent pixels, long enough for whole groups of each.
    auto destination = [](uint32_t seed, int n) {
        std::vector<uint32_t> d(size_t(n) + 1);
        for (int i = 0; i <= n; ++i) {
            seed = seed * 1664525u + 1013904223u;
            const int kind = (i / 16 + int(seed >> 31)) % 3;
            d[size_t(i)] = kind == 0 ? 0 : eng::px::premultiply(seed & 0xFF, (seed >> 8) & 0xFF, (seed >> 16) & 0xFF,
                                                                kind == 1 ? 255 : (seed >> 20) & 0xFF);
        }
        return d;
    };
    uint32_t seed = 99;
    for (const eng::BlendFunc blend : {eng::BlendFunc::normal(), eng::BlendFunc::erase(), eng::BlendFunc::fillBehind(),
                                       eng::BlendFunc::additive()})
        for (const KernelWidth width : kWidths)
            for (const TexelWindow& w : {whole, part})
                for (const UnitSpan& sp : spans) {
                    std::vector<uint32_t> dst = destination(seed++, sp.count), expected = dst;
                    Fixed32 s = fixed(sp.s), t = fixed(sp.t);
                    for (int i = 0; i < sp.count; ++i, s += fixed(sp.ds), t += fixed(sp.dt))
                        expected[size_t(i)] = blendPixel(blend, referenceSample(w, s, t), expected[size_t(i)]);
                    if (sp.dt == 0) blendUnitStep(blend, w, fixed(sp.s), fixed(sp.t), dst.data(), sp.count, width);
                    else blendTurned(blend, w, fixed(sp.s), fixed(sp.t), fixed(sp.ds), fixed(sp.dt), dst.data(), sp.count, width);
                    for (int i = 0; i <= sp.count; ++i)
                        ASSERT_EQ(dst[size_t(i)], expected[size_t(i)])
                            << "span from " << sp.s << "," << sp.t << " of " << sp.count << ", pixel " << i
                            << " of window " << w.left << ".." << w.right << ", blend " << int(blend.src) << ","
                            << int(blend.dst) << ", " << nameOf(width);
                }
}

// Edge coverage scales each pixel by its own factor exactly as px::scale does: every channel value
// against every factor, over lengths that end in each place of a group of four, touching nothing past
// the row.
TEST(TexelFetch, CoverRowScalesEachPixelLikePxScale) {
    constexpr int kPixels = 64;  // pixel k holds the channel values 4k .. 4k + 3
    std::vector<uint32_t> pixels(kPixels + 1, 0xDEADBEEF);
    for (int k = 0; k < kPixels; ++k)
        pixels[size_t(k)] = eng::px::pack(uint32_t(4 * k), uint32_t(4 * k + 1), uint32_t(4 * k + 2), uint32_t(4 * k + 3));
    std::vector<uint8_t> coverage(kPixels + 1);
    for (int pass = 0; pass < 256; ++pass) {
        for (int k = 0; k <= kPixels; ++k) coverage[size_t(k)] = uint8_t((pass + 37 * k) % 256);
        const int count = kPixels - pass % 4;
        std::vector<uint32_t> got = pixels;
        coverRow(got.data(), coverage.data(), count);
        for (int k = 0; k <= kPixels; ++k) {
            const uint32_t want = k < count ? eng::px::scale(pixels[size_t(k)], coverage[size_t(k)]) : pixels[size_t(k)];
            ASSERT_EQ(got[size_t(k)], want) << "pass " << pass << " pixel " << k;
        }
    }
}
