// The view's pixel/design conversions and scene replacement.
#include <gtest/gtest.h>

#include "engine_test_support.h"

using namespace eng;
using namespace eng::testing;

namespace {

struct ViewCase {
    const char* name;
    Size frame, design;
    // The pixel is measured from the top left with y pointing down, the design point from the
    // bottom left with y pointing up.
    Vec2 pixel, designPoint;
};

class ViewConversionTest : public EngineTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ViewConversionTest, WindowPixelToDesignPointAndBack) {
    const ViewCase& c = GetParam();
    Director& d = Director::instance();
    d.setFrameSize(c.frame);
    // ExactFit scales each axis on its own. For tall_phone_inner, x is 108 * 768 / 1080 = 76.8; y
    // is 192 * 1024 / 1920 = 102.4 from the top, which is 921.6 from the bottom.
    d.setDesignResolutionSize(c.design.width, c.design.height, ResolutionPolicy::ExactFit);
    const Vec2 p = d.convertToGL(c.pixel);
    EXPECT_NEAR(p.x, c.designPoint.x, 1e-3);
    EXPECT_NEAR(p.y, c.designPoint.y, 1e-3);
    const Vec2 back = d.convertToUI(p);
    EXPECT_NEAR(back.x, c.pixel.x, 1e-3);
    EXPECT_NEAR(back.y, c.pixel.y, 1e-3);
    // The window size reported to the game is the design size, whatever the frame measures in
    // pixels.
    EXPECT_EQ(d.getWinSize(), c.design);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewConversionTest,
    ::testing::Values(ViewCase{"portrait_top_left", {768, 1024}, {768, 1024}, {0, 0}, {0, 1024}},
                      ViewCase{"portrait_inner", {768, 1024}, {768, 1024}, {100, 200}, {100, 824}},
                      ViewCase{"tall_phone_centre", {1080, 1920}, {768, 1024}, {540, 960}, {384, 512}},
                      ViewCase{"tall_phone_inner", {1080, 1920}, {768, 1024}, {108, 192}, {76.8f, 921.6f}},
                      ViewCase{"tall_phone_bottom_right", {1080, 1920}, {768, 1024}, {1080, 1920}, {768, 0}},
                      ViewCase{"landscape_top_edge", {1024, 768}, {1024, 768}, {512, 0}, {512, 768}},
                      ViewCase{"landscape_inner", {1024, 768}, {1024, 768}, {100, 700}, {100, 68}}),
    [](const ::testing::TestParamInfo<ViewCase>& p) { return std::string(p.param.name); });

struct PixelRectCase {
    const char* name;
    Size frame, design;
    // The design rectangle starts at its lower left corner and the pixel one at its upper left, so
    // the flip has to take in the height as well.
    Rect designRect, pixels;  // pixels: left, top (down from the top edge), width, height
};

class DesignRectTest : public EngineTest, public ::testing::WithParamInterface<PixelRectCase> {};

TEST_P(DesignRectTest, DesignRectangleAsWindowPixels) {
    const PixelRectCase& c = GetParam();
    Director& d = Director::instance();
    d.setFrameSize(c.frame);
    d.setDesignResolutionSize(c.design.width, c.design.height, ResolutionPolicy::ExactFit);
    // For tall_phone the upper edge is at design y 200 + 40 = 240, which is 784 below the top, and
    // 784 * 1920 / 1024 = 1470 pixels. Widths scale by 1080 / 768, so 50 becomes 70.3125.
    const Rect r = d.designRectToWindowPixels(c.designRect);
    EXPECT_NEAR(r.minX(), c.pixels.minX(), 1e-3);
    EXPECT_NEAR(r.minY(), c.pixels.minY(), 1e-3);
    EXPECT_NEAR(r.size.width, c.pixels.size.width, 1e-3);
    EXPECT_NEAR(r.size.height, c.pixels.size.height, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignRectTest,
    ::testing::Values(PixelRectCase{"portrait", {768, 1024}, {768, 1024}, {100, 200, 50, 40}, {100, 784, 50, 40}},
                      PixelRectCase{"tall_phone",
                                    {1080, 1920},
                                    {768, 1024},
                                    {100, 200, 50, 40},
                                    {140.625f, 1470, 70.3125f, 75}},
                      PixelRectCase{"landscape_double", {2048, 1536}, {1024, 768}, {100, 200, 50, 40},
                                    {200, 1056, 100, 80}},
                      PixelRectCase{"empty_at_origin", {1080, 1920}, {768, 1024}, {0, 0, 0, 0}, {0, 1920, 0, 0}}),
    [](const ::testing::TestParamInfo<PixelRectCase>& p) { return std::string(p.param.name); });

class SceneReplacementTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registered after the base SetUp, so the tests expect the list to hold just the scenes
        // that replace the first one.
        Director::instance().setSceneListener([this](Scene* s) { reported.push_back(s); });
    }
    std::vector<Scene*> reported;
};

TEST_F(SceneReplacementTest, OldSceneDiesAfterTheFrameWithEverythingItRan) {
    bool died = false;
    DeathProbe* old = DeathProbe::create(&died);
    // The size covers the point tapped later, so an empty touch list means the old node no longer
    // listens, not that the tap missed it.
    old->setContentSize({768, 1024});
    scene->addChild(old);
    int ticks = 0, steps = 0;
    std::vector<std::string> touches;
    old->schedule([&](float) { ++ticks; }, "tick");
    // Due after 30 frames, well past the swap in the third, so it is still pending when the old
    // scene goes and must never add to ticks.
    old->scheduleOnce([&](float) { ++ticks; }, 0.5f, "later");
    old->runAction(CountingAction::create(&steps));
    recordTouches(old, "old", touches);
    runFrames(2);

    Scene* next = Scene::create();
    Director::instance().replaceScene(next);
    EXPECT_EQ(Director::instance().getRunningScene(), scene);  // not before the frame's updates
    runFrames(1);
    EXPECT_TRUE(died);
    EXPECT_EQ(Director::instance().getRunningScene(), next);
    EXPECT_EQ(reported, std::vector<Scene*>{next});
    // Counts taken right after the swap are the baseline: a tick or step left running on the old
    // node would raise them in the frames that follow.
    const int ticksAtSwap = ticks, stepsAtSwap = steps;
    EXPECT_EQ(ticksAtSwap, 3);  // the swap frame still ran the old scene's updates
    // Enough frames for the half-second callback to come due if it had outlived its scene.
    runFrames(60);
    Finger().tap({10, 10});
    EXPECT_EQ(ticks, ticksAtSwap);
    EXPECT_EQ(steps, stepsAtSwap);
    EXPECT_EQ(joined(touches), "");
}

TEST_F(SceneReplacementTest, ReplacingFromAScheduledCallbackSwapsAtTheEndOfThatFrame) {
    Scene* next = Scene::create();
    // The new scene is not handed to the director until the sixth frame, so the test keeps it
    // alive with its own reference until the release at the end.
    next->retain();
    int afterSwap = 0;
    scene->scheduleOnce([next](float) { Director::instance().replaceScene(next); }, 0.1f, "go");
    // Counts updates of the old scene that see the new one as current. Zero means that the swap
    // waits until the frame's updates are done and that the old scene gets none afterwards.
    scene->schedule([&](float) { afterSwap += Director::instance().getRunningScene() == next; }, "watch");
    // The callback is due after 0.1 s, which is six frames: five leave the old scene running, and
    // the next one fires the callback and swaps.
    runFrames(5);
    EXPECT_NE(Director::instance().getRunningScene(), next);
    runFrames(1);
    EXPECT_EQ(Director::instance().getRunningScene(), next);
    runFrames(10);
    EXPECT_EQ(afterSwap, 0);
    EXPECT_EQ(reported, std::vector<Scene*>{next});
    next->release();
}

TEST_F(SceneReplacementTest, LastReplacementOfAFrameWins) {
    bool firstDied = false;
    Scene* first = Scene::create();
    first->addChild(DeathProbe::create(&firstDied));
    Scene* second = Scene::create();
    Director::instance().replaceScene(first);
    // Takes the place of the pending request, so the first scene never runs. It must still be
    // freed together with its child, which firstDied shows, and must not reach the listener.
    Director::instance().replaceScene(second);
    runFrames(1);
    EXPECT_EQ(Director::instance().getRunningScene(), second);
    EXPECT_TRUE(firstDied);
    EXPECT_EQ(reported, std::vector<Scene*>{second});
}

}  // namespace
