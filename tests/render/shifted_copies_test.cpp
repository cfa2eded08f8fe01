// Layers at texel scale 1 that stay a fraction of a pixel off the grid are drawn from copies sampled
// once at that fraction: those frames have the bits the sampled draw gives, whatever the fraction,
// blend, flip, tint, clip or drawing threads; a picture that changed is never drawn from its old
// copy; and what moves makes no copies at all. Scaled and turned layers that stay put are drawn from
// copies made in place, with the bits of the sampled draw too.
#include <gtest/gtest.h>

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

constexpr int kWidth = 160, kHeight = 300;

// A cut-out with clear rows above and below, clear ends of varying length, rows opaque from end to end
// and translucent ones, a soft rim and a clear hole.
Ptr<Texture> cutout(int w, int h) {
    return makeTexture(w, h, [w, h](int x, int y) {
        const int inset = (y * 7) % 5;
        if (y < 2 || y >= h - 2 || x < inset || x >= w - inset / 2) return y == 4 ? Color4B{30, 200, 90, 255} : kClear;
        if (y == h / 2 && x > w / 3 && x < w / 2) return kClear;
        const bool rim = x == inset || x == w - inset / 2 - 1;
        return Color4B{uint8_t(x * 23), uint8_t(y * 11), uint8_t(x * y), uint8_t(rim ? 90 : y % 3 ? 255 : 60 + x * 5)};
    });
}

// What the layers are drawn over: opaque rows, translucent ones and clear ones (for fill-behind).
Ptr<Texture> background() {
    return makeTexture(kWidth, kHeight, [](int x, int y) {
        const uint8_t a = y % 7 == 3 ? 0 : y % 5 == 1 ? 128 : 255;
        return Color4B{uint8_t(90 + x), uint8_t(y), uint8_t(x ^ y), a};
    });
}

struct Layer {
    float left, bottom;
    Rect source = {};  // empty: the whole picture
    bool flipX = false, flipY = false;
    Color4B color{255, 255, 255, 255};
};

struct Placement {
    const char* what;
    std::vector<Layer> layers;
    bool copied;  // whether copies may stand in for these layers at all
};

struct Blend {
    const char* what;
    BlendFunc func;
    bool copied;
};

struct Mode {
    const char* what;
    int threads;
    bool clipped;
};

// The blends and drawing modes every copy table is played in; `copied` says whether a copy may
// stand in for the sampled draw under that blend.
const Blend kBlends[] = {
    {"normal", BlendFunc::normal(), true},
    {"erase", BlendFunc::erase(), true},
    {"fill behind", BlendFunc::fillBehind(), true},
    {"additive", BlendFunc::additive(), true},
    // A clear sample replaces the target here, and the sampled path leaves pixels out of its spans.
    {"replace", {BlendFactor::One, BlendFactor::Zero}, false},
};
const Mode kModes[] = {{"one thread", 1, false}, {"in bands", 4, false}, {"clipped", 1, true}, {"clipped, in bands", 4, true}};

DrawQuad quadOf(const Texture& picture, const Layer& l, BlendFunc blend) {
    DrawQuad q;
    q.texture = &picture;
    q.source = l.source;
    q.size = l.source.empty() ? picture.size() : l.source.size;
    q.transform = Affine::translation(l.left, l.bottom);
    q.color = l.color;
    q.blend = blend;
    q.flipX = l.flipX, q.flipY = l.flipY;
    return q;
}

// Frames of `quads` over the background, each drawn by a renderer with shifted copies and by one
// without them; the first frame that differs is named.
::testing::AssertionResult sameFrames(const std::vector<DrawQuad>& quads, const Mode& mode, int frames,
                                      ShiftedCopies::Stats& stats, ShiftedCopies::Stats* still = nullptr) {
    Ptr<Texture> under = background();
    DrawQuad floor;
    floor.texture = under.get();
    floor.size = under->size();
    SoftwareRenderer copying, sampling;
    sampling.setShiftedCopies(false);
    RenderTarget withCopies = makeTarget(kWidth, kHeight), sampled = makeTarget(kWidth, kHeight);
    for (SoftwareRenderer* r : {&copying, &sampling}) r->setThreads(mode.threads);
    for (RenderTarget* t : {&withCopies, &sampled})
        if (mode.clipped) t->setClip({23, 15, 131, 290});
    std::vector<DrawQuad> frame{floor};
    frame.insert(frame.end(), quads.begin(), quads.end());
    for (int f = 0; f < frames; ++f) {
        for (auto [r, t] : {std::pair{&copying, &withCopies}, std::pair{&sampling, &sampled}}) {
            r->clear(*t, {0, 0, 0, 0});
            r->drawAll(*t, frame);
            r->frameDone();
        }
        const Texture &a = *withCopies.texture(), &b = *sampled.texture();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (pixelAt(a, x, y) != pixelAt(b, x, y))
                    return ::testing::AssertionFailure() << "frame " << f << ", pixel " << x << "," << y << ": "
                                                         << describe(pixelAt(a, x, y)) << " from the copies, "
                                                         << describe(pixelAt(b, x, y)) << " sampled";
    }
    stats = copying.shiftedCopies();
    if (still) *still = copying.stillCopies();
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(ShiftedCopies, FramesDrawnFromThemHaveTheBitsOfTheSampledDraw) {
    Ptr<Texture> picture = cutout(41, 37);
    const Placement placements[] = {
        {"fractional", {{30.37f, 100.81f}}, true},
        {"only across", {{20.5f, 60}}, true},
        {"only up", {{44, 130.25f}}, true},
        {"just off the grid", {{12.002f, 31.998f}}, true},
        {"flipped across", {{50.3f, 70.6f, {}, true}}, true},
        {"flipped up", {{50.3f, 70.6f, {}, false, true}}, true},
        {"flipped both ways", {{50.7f, 70.1f, {}, true, true}}, true},
        {"part of the picture", {{61.4f, 150.9f, {5, 3, 30, 29}}}, true},
        {"tinted", {{33.6f, 90.2f, {}, false, false, {200, 120, 40, 255}}}, true},
        {"translucent", {{33.6f, 90.2f, {}, false, false, {255, 255, 255, 140}}}, true},
        {"hanging off the left and bottom", {{-20.3f, -6.6f}}, true},
        {"hanging off the right and top", {{141.71f, 281.4f}}, true},
        {"across a clip's edges", {{110.55f, 258.35f}, {10.45f, -11.35f}}, true},
        {"the same place, flipped and not", {{50.3f, 70.6f}, {50.3f, 70.6f, {}, true}}, true},
        {"the same place, tinted and not", {{50.3f, 70.6f}, {50.3f, 70.6f, {}, false, false, {255, 255, 255, 140}}}, true},
        // Coverage of their opaque edges tells each pair apart, the bilinear weights do not.
        {"fractions closer than a weight step",
         {{40.606f, 120.375f, {10, 3, 25, 30}},
          {40.6057f, 170.375f, {10, 3, 25, 30}},
          {90.375f, 60.394f, {10, 3, 25, 30}},
          {90.375f, 110.3943f, {10, 3, 25, 30}}},
         true},
        {"ending inside the first column", {{-40.5f, 80.5f}}, false},
        {"turned", {{20.5f, 60.5f}}, false},
    };
    for (const Placement& p : placements)
        for (const Blend& b : kBlends)
            for (const Mode& m : kModes) {
                std::vector<DrawQuad> quads;
                for (const Layer& l : p.layers) quads.push_back(quadOf(*picture, l, b.func));
                if (std::string(p.what) == "turned") quads.back().transform = quads.back().transform * Affine::rotationCW(0.5f);
                ShiftedCopies::Stats stats;
                EXPECT_TRUE(sameFrames(quads, m, 4, stats)) << p.what << ", " << b.what << ", " << m.what;
                // Asked for in the first frame, made in the second, drawn from in the rest.
                EXPECT_EQ(stats.made, p.copied && b.copied ? long(p.layers.size()) : 0) << p.what << ", " << b.what << ", " << m.what;
            }
}

TEST(ShiftedCopies, APictureWhosePixelsChangedIsNotDrawnFromItsOldCopy) {
    Ptr<Texture> picture = cutout(41, 37);
    const DrawQuad q = quadOf(*picture, {30.37f, 100.81f}, BlendFunc::normal());
    SoftwareRenderer copying, sampling;
    sampling.setShiftedCopies(false);
    RenderTarget withCopies = makeTarget(kWidth, kHeight), sampled = makeTarget(kWidth, kHeight);
    auto frame = [&] {
        for (auto [r, t] : {std::pair{&copying, &withCopies}, std::pair{&sampling, &sampled}}) {
            r->clear(*t, {0, 0, 0, 0});
            r->draw(*t, q);
            r->frameDone();
        }
        const Texture &a = *withCopies.texture(), &b = *sampled.texture();
        return std::equal(a.pixels(), a.pixels() + size_t(kWidth) * kHeight * 4, b.pixels());
    };
    for (int f = 0; f < 3; ++f) ASSERT_TRUE(frame());
    ASSERT_EQ(copying.shiftedCopies().made, 1);
    // Written whole, then a few rows only: each time the next frame shows the new pixels.
    const struct {
        const char* what;
        int y0, y1;
    } writes[] = {{"whole picture", 0, 37}, {"rows 10 to 14", 10, 14}};
    for (const auto& w : writes) {
        uint32_t* texels = px::words(w.y1 - w.y0 == 37 ? picture->pixels() : picture->pixelsForRows(w.y0, w.y1));
        for (int i = w.y0 * 41; i < w.y1 * 41; ++i) texels[i] = px::premultiply(uint32_t(i) & 255, 40, 200, 255);
        EXPECT_TRUE(frame()) << w.what;
        EXPECT_TRUE(frame()) << w.what;
    }
}

TEST(ShiftedCopies, WhatMovesMakesNoneAndWhatStopsBeingDrawnIsLetGo) {
    Ptr<Texture> picture = cutout(41, 37);
    SoftwareRenderer renderer;
    RenderTarget target = makeTarget(kWidth, kHeight);
    // A dragged tool: a new fraction every frame.
    for (int f = 0; f < 20; ++f) {
        renderer.draw(target, quadOf(*picture, {20.3f + 1.37f * float(f), 50.1f + 0.71f * float(f)}, BlendFunc::normal()));
        renderer.frameDone();
    }
    EXPECT_EQ(renderer.shiftedCopies().made, 0);
    // Dabs along a stroke, many in a frame, each where none was the frame before.
    for (int f = 0; f < 5; ++f) {
        for (int d = 0; d < 12; ++d)
            renderer.draw(target, quadOf(*picture, {10.1f + 3.3f * float(f * 12 + d), 90.45f + 0.2f * float(d)}, BlendFunc::erase()));
        renderer.frameDone();
    }
    EXPECT_EQ(renderer.shiftedCopies().made, 0);

    // A layer that stays put gets one copy; once it is no longer drawn the copy goes within a few frames.
    for (int f = 0; f < 3; ++f) {
        renderer.draw(target, quadOf(*picture, {30.37f, 100.81f}, BlendFunc::normal()));
        renderer.frameDone();
    }
    const ShiftedCopies::Stats held = renderer.shiftedCopies();
    EXPECT_EQ(held.made, 1);
    EXPECT_EQ(held.copies, 1u);
    EXPECT_EQ(held.bytes, size_t(43 * 39 * 4));
    for (int f = 0; f <= ShiftedCopies::kKeptFrames; ++f) renderer.frameDone();
    const ShiftedCopies::Stats after = renderer.shiftedCopies();
    EXPECT_EQ(after.copies, 0u);
    EXPECT_EQ(after.bytes, 0u);
    EXPECT_EQ(after.peakBytes, held.bytes);
}

TEST(StillCopies, ScaledAndTurnedLayersThatStayPutHaveTheBitsOfTheSampledDraw) {
    Ptr<Texture> picture = cutout(41, 37);
    struct Case {
        const char* what;
        std::vector<Layer> layers;
        Affine turn;  // after the placement
        bool copied;
        bool copiedClipped = true;  // in the clipped modes, where the clip may leave little of it drawn
    };
    const Case cases[] = {
        {"scaled down", {{30.37f, 100.81f}}, Affine::scaling(0.78f, 0.81f), true},
        {"scaled up", {{20.5f, 60.25f}}, Affine::scaling(2.3f, 1.7f), true},
        {"turned", {{60.5f, 90.5f}}, Affine::rotationCW(30), true},
        {"turned and scaled", {{70.2f, 120.7f}}, Affine::rotationCW(-20) * Affine::scaling(1.4f, 0.9f), true},
        {"flipped, scaled", {{50.3f, 70.6f, {}, true, true}}, Affine::scaling(1.25f, 1.25f), true},
        {"part of the picture, turned", {{61.4f, 150.9f, {5, 3, 30, 29}}}, Affine::rotationCW(12), true},
        {"tinted, scaled", {{33.6f, 90.2f, {}, false, false, {200, 120, 40, 255}}}, Affine::scaling(0.6f, 1.1f), true},
        {"translucent, turned", {{33.6f, 90.2f, {}, false, false, {255, 255, 255, 140}}}, Affine::rotationCW(65), true},
        {"hanging off the left and bottom", {{-20.3f, -6.6f}}, Affine::scaling(1.5f, 1.5f), true},
        {"hanging off the right and top, turned", {{141.71f, 281.4f}}, Affine::rotationCW(40), true, false},
        {"the same place, flipped and not", {{50.3f, 70.6f}, {50.3f, 70.6f, {}, true}}, Affine::scaling(1.3f, 0.8f), true},
        {"the same place, flipped and not", {{50.3f, 70.6f}, {50.3f, 70.6f, {}, true}}, Affine::scaling(1.3f, 0.8f), true},
        {"the same place, tinted and not",
         {{50.3f, 70.6f}, {50.3f, 70.6f, {}, false, false, {255, 255, 255, 140}}},
         Affine::rotationCW(25),
         true},
        // A unit-scale layer is drawn exactly or from a shifted copy, never from a still one.
        {"not scaled", {{30.37f, 100.81f}}, Affine{}, false},
    };
    for (const Case& c : cases)
        for (const Blend& b : kBlends)
            for (const Mode& m : kModes) {
                std::vector<DrawQuad> quads;
                for (const Layer& l : c.layers) {
                    quads.push_back(quadOf(*picture, l, b.func));
                    quads.back().transform = quads.back().transform * c.turn;
                }
                ShiftedCopies::Stats shifted, still;
                EXPECT_TRUE(sameFrames(quads, m, 4, shifted, &still)) << c.what << ", " << b.what << ", " << m.what;
                const bool copied = c.copied && b.copied && (c.copiedClipped || !m.clipped);
                EXPECT_EQ(still.made, copied ? long(c.layers.size()) : 0) << c.what << ", " << b.what << ", " << m.what;
            }
}

TEST(StillCopies, WhatTurnsMakesNoneAndAPatchDrawnFrameAfterFramePaysForItsCopy) {
    Ptr<Texture> picture = cutout(41, 37);
    DrawQuad q = quadOf(*picture, {40.5f, 90.5f}, BlendFunc::normal());
    {
        // A turning layer: a new angle every frame.
        SoftwareRenderer renderer;
        RenderTarget target = makeTarget(kWidth, kHeight);
        for (int f = 0; f < 10; ++f) {
            DrawQuad turning = q;
            turning.transform = q.transform * Affine::rotationCW(3.0f * float(f + 1));
            renderer.draw(target, turning);
            renderer.frameDone();
        }
        EXPECT_EQ(renderer.stillCopies().made, 0);
    }
    // A layer that stays put, drawn only through a clip of 4 x 4 pixels (a damaged patch): its copy is
    // made in the frame in which the patches drawn add up to the copy's pixels, no sooner.
    q.transform = q.transform * Affine::scaling(1.5f, 1.5f);
    constexpr long kPatch = 16;
    auto patchFrame = [&](SoftwareRenderer& renderer, RenderTarget& target, bool drawn) {
        target.setClip({50, 200, 54, 204});
        if (drawn) renderer.draw(target, q);
        renderer.frameDone();
    };
    long frames = 0, pixels = 0;
    {
        SoftwareRenderer renderer;
        RenderTarget target = makeTarget(kWidth, kHeight);
        while (renderer.stillCopies().made == 0 && frames < 10000) patchFrame(renderer, target, true), ++frames;
        ASSERT_EQ(renderer.stillCopies().made, 1);
        pixels = long(renderer.stillCopies().bytes / 4);
        EXPECT_GE(frames * kPatch, pixels);
        EXPECT_LT((frames - 1) * kPatch, pixels);
        // Drawn whole it is drawn from the copy, which goes within a few frames once it is no longer drawn.
        target.setClip({0, 0, kWidth, kHeight});
        renderer.draw(target, q);
        renderer.frameDone();
        EXPECT_EQ(renderer.stillCopies().made, 1);
        for (int f = 0; f <= ShiftedCopies::kKeptFrames; ++f) renderer.frameDone();
        EXPECT_EQ(renderer.stillCopies().copies, 0u);
        EXPECT_EQ(renderer.stillCopies().bytes, 0u);
    }
    {
        // A frame in which it is not drawn starts the count again.
        SoftwareRenderer renderer;
        RenderTarget target = makeTarget(kWidth, kHeight);
        for (long f = 0; f + 1 < frames; ++f) patchFrame(renderer, target, true);
        patchFrame(renderer, target, false);
        for (long f = 0; f + 1 < frames; ++f) patchFrame(renderer, target, true);
        EXPECT_EQ(renderer.stillCopies().made, 0);
        patchFrame(renderer, target, true);
        EXPECT_EQ(renderer.stillCopies().made, 1);
    }
}
