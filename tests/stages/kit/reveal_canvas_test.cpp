// The reveal canvas: the dab stroke's points and what dabs and snapshots leave in the canvas.
#include "stages/kit/reveal_canvas.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/core/sprite.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "tests/stages/kit/kit_fixture.h"

using stageKit::RevealCanvas;
using stageKit::Segment;

namespace {

uint8_t alphaAt(const eng::RenderTexture* canvas, int x, int yUp) {
    const eng::Texture* t = canvas->getTexture();
    const int row = t->height() - 1 - yUp;
    return t->pixels()[(size_t(row) * size_t(t->width()) + size_t(x)) * 4 + 3];
}

class Reveal : public KitStage {
protected:
    void SetUp() override {
        KitStage::SetUp();
        canvas_.build(stage_, {768, 1024}, 1);
    }
    // Fills the canvas with an opaque snapshot: a window-sized copy of the stage's background.
    void paintOpaque() {
        eng::Sprite* cover = eng::Sprite::create("Spa_BG.png");
        cover->setPosition(384, 512);
        cover->setVisible(false);
        stage_->addChild(cover);
        eng::Sprite* const copies[] = {cover};
        canvas_.snapshot(copies);
        EXPECT_FALSE(cover->isVisible());
    }
    RevealCanvas canvas_;
};

}  // namespace

struct StrokeCase {
    const char* name;
    Segment segment;
    std::vector<eng::Vec2> points;
};

void PrintTo(const StrokeCase& c, std::ostream* os) { *os << c.name; }

class DabStroke : public Reveal, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(DabStroke, OneDabPerUnitFromTheCurrentPointBackTowardThePrevious) {
    const StrokeCase& c = GetParam();
    std::vector<eng::Vec2> seen;
    eng::Vec2 last;
    canvas_.paint([&] { last = canvas_.dabStroke(c.segment, {}, [&](eng::Vec2 p) { seen.push_back(p); }); });
    ASSERT_EQ(seen.size(), c.points.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(seen[i].x, c.points[i].x, 1e-4) << i;
        EXPECT_NEAR(seen[i].y, c.points[i].y, 1e-4) << i;
    }
    EXPECT_EQ(last, seen.back());
}

INSTANTIATE_TEST_SUITE_P(
    Segments, DabStroke,
    ::testing::Values(StrokeCase{"Coincident", {{300, 400}, {300, 400}}, {{300, 400}}},
                      StrokeCase{"ThreeUnitsLeft", {{303, 400}, {300, 400}}, {{303, 400}, {302, 400}, {301, 400}, {300, 400}}},
                      // 2.5 units: dabs at 0, 1 and 2 units, none past the previous point.
                      StrokeCase{"PartUnitsUp", {{100, 200}, {100, 202.5f}}, {{100, 200}, {100, 201}, {100, 202}}}),
    [](const auto& c) { return std::string(c.param.name); });

// A move from the window to a point far beyond it (a wild script, a recording gone wrong) stamps
// only the dabs that can reach the canvas, never more than the cap, and ends quickly; the tool
// still ends where the whole walk would have left it.
struct FarCase {
    const char* name;
    Segment segment;
    eng::Vec2 erased;  // a point of the canvas the lifted dabs pass over
};

void PrintTo(const FarCase& c, std::ostream* os) { *os << c.name; }

class FarStroke : public Reveal, public ::testing::WithParamInterface<FarCase> {};

TEST_P(FarStroke, StampsOnlyWhatCanReachTheCanvas) {
    const FarCase& c = GetParam();
    paintOpaque();
    std::vector<eng::Vec2> seen;
    eng::Vec2 last;
    canvas_.paint([&] { last = canvas_.dabStroke(c.segment, {0, 60}, [&](eng::Vec2 p) { seen.push_back(p); }); });
    ASSERT_FALSE(seen.empty());
    EXPECT_LE(seen.size(), size_t(RevealCanvas::kMostDabsAMove) + 1);
    EXPECT_EQ(last, seen.back());
    // The walk ends within a unit of the previous point, or where it could be told apart from it.
    const eng::Vec2 p = c.segment.previous;
    EXPECT_LE(std::abs(last.x - p.x), std::max(1.0f, std::abs(p.x) * 1e-6f));
    EXPECT_LE(std::abs(last.y - p.y), std::max(1.0f, std::abs(p.y) * 1e-6f));
    // The part of the move over the window was erased.
    EXPECT_EQ(alphaAt(canvas_.node(), int(c.erased.x), int(c.erased.y)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, FarStroke,
    ::testing::Values(FarCase{"UpToTheFloatLimit", {{281.86f, 180.5f}, {768, 3.4e38f}}, {281, 240}},
                      FarCase{"FarLeftAndDown", {{300, 400}, {-1e9f, -2e9f}}, {300, 460}},
                      FarCase{"PastTheIntRange", {{384, 512}, {384, 3e9f}}, {384, 700}},
                      FarCase{"BothFarOff", {{-5e8f, 500}, {5e8f, 500}}, {384, 560}}),
    [](const auto& c) { return std::string(c.param.name); });

// A move between points far off the window on both sides erases the whole line across it, one dab
// a unit as any move does.
TEST_F(Reveal, AMoveAcrossTheWindowFromFarOffErasesTheLineAcrossIt) {
    paintOpaque();
    canvas_.paint([&] { canvas_.dabStroke({{-5e8f, 500}, {5e8f, 500}}); });
    for (int x : {5, 200, 384, 700, 763}) EXPECT_EQ(alphaAt(canvas_.node(), x, 500), 0) << x;
    EXPECT_EQ(alphaAt(canvas_.node(), 384, 700), 255);
}

TEST_F(Reveal, DabsEraseTheSnapshotAlongTheLiftedStrokeOnly) {
    paintOpaque();
    ASSERT_EQ(alphaAt(canvas_.node(), 200, 600), 255);
    // The stroke runs along y 500, its dabs 100 above it.
    canvas_.paint([&] { canvas_.dabStroke({{150, 500}, {250, 500}}, {0, 100}); });
    EXPECT_EQ(alphaAt(canvas_.node(), 200, 600), 0);
    EXPECT_EQ(alphaAt(canvas_.node(), 200, 500), 255);
    EXPECT_EQ(alphaAt(canvas_.node(), 500, 600), 255);
}

TEST_F(Reveal, ASnapshotKeepsWhatTheCanvasHoldsAndAClearEmptiesIt) {
    paintOpaque();
    canvas_.paint([&] { canvas_.dabStroke({{400, 400}, {400, 400}}); });
    const uint8_t hole = alphaAt(canvas_.node(), 400, 400);
    ASSERT_LT(hole, 128);
    // An empty snapshot keeps the hole; a painted one over it fills it again.
    canvas_.snapshot({});
    EXPECT_EQ(alphaAt(canvas_.node(), 400, 400), hole);
    paintOpaque();
    EXPECT_EQ(alphaAt(canvas_.node(), 400, 400), 255);
    canvas_.clear();
    EXPECT_EQ(alphaAt(canvas_.node(), 100, 100), 0);
}
