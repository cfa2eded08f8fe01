// A frame drawn again only where it changed holds the pixels a whole redraw gives, bit for bit: the
// matching of the last frame's quads to the new ones finds every quad moved, tinted, removed,
// inserted or reordered, and every picture whose pixels changed or that was freed and replaced by
// another at its address; nothing changed, nothing is drawn.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/damage_tracker.h"
#include "engine/render/renderer.h"
#include "render_fixtures.h"

using namespace eng;
using namespace eng::test;

namespace {

constexpr int kW = 256, kH = 192;
constexpr Color4F kBackground{0.2f, 0.1f, 0.3f, 1};

DrawQuad solid(float x, float y, float w, float h, Color4B c) {
    DrawQuad q;
    q.transform = Affine::translation(x, y);
    q.size = {w, h};
    q.color = c;
    return q;
}

DrawQuad showing(const Texture* t, const Affine& placement) {
    DrawQuad q;
    q.texture = t;
    q.source = Rect({0, 0}, t->size());
    q.transform = placement;
    q.size = t->size();
    q.color = {255, 255, 255, 255};
    return q;
}

// Every texel `c` (premultiplied), the pixels handed out for writing once.
void fill(Texture& t, Color4B c) {
    uint8_t* p = t.pixels();
    for (int i = 0; i < t.width() * t.height(); ++i) std::memcpy(p + 4 * i, &c, 4);
}

// A picture that can be freed and another made at the very same address.
class ReusedAddress {
public:
    ReusedAddress() { make({255, 0, 0, 255}); }
    ~ReusedAddress() { texture()->~Texture(); }
    Texture* texture() { return std::launder(reinterpret_cast<Texture*>(storage_)); }
    // The picture freed and a new one of the same size and generation made in its place.
    void replace(Color4B c) {
        texture()->~Texture();
        make(c);
    }

private:
    void make(Color4B c) { fill(*new (storage_) Texture(24, 16), c); }
    alignas(Texture) std::byte storage_[sizeof(Texture)];
};

class DamageTracking : public ::testing::Test {
protected:
    DamageTracking() : picture_(quadrantTexture(32, 32)), quads_(firstQuads()) {}

    // Quads that overlap one another and the background, some at whole pixels, some between them.
    std::vector<DrawQuad> firstQuads() {
        return {
            showing(picture_.get(), Affine::translation(20, 20)),
            solid(120.5f, 40.25f, 30, 20, {200, 100, 50, 180}),
            showing(reused_.texture(), Affine::translation(180.3f, 100.6f) * Affine::rotationCW(23) *
                                           Affine::scaling(1.5f, 1.5f)),
            solid(30, 30, 40, 40, {0, 200, 0, 128}),
            showing(picture_.get(), Affine::translation(150, 120)),
        };
    }

    // Draws the quads through the tracker; the target must then hold what a whole redraw draws.
    const std::vector<PixelRect>& drawAndCompare(const char* what) {
        const std::vector<PixelRect>& damage = tracker_.draw(*renderer_, target_, quads_, background_);
        RenderTarget whole = makeTarget(target_.width(), target_.height());
        Renderer::instance().clear(whole, background_);
        Renderer::instance().drawAll(whole, quads_);
        const Texture& a = *target_.texture();
        const Texture& b = *whole.texture();
        size_t differing = 0;
        for (size_t i = 0; i < size_t(a.width()) * a.height() * 4; ++i) differing += a.pixels()[i] != b.pixels()[i];
        EXPECT_EQ(differing, 0u) << what << ": bytes that differ from a whole redraw";
        return damage;
    }

    static long area(const std::vector<PixelRect>& rects) {
        long n = 0;
        for (const PixelRect& r : rects) n += long(r.x1 - r.x0) * (r.y1 - r.y0);
        return n;
    }

    Renderer* renderer_ = &Renderer::instance();
    Ptr<Texture> picture_;
    ReusedAddress reused_;
    std::vector<DrawQuad> quads_;
    Color4F background_ = kBackground;
    RenderTarget target_ = makeTarget(kW, kH);
    DamageTracker tracker_;
};

// The engine's renderer, counting the clears asked of it.
class CountingClears final : public Renderer {
public:
    void clear(RenderTarget& t, Color4F c) override { ++clears, inner().clear(t, c); }
    void draw(RenderTarget& t, const DrawQuad& q) override { inner().draw(t, q); }
    void drawAll(RenderTarget& t, const std::vector<DrawQuad>& q) override { inner().drawAll(t, q); }
    PixelRect reach(const RenderTarget& t, const DrawQuad& q) const override { return inner().reach(t, q); }
    bool replaces(const RenderTarget& t, const DrawQuad& q, PixelRect part) const override {
        return inner().replaces(t, q, part);
    }
    int clears = 0;

private:
    static Renderer& inner() { return Renderer::instance(); }
};

struct Change {
    const char* name;
    std::function<void(std::vector<DrawQuad>&, Texture& picture, ReusedAddress& reused)> apply;
};

TEST_F(DamageTracking, AChangedFrameIsDrawnAgainOnlyWhereItChangedAndComesOutWhole) {
    const std::vector<Change> changes = {
        {"a quad moved far", [](auto& q, auto&, auto&) { q[1].transform = Affine::translation(200.5f, 150.25f); }},
        {"a quad tinted", [](auto& q, auto&, auto&) { q[2].color = {255, 128, 128, 200}; }},
        {"a quad removed", [](auto& q, auto&, auto&) { q.erase(q.begin() + 1); }},
        {"a quad inserted", [](auto& q, auto&, auto&) { q.insert(q.begin() + 1, solid(40, 10, 20, 30, {9, 9, 250, 255})); }},
        {"two overlapping quads reordered", [](auto& q, auto&, auto&) { std::swap(q[0], q[3]); }},
        {"a picture's pixels changed", [](auto&, Texture& picture, auto&) { setPixel(picture, 5, 5, {0, 0, 0, 255}); }},
        {"a picture freed and another made at its address",
         [](auto&, auto&, ReusedAddress& reused) { reused.replace({0, 0, 255, 255}); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        tracker_.forget();
        quads_ = firstQuads();
        EXPECT_EQ(area(drawAndCompare("the first frame")), long(kW) * kH) << "the first frame is drawn whole";
        change.apply(quads_, *picture_, reused_);
        const std::vector<PixelRect>& damage = drawAndCompare(change.name);
        EXPECT_GT(area(damage), 0);
        EXPECT_LT(area(damage), long(kW) * kH / 2) << "drawn again well beyond the change";
    }
}

TEST_F(DamageTracking, ManySmallQuadsDriftingOverAStillPictureAreDrawnAgainWhereTheyAre) {
    // Sparkles strewn over a wide target, behind the quads of the other cases; in the next frame each
    // has drifted a pixel and the first has gone, so every quad after it sits one place earlier.
    target_ = makeTarget(1024, 768);
    tracker_.forget();
    std::vector<DrawQuad> sparkles;
    for (int i = 0; i < 48; ++i)
        sparkles.push_back(solid(float(40 + (i % 8) * 120), float(30 + (i / 8) * 120), 4, 4, {250, 250, 200, 220}));
    const std::vector<DrawQuad> rest = firstQuads();
    quads_ = sparkles;
    quads_.insert(quads_.end(), rest.begin(), rest.end());
    drawAndCompare("the first frame");
    for (DrawQuad& q : sparkles) q.transform = Affine::translation(1, 1) * q.transform;
    quads_.assign(sparkles.begin() + 1, sparkles.end());
    quads_.insert(quads_.end(), rest.begin(), rest.end());
    const std::vector<PixelRect>& damage = drawAndCompare("the sparkles drifted");
    EXPECT_GT(area(damage), 0);
    EXPECT_LT(area(damage), long(target_.width()) * target_.height() / 4) << "drawn again well beyond the sparkles";
}

TEST_F(DamageTracking, NothingChangedNothingIsDrawn) {
    drawAndCompare("the first frame");
    const uint64_t generation = target_.texture()->generation();
    EXPECT_TRUE(drawAndCompare("the same frame again").empty());
    EXPECT_EQ(target_.texture()->generation(), generation) << "the target's pixels were handed out for writing";
}

TEST_F(DamageTracking, ANewTargetANewBackgroundOrPixelsWrittenByOthersDrawEverything) {
    const std::vector<std::pair<const char*, std::function<void(RenderTarget&, Color4F&)>>> changes = {
        {"a new target of the same size", [](RenderTarget& t, Color4F&) { t = makeTarget(kW, kH); }},
        {"a resized target", [](RenderTarget& t, Color4F&) { t = makeTarget(kW - 7, kH + 5); }},
        {"another background", [](RenderTarget&, Color4F& background) { background = {0.9f, 0.8f, 0.1f, 1}; }},
        {"the target written by others", [](RenderTarget& t, Color4F&) { setPixel(*t.texture(), 3, 3, {1, 2, 3, 255}); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        tracker_.forget();
        target_ = makeTarget(kW, kH);
        drawAndCompare("the first frame");
        change(target_, background_);
        const std::vector<PixelRect>& damage = drawAndCompare(name);
        ASSERT_EQ(damage.size(), 1u);
        EXPECT_EQ(damage[0], (PixelRect{0, 0, target_.width(), target_.height()}));
    }
}

TEST_F(DamageTracking, DamageUnderAnOpaquePictureIsNotClearedFirstAndComesOutWhole) {
    // An opaque picture of varied texels behind the other quads, scaled and a little turned about the
    // target's centre: at `scale` it covers the whole target, at 1 it leaves the corners out.
    const Ptr<Texture> backdrop = makeTexture(200, 160, [](int x, int y) {
        return Color4B{uint8_t(x * 7), uint8_t(y * 5), uint8_t(x + y), 255};
    });
    auto behind = [&](float scale, uint8_t opacity) {
        DrawQuad q = showing(backdrop.get(), Affine::translation(kW / 2 + 0.3f, kH / 2 - 0.4f) * Affine::rotationCW(4) *
                                                 Affine::scaling(scale, scale) * Affine::translation(-100, -80));
        q.color.a = opacity;
        std::vector<DrawQuad> quads = firstQuads();
        quads.insert(quads.begin(), q);
        return quads;
    };
    CountingClears counting;
    renderer_ = &counting;
    auto frames = [&](const char* what, std::vector<DrawQuad> quads, const DrawQuad& before, const DrawQuad& after) {
        SCOPED_TRACE(what);
        tracker_.forget();
        quads_ = quads;
        quads_[2] = before;
        drawAndCompare("the first frame");
        counting.clears = 0;
        quads_[2] = after;
        const std::vector<PixelRect> damage = drawAndCompare("a quad moved");
        EXPECT_FALSE(damage.empty());
        return std::pair{counting.clears, int(damage.size())};
    };
    const DrawQuad inside = solid(120.5f, 40.25f, 30, 20, {200, 100, 50, 180});
    const DrawQuad moved = solid(60.5f, 110.25f, 30, 20, {200, 100, 50, 180});
    const DrawQuad corner = solid(236.5f, 176.25f, 30, 20, {200, 100, 50, 180});
    // Across the corners of the picture at scale 1.
    const DrawQuad acrossCorner = solid(215.5f, 165.25f, 30, 20, {200, 100, 50, 180});
    const DrawQuad acrossOtherCorner = solid(10.5f, 6.25f, 30, 20, {200, 100, 50, 180});

    EXPECT_EQ(frames("covered", behind(1.45f, 255), inside, moved).first, 0) << "a damaged part was cleared";
    EXPECT_EQ(frames("covered from a corner", behind(1.45f, 255), corner, inside).first, 0);
    // A see-through picture shows the clear.
    const auto [clears, parts] = frames("see-through", behind(1.45f, 254), inside, moved);
    EXPECT_EQ(clears, parts);
    // The corners it leaves out held the moved quad, which only the clear takes away.
    EXPECT_EQ(frames("leaving a corner out", behind(1, 255), acrossCorner, inside).first, 1);
    EXPECT_EQ(frames("leaving the other corner out", behind(1, 255), acrossOtherCorner, inside).first, 1);
}

}  // namespace
