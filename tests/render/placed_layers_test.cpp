// Layers at texel scale 1 and no turn, the bulk of what a stage draws, against the drawing rule
// written out plainly: each pixel's bilinear sample at its centre, tinted, scaled by how much of the
// pixel the quad covers, blended over what was there. Whole and fractional positions, pictures with
// clear rows and ends, opaque rows and translucent ones, every blend the game uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/blend_row.h"
#include "engine/render/pixel_math.h"
#include "engine/render/render_target.h"
#include "engine/render/software_renderer.h"
#include "render_fixtures.h"
#include "sampling_rule.h"

using namespace eng;
using namespace eng::test;

namespace {

using raster::Fixed32;
using raster::kFixedOne;

uint32_t nextRandom(uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

uint32_t premultiplied(uint32_t& seed, uint32_t a) {
    const uint32_t v = nextRandom(seed);
    return px::premultiply(v & 0xFF, (v >> 8) & 0xFF, (v >> 4) & 0xFF, a);
}

// A cut-out: clear rows at the top and bottom, clear ends of varying length, opaque rows, rows with a
// soft translucent rim, one row with a clear hole in the middle.
Ptr<Texture> cutout(int w, int h, uint32_t seed) {
    auto t = Ptr<Texture>::adopt(new Texture(w, h));
    uint32_t* p = px::words(t->pixels());
    for (int y = 0; y < h; ++y) {
        const int inset = (y * 7) % 9;
        for (int x = 0; x < w; ++x) {
            uint32_t texel = 0;
            if (y >= 2 && y < h - 2 && x >= inset && x < w - inset / 2) {
                const bool opaque = y % 3 != 0;
                const bool rim = x == inset || x == w - inset / 2 - 1;
                texel = premultiplied(seed, rim ? 90 : opaque ? 255 : 100 + nextRandom(seed) % 156);
            }
            if (y == h / 2 && x > w / 3 && x < w / 2) texel = 0;
            p[y * w + x] = texel;
        }
    }
    // A few whole rows opaque from end to end.
    for (int y : {4, 5, h - 5})
        for (int x = 0; x < w; ++x) p[y * w + x] = premultiplied(seed, 255);
    return t;
}

void fillBackground(Texture& t, uint32_t seed) {
    uint32_t* p = px::words(t.pixels());
    for (int i = 0; i < t.width() * t.height(); ++i) p[i] = premultiplied(seed, i % 5 == 0 ? 120 : 255);
}

double overlap(double c, double extent) {
    return std::clamp(std::min(c + 0.5, extent) - std::max(c - 0.5, 0.0), 0.0, 1.0);
}

// The plain rule for a quad of the picture's size translated to (left, bottom) on a target H rows high.
void drawByTheRule(Texture& target, const Texture& picture, double left, double bottom, Color4B color,
                   BlendFunc blend, bool flipX) {
    const int W = target.width(), H = target.height(), w = picture.width(), h = picture.height();
    const double top = H - (bottom + h);  // pixel row of the quad's top edge
    const raster::TexelWindow win{px::words(picture.pixels()), w, 0, 0, w - 1, h - 1};
    const uint32_t op = color.a;
    const uint32_t tint =
        px::pack(px::div255(color.r * op), px::div255(color.g * op), px::div255(color.b * op), op);
    uint32_t* out = px::words(target.pixels());
    for (int Y = 0; Y < H; ++Y) {
        const double v = Y + 0.5 - top;
        // Positions come from the row's first touched pixel by whole texel steps.
        int first = -1;
        for (int X = 0; X < W && first < 0; ++X)
            if (uint8_t(overlap(X + 0.5 - left, w) * overlap(v, h) * 255 + 0.5) > 0) first = X;
        if (first < 0) continue;
        const Fixed32 t = Fixed32(v * double(kFixedOne));
        const double u0 = first + 0.5 - left;
        const Fixed32 s0 = Fixed32((flipX ? w - u0 : u0) * double(kFixedOne));
        for (int X = first; X < W; ++X) {
            const auto cover = uint8_t(overlap(X + 0.5 - left, w) * overlap(v, h) * 255 + 0.5);
            if (cover == 0) continue;
            const Fixed32 s = s0 + (flipX ? -1 : 1) * Fixed32(X - first) * kFixedOne;
            uint32_t sample = referenceSample(win, s, t);
            sample = px::pack(px::div255(px::red(sample) * px::red(tint)), px::div255(px::green(sample) * px::green(tint)),
                              px::div255(px::blue(sample) * px::blue(tint)), px::div255(px::alpha(sample) * op));
            uint32_t& d = out[size_t(Y) * W + X];
            d = raster::blendPixel(blend, px::scale(sample, cover), d);
        }
    }
}

struct Case {
    const char* what;
    double left, bottom;
    Color4B color;
    BlendFunc blend;
    bool flipX;
};

}  // namespace

TEST(PlacedLayers, UnturnedLayersAtScaleOneFollowTheDrawingRule) {
    const Case cases[] = {
        {"whole pixels", 7, 5, {255, 255, 255, 255}, BlendFunc::normal(), false},
        {"fractional", 6.37, 4.81, {255, 255, 255, 255}, BlendFunc::normal(), false},
        {"fractional, only across", 9.5, 3, {255, 255, 255, 255}, BlendFunc::normal(), false},
        {"fractional, only up", 4, 2.25, {255, 255, 255, 255}, BlendFunc::normal(), false},
        {"a quarter texel", 3.75, 8.125, {255, 255, 255, 255}, BlendFunc::normal(), false},
        {"hanging off the left and bottom", -20.3, -6.6, {255, 255, 255, 255}, BlendFunc::normal(), false},
        {"hanging off the right and top", 81.71, 40.4, {255, 255, 255, 255}, BlendFunc::normal(), false},
        {"tinted, opaque", 5.6, 6.2, {200, 120, 40, 255}, BlendFunc::normal(), false},
        {"translucent", 5.6, 6.2, {255, 255, 255, 140}, BlendFunc::normal(), false},
        {"tinted and translucent, whole", 5, 6, {90, 255, 170, 77}, BlendFunc::normal(), false},
        {"flipped", 8.3, 2.9, {255, 255, 255, 255}, BlendFunc::normal(), true},
        {"erase", 6.37, 4.81, {255, 255, 255, 255}, BlendFunc::erase(), false},
        {"erase, whole", 6, 4, {255, 255, 255, 200}, BlendFunc::erase(), false},
        {"fill behind", 6.37, 4.81, {255, 255, 255, 255}, BlendFunc::fillBehind(), false},
        {"additive", 2.4, 7.7, {255, 255, 255, 180}, BlendFunc::additive(), false},
    };
    SoftwareRenderer renderer;
    for (const Case& c : cases)
        for (int width : {45, 8, 3}) {  // wide rows, one group of eight, a sliver
            Ptr<Texture> picture = cutout(width, 33, 17u + uint32_t(width));
            RenderTarget target = makeTarget(97, 61);
            Texture& got = *target.texture();
            fillBackground(got, 5);
            Ptr<Texture> expected = Ptr<Texture>::adopt(new Texture(97, 61));
            fillBackground(*expected, 5);

            DrawQuad q;
            q.texture = picture.get();
            q.size = picture->size();
            q.transform = Affine::translation(float(c.left), float(c.bottom));
            q.color = c.color;
            q.blend = c.blend;
            q.flipX = c.flipX;
            renderer.draw(target, q);
            drawByTheRule(*expected, *picture, float(c.left), float(c.bottom), c.color, c.blend, c.flipX);

            int wrong = 0;
            for (int y = 0; y < 61 && wrong < 3; ++y)
                for (int x = 0; x < 97 && wrong < 3; ++x) {
                    const Color4B g = pixelAt(got, x, y), e = pixelAt(*expected, x, y);
                    if (g.r != e.r || g.g != e.g || g.b != e.b || g.a != e.a) {
                        ++wrong;
                        ADD_FAILURE() << c.what << ", width " << width << ": pixel " << x << "," << y << " is "
                                      << describe(g) << ", the rule gives " << describe(e);
                    }
                }
        }
}
