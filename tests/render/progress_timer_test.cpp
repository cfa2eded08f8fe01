/*
 * Renders a bar-type progress timer over a small picture and checks which pixels get painted. The
 * fixture runs a scene on a 32 x 16 frame; bar() adds a configured timer to it, and render() draws
 * the scene into one reused target. The tests read that target back as a painted box or pixel by
 * pixel, so a timer left in the scene shows in later renders too.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/render/progress_timer.h"
#include "engine/render/render_frame.h"
#include "render_fixtures.h"

using namespace eng;
using namespace eng::test;

namespace {

class Bar : public ::testing::Test {
protected:
    void SetUp() override {
        Director::instance().setFrameSize({32, 16});
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
        // Each texel column has its own red value, so a squashed picture would show.
        picture_ = makeTexture(10, 2, [](int x, int) { return Color4B{uint8_t(20 * x + 10), 0, 0, 255}; });
    }
    void TearDown() override { Director::reset(); }

    ProgressTimer* bar(Vec2 midpoint, Vec2 rate, float percentage) {
        ProgressTimer* b = ProgressTimer::create(Sprite::createWithTexture(picture_.get()));
        b->setType(ProgressTimer::Type::Bar);
        b->setMidpoint(midpoint);
        b->setBarChangeRate(rate);
        b->setPercentage(percentage);
        b->setPosition(10, 10);  // centred: the whole picture covers x 5..15, y 9..11
        scene_->addChild(b);
        return b;
    }
    // The returned reference is to the one reused target, so the next call overwrites what an
    // earlier result showed. The background is transparent, which lets paintedBox() find the bar
    // by alpha.
    const Texture& render() {
        renderFrame(target_, {0, 0, 0, 0});
        return *target_.texture();
    }

    Scene* scene_ = nullptr;
    Ptr<Texture> picture_;
    RenderTarget target_ = makeTarget(32, 16);
};

}  // namespace

TEST_F(Bar, ShowsThePartGivenByThePercentageFromTheMidpoint) {
    struct Case {
        const char* what;
        Vec2 midpoint, rate;
        float percentage;
        PixelBox box;
    };
    // Boxes are minX, minY, maxX, maxY with y up. At 60 % from the middle, 6 of the 10 columns
    // show, 3 on each side of x = 10, giving 7 to 13. A rate of 0 on an axis keeps the full extent
    // there, so a midpoint at the top changes nothing in a bar growing sideways.
    const Case cases[] = {
        {"from the left, empty", {0, 0.5f}, {1, 0}, 0, {}},
        {"from the left, half", {0, 0.5f}, {1, 0}, 50, {5, 9, 10, 11}},
        {"from the left, full", {0, 0.5f}, {1, 0}, 100, {5, 9, 15, 11}},
        {"midpoint at the top, from the left", {0, 1}, {1, 0}, 50, {5, 9, 10, 11}},
        {"from the right, half", {1, 0.5f}, {1, 0}, 50, {10, 9, 15, 11}},
        {"from the middle, 60 %", {0.5f, 0.5f}, {1, 0}, 60, {7, 9, 13, 11}},
        {"upwards, half", {0, 0}, {0, 1}, 50, {5, 9, 15, 10}},
        {"over the limit counts as full", {0, 0.5f}, {1, 0}, 150, {5, 9, 15, 11}},
    };
    for (const Case& c : cases) {
        ProgressTimer* b = bar(c.midpoint, c.rate, c.percentage);
        EXPECT_EQ(paintedBox(render()), c.box) << c.what;
        // Without this the next case's box would also take in this bar.
        b->removeFromParent();
    }
}

TEST_F(Bar, ShownPartKeepsThePicturesOwnTexels) {
    bar({0, 0.5f}, {1, 0}, 50);
    const Texture& f = render();
    // Column x must keep its red of 20 * x + 10, so 10, 30, 50 and so on. A whole picture squeezed
    // into the half would step by about 40 per pixel.
    for (int x = 0; x < 5; ++x) EXPECT_TRUE(near(pixelAt(f, 5 + x, 9), {uint8_t(20 * x + 10), 0, 0, 255})) << x;
    // The first bar is still in the scene on rows 9 and 10, so this one is moved down to stay
    // clear of it.
    bar({1, 0.5f}, {1, 0}, 50)->setPosition(10, 4);  // the right half, rows 3..5
    const Texture& g = render();
    for (int x = 5; x < 10; ++x) EXPECT_TRUE(near(pixelAt(g, 5 + x, 3), {uint8_t(20 * x + 10), 0, 0, 255})) << x;
}

// Out-of-range percentages are clamped when set: -20 reads back as 0 and 102 as 100.
TEST_F(Bar, ContentSizeIsTheSpritesAndPercentageIsClamped) {
    ProgressTimer* b = bar({0, 0.5f}, {1, 0}, -20);
    EXPECT_EQ(b->getContentSize(), Size(10, 2));
    EXPECT_EQ(b->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(b->getPercentage(), 0);
    b->setPercentage(102);
    EXPECT_EQ(b->getPercentage(), 100);
}

// A null sprite still has to give a usable timer. At 100 % an existing picture would show in full,
// so an empty box comes from the missing sprite alone.
TEST_F(Bar, WithoutASpriteDrawsNothing) {
    ProgressTimer* b = ProgressTimer::create(nullptr);
    ASSERT_NE(b, nullptr);
    b->setPercentage(100);
    scene_->addChild(b);
    EXPECT_EQ(paintedBox(render()), PixelBox{});
}
