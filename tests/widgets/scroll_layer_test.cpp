// The paged scroller's page arithmetic: where pages sit, where each move takes the scroller, and
// which page number it leaves in `currentScreen`.
#include <gtest/gtest.h>

#include <vector>

#include "app/shared_state.h"
#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "widgets/scroll_layer.h"

namespace {

constexpr float kFrame = 1.0f / 60;

void runFor(float seconds) {
    for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) eng::Director::instance().mainLoop(kFrame);
}

class ScrollLayerTest : public ::testing::Test {
protected:
    void SetUp() override { start({768, 1024}); }
    void TearDown() override { eng::Director::reset(); }

    // A window of the given size, and a scroller of `count` pages made with the makeup stage's numbers.
    void start(eng::Size window, int count = 3) {
        eng::Director::reset();
        eng::Director& d = eng::Director::instance();
        d.setFrameSize(window);
        d.setDesignResolutionSize(window.width, window.height, eng::ResolutionPolicy::ExactFit);
        scene = eng::Scene::create();
        d.runWithScene(scene);
        pages.clear();
        for (int i = 0; i < count; ++i) pages.push_back(eng::Layer::create());
        currentScreen = 7;
        scroller = ScrollLayer::create(pages, 50, 330, 250);
        ASSERT_NE(scroller, nullptr);
        scene->addChild(scroller);
    }
    // Where page n's origin shows in the scene.
    eng::Vec2 shown(int n) const { return scene->convertToNodeSpace(pages[size_t(n - 1)]->convertToWorldSpace({0, 0})); }

    eng::Scene* scene = nullptr;
    std::vector<eng::Node*> pages;
    ScrollLayer* scroller = nullptr;
};

void expectAt(eng::Vec2 actual, eng::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST_F(ScrollLayerTest, CreateStacksThePagesOneStepApartAndShowsTheFirst) {
    EXPECT_EQ(currentScreen, 1);
    EXPECT_EQ(scroller->pageCount(), 3);
    EXPECT_EQ(scroller->pageStep(), 974);
    ASSERT_EQ(scroller->getChildren().size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(scroller->getChildren()[size_t(k - 1)], pages[size_t(k - 1)]);
        expectAt(pages[size_t(k - 1)]->getPosition(), {330, 250 + 974.0f * float(k - 1)});
    }
    expectAt(shown(1), {330, 250});
}

TEST_F(ScrollLayerTest, SetToPageJumpsOnTheNextFrame) {
    scroller->setToPage(3);
    EXPECT_EQ(currentScreen, 3);
    runFor(kFrame);
    expectAt(scroller->getPosition(), {0, -2 * 974.0f});
    expectAt(shown(3), {330, 250});
}

TEST_F(ScrollLayerTest, NextAndPreviousSlideInAThirdOfASecondFromTheCountedPage) {
    scroller->setToPage(3);
    runFor(kFrame);
    scroller->moveToPreviousPage();
    EXPECT_EQ(currentScreen, 2);
    runFor(0.15f);
    EXPECT_GT(scroller->getPositionY(), -2 * 974.0f);
    EXPECT_LT(scroller->getPositionY(), -974.0f);
    runFor(0.2f);
    expectAt(scroller->getPosition(), {0, -974});
    expectAt(shown(2), {330, 250});

    scroller->moveToNextPage();
    EXPECT_EQ(currentScreen, 3);
    runFor(0.35f);
    expectAt(shown(3), {330, 250});
}

// The next and previous moves go by `currentScreen`, not by where the scroller stands.
TEST_F(ScrollLayerTest, NextPageFollowsTheSharedPageNumber) {
    currentScreen = 2;
    scroller->moveToNextPage();
    runFor(0.35f);
    EXPECT_EQ(currentScreen, 3);
    expectAt(scroller->getPosition(), {0, -2 * 974.0f});
}

TEST_F(ScrollLayerTest, MoveToPageWaitsThenMovesButCountsAtOnce) {
    scroller->moveToPage(2, 0.2f, 0.3f);
    EXPECT_EQ(currentScreen, 2);
    runFor(0.15f);
    expectAt(scroller->getPosition(), {0, 0});
    runFor(0.4f);
    expectAt(scroller->getPosition(), {0, -974});
}

TEST_F(ScrollLayerTest, MoveToBackSlidesOffRightKeepingThePageHeightAndNumber) {
    scroller->setToPage(2);
    runFor(kFrame);
    scroller->moveToBack(2, 0, 0.3f);
    EXPECT_EQ(currentScreen, 2);
    runFor(0.35f);
    expectAt(scroller->getPosition(), {768 + 200, -974});
    EXPECT_EQ(currentScreen, 2);
    // The same page number brings the same page back.
    scroller->setToPage(currentScreen);
    runFor(kFrame);
    expectAt(shown(2), {330, 250});
}

// Out of range is the caller's business: the scroller goes where the arithmetic says.
TEST_F(ScrollLayerTest, PagesOutOfRangeAreNotClamped) {
    scroller->setToPage(5);
    runFor(kFrame);
    EXPECT_EQ(currentScreen, 5);
    expectAt(scroller->getPosition(), {0, -4 * 974.0f});
    scroller->setToPage(0);
    runFor(kFrame);
    expectAt(scroller->getPosition(), {0, 974});
}

// A jump ends every move still under way: a slide-out that was running (or still waiting on its
// delay) would otherwise carry the page it jumped to off the screen when it ends.
TEST_F(ScrollLayerTest, AJumpStopsTheMovesUnderWay) {
    for (float delay : {0.0f, 0.2f}) {
        scroller->setToPage(1);
        runFor(kFrame);
        scroller->moveToBack(1, delay, 0.3f);
        scroller->moveToPage(3, delay, 0.3f);
        runFor(kFrame);
        scroller->setToPage(2);
        runFor(0.6f);
        EXPECT_EQ(currentScreen, 2);
        expectAt(shown(2), {330, 250});
        EXPECT_EQ(scroller->getNumberOfRunningActions(), 0);
    }
}

// Width and step come from the window the scroller is made in, truncated to whole units.
TEST_F(ScrollLayerTest, StepAndWidthFollowTheWindowTruncated) {
    start({600.7f, 900.9f}, 2);
    EXPECT_EQ(scroller->pageStep(), 850);
    expectAt(pages[1]->getPosition(), {330, 250 + 850});
    scroller->moveToBack(2, 0, 0);
    runFor(kFrame);
    expectAt(scroller->getPosition(), {800, -850});
}

}  // namespace
