// Drawing in bands of rows: a clipped draw makes exactly the unclipped pixels inside its clip and
// leaves the rest alone, so quads drawn band by band on several threads give the one-thread picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/pixel_math.h"
#include "engine/render/render_target.h"
#include "engine/render/software_renderer.h"
#include "render_fixtures.h"

using namespace eng;
using namespace eng::test;

namespace {

// The inequality keeps an ellipse touching the picture's edges, scaled by 4*w*w*h*h so it stays in
// integers; the corners are clear. Alpha inside runs from 120 to 255, and the colour products wrap
// at 256, so neighbouring texels differ and a misplaced sample shows.
Ptr<Texture> busyPicture(int w, int h) {
    return makeTexture(w, h, [w, h](int x, int y) {
        const bool inside = (x - w / 2) * (x - w / 2) * 4 * h * h + (y - h / 2) * (y - h / 2) * 4 * w * w < w * w * h * h;
        return inside ? Color4B{uint8_t(x * 13), uint8_t(y * 7), uint8_t(x * y), uint8_t(120 + (x + y) % 136)} : kClear;
    });
}

// Every kind of quad: exact copies, fractional positions, turned, scaled, flipped, tinted, solid,
// each blend, some hanging off the target.
std::vector<DrawQuad> mixedQuads(const Texture& a, const Texture& b) {
    std::vector<DrawQuad> quads;
    const BlendFunc blends[] = {BlendFunc::normal(), BlendFunc::erase(), BlendFunc::fillBehind(), BlendFunc::additive()};
    for (int i = 0; i < 24; ++i) {
        DrawQuad q;
        // Quads 6, 13 and 20 have no texture and use the 30 x 12 size below; of the rest, odd ones
        // take a and even ones b.
        q.texture = i % 7 == 6 ? nullptr : (i % 2 ? &a : &b);
        q.size = q.texture ? q.texture->size() : Size{30, 12};
        // x runs from -20 to about 87 and y from -15 to about 102. On the 120 x 140 target quad 0
        // hangs off the left and bottom, and quad 8, 64 wide from x 86.96, off the right.
        const float x = -20 + 13.37f * float(i % 9), y = -15 + 11.71f * float(i % 11);
        // Every third quad lands on whole pixels, the others keep their fractions.
        Affine m = Affine::translation(i % 3 == 0 ? std::round(x) : x, i % 3 == 0 ? std::round(y) : y);
        if (i % 4 == 1) m = m * Affine::rotationCW(17.0f * float(i));
        if (i % 5 == 2) m = m * Affine::scaling(1.4f, 0.8f);
        q.transform = m;
        q.color = i % 6 == 4 ? Color4B{200, 90, 255, 170} : Color4B{255, 255, 255, 255};
        // Halving i gives two neighbouring quads the same blend, so one even and one odd index
        // meet each mode: 0 and 1 are normal, 2 and 3 erase, 8 and 9 normal again.
        q.blend = blends[(i / 2) % 4];
        q.flipX = i % 8 == 3;
        q.flipY = i % 9 == 5;
        quads.push_back(q);
    }
    return quads;
}

// Gives each target the same starting pixels, which the comparisons depend on. Every third pixel
// has alpha 100 and the rest are opaque, so blends that depend on the alpha already there have
// something to act on.
void fill(Texture& t) {
    uint32_t* p = px::words(t.pixels());
    for (int i = 0; i < t.width() * t.height(); ++i) p[i] = px::premultiply(uint32_t(i * 7) & 255, 90, 40, i % 3 ? 255 : 100);
}

// Pixels of `part` that differ from `whole` inside `clip` or from `before` outside it.
::testing::AssertionResult matchesInsideOnly(const Texture& part, const Texture& whole, const std::vector<uint8_t>& before,
                                             PixelRect c) {
    // All three images must have the same size, since one offset indexes them all. The clip is
    // half open: x1 and y1 are already outside. Every wrong pixel is counted, but only the first
    // is described.
    int wrong = 0;
    std::string first;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) {
            const bool inside = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
            const size_t at = part.offset(x, y);
            const uint8_t* got = part.pixels() + at;
            const uint8_t* want = inside ? whole.pixels() + at : before.data() + at;
            if (!std::equal(got, got + 4, want) && wrong++ == 0)
                first = "pixel " + std::to_string(x) + "," + std::to_string(y) +
                        (inside ? " differs from the unclipped draw" : " was touched");
        }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "clip " << c.x0 << "," << c.y0 << ".." << c.x1 << "," << c.y1 << ": " << wrong
                                         << " pixels wrong, the first " << first;
}

}  // namespace

// The reference is drawn once without a clip, then each clip is tried through drawClipped and
// through a target's own clip. The quads overlap, so every pass must blend them in the same order
// to reach the same bytes.
TEST(DrawBands, ClippedDrawsMakeTheUnclippedPixelsInsideTheClipOnly) {
    Ptr<Texture> a = busyPicture(37, 29), b = busyPicture(64, 52);
    const std::vector<DrawQuad> quads = mixedQuads(*a, *b);
    RenderTarget whole = makeTarget(120, 140);
    fill(*whole.texture());
    SoftwareRenderer renderer;
    for (const DrawQuad& q : quads) renderer.draw(whole, q);

    // A single first row, a full-width band, a box cutting through quads on all four sides, and a
    // single last row.
    const SoftwareRenderer::Clip clips[] = {{0, 0, 120, 1}, {0, 37, 120, 53}, {17, 20, 61, 100}, {0, 139, 120, 140}};
    for (const SoftwareRenderer::Clip& c : clips) {
        RenderTarget part = makeTarget(120, 140);
        fill(*part.texture());
        // Copied after the fill and before any draw, so it holds what pixels outside the clip must
        // still be.
        const std::vector<uint8_t> before(part.texture()->pixels(), part.texture()->pixels() + 120 * 140 * 4);
        // One scratch serves all quads of a clip, so anything a quad leaves in it must not show in
        // the next.
        SoftwareRenderer::Scratch scratch;
        for (const DrawQuad& q : quads) SoftwareRenderer::drawClipped(*part.texture(), q, c, scratch);
        EXPECT_TRUE(matchesInsideOnly(*part.texture(), *whole.texture(), before, c));

        // The same clip set on the target, drawn on one thread and shared out over four.
        for (int threads : {1, 4}) {
            renderer.setThreads(threads);
            RenderTarget clipped = makeTarget(120, 140);
            fill(*clipped.texture());
            // Set after the fill, which writes the texture's memory directly and covers the whole
            // target.
            clipped.setClip(c);
            renderer.drawAll(clipped, quads);
            EXPECT_TRUE(matchesInsideOnly(*clipped.texture(), *whole.texture(), before, c)) << threads << " threads";
        }
        renderer.setThreads(1);
    }

    // The same quads shared out over four threads.
    RenderTarget banded = makeTarget(120, 140);
    fill(*banded.texture());
    renderer.setThreads(4);
    EXPECT_EQ(renderer.threads(), 4);
    renderer.drawAll(banded, quads);
    // Compared byte for byte with no tolerance, so a seam between bands off by one level fails.
    EXPECT_TRUE(std::equal(banded.texture()->pixels(), banded.texture()->pixels() + 120 * 140 * 4,
                           whole.texture()->pixels()));
}

// An unclipped clear by the same renderer supplies the expected colour, so the test needs no
// rounding of 0.2 or 0.4 of its own. The clip holds 28 x 5 pixels.
TEST(DrawBands, AClipOnTheTargetBoundsAClearToo) {
    RenderTarget target = makeTarget(40, 30);
    fill(*target.texture());
    const std::vector<uint8_t> before(target.texture()->pixels(), target.texture()->pixels() + 40 * 30 * 4);
    RenderTarget cleared = makeTarget(40, 30);
    SoftwareRenderer renderer;
    renderer.clear(cleared, {0.2f, 0.4f, 0.6f, 1});
    const PixelRect c{5, 7, 33, 12};
    target.setClip(c);
    renderer.clear(target, {0.2f, 0.4f, 0.6f, 1});
    EXPECT_TRUE(matchesInsideOnly(*target.texture(), *cleared.texture(), before, c));
}

// Every pixel a quad changes lies in the reach the renderer gives for it.
TEST(DrawBands, AQuadChangesNoPixelOutsideItsReach) {
    // Each quad gets a freshly filled target, so a change can be traced to that quad alone.
    Ptr<Texture> a = busyPicture(37, 29), b = busyPicture(64, 52);
    SoftwareRenderer renderer;
    int i = 0;
    for (const DrawQuad& q : mixedQuads(*a, *b)) {
        RenderTarget target = makeTarget(120, 140);
        fill(*target.texture());
        const std::vector<uint8_t> before(target.texture()->pixels(), target.texture()->pixels() + 120 * 140 * 4);
        // The loops below index the texture with these bounds directly, so they count on the reach
        // lying within the target. An empty reach copies nothing, and the quad must then leave
        // every pixel as it was.
        const PixelRect reach = renderer.reach(target, q);
        renderer.draw(target, q);
        std::vector<uint8_t> untouched = before;  // what the quad left, with its reach as drawn
        for (int y = reach.y0; y < reach.y1; ++y)
            for (int x = reach.x0; x < reach.x1; ++x)
                std::copy_n(target.texture()->pixels() + target.texture()->offset(x, y), 4,
                            untouched.data() + target.texture()->offset(x, y));
        // Pixels in the reach were copied from the result and match by construction, so a
        // difference can only be a change outside it. A reach larger than needed still passes.
        EXPECT_TRUE(std::equal(untouched.begin(), untouched.end(), target.texture()->pixels())) << "quad " << i;
        ++i;
    }
}
