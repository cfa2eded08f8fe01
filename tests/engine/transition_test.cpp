// The fade between scenes: what is drawn when, who hears touches, and the hand-over.
#include <gtest/gtest.h>

#include <limits>

#include "engine/director/transition_fade.h"
#include "engine/render/render_queue.h"
#include "engine_test_support.h"

using namespace eng;
using namespace eng::testing;

namespace {

constexpr Color4B kOutColour{200, 0, 0, 255};
constexpr Color4B kInColour{0, 200, 0, 255};

class TransitionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Director::instance().setSceneListener([this](Scene* s) { reported.push_back(s); });
        scene->addChild(LayerColor::create(kOutColour));
        outLayer = scene->getChildren().back();
        in = Scene::create();
        in->addChild(LayerColor::create(kInColour));
        inLayer = in->getChildren().back();
        recordTouches(outLayer, "out", log);
        recordTouches(inLayer, "in", log);
    }
    // Starts a fade; returns once the transition runs (the end of the frame it was asked in).
    TransitionFade* startFade(float duration) {
        auto* fade = TransitionFade::create(duration, in);
        Director::instance().replaceScene(fade);
        runFrames(1);
        return fade;
    }
    struct Frame {
        bool showsOut = false, showsIn = false;
        int veil = -1;
    };
    static Frame drawn() {
        RenderQueue queue;
        Director::instance().visitScene(queue);
        Frame f;
        for (const DrawQuad& q : queue.quads()) {
            if (q.globalZ == std::numeric_limits<float>::max()) f.veil = q.color.a;
            else if (q.color.r == kOutColour.r && q.color.g == kOutColour.g) f.showsOut = true;
            else if (q.color.r == kInColour.r && q.color.g == kInColour.g) f.showsIn = true;
        }
        return f;
    }

    Scene* in = nullptr;
    Node* outLayer = nullptr;
    Node* inLayer = nullptr;
    std::vector<Scene*> reported;
    std::vector<std::string> log;
};

struct FadeFrameCase {
    int framesIntoFade;
    bool showsOut;
    int veil;
};

class FadeTimingTest : public TransitionTest, public ::testing::WithParamInterface<FadeFrameCase> {};

TEST_P(FadeTimingTest, HalfSecondFadeOutThenIn) {
    const FadeFrameCase& c = GetParam();
    startFade(0.5f);
    runFrames(c.framesIntoFade);
    const Frame f = drawn();
    EXPECT_EQ(f.showsOut, c.showsOut);
    EXPECT_EQ(f.showsIn, !c.showsOut);
    EXPECT_EQ(f.veil, c.veil);
}

INSTANTIATE_TEST_SUITE_P(Frames, FadeTimingTest,
                         ::testing::Values(FadeFrameCase{0, true, 0}, FadeFrameCase{3, true, 51},
                                           FadeFrameCase{14, true, 238}, FadeFrameCase{15, false, 255},
                                           FadeFrameCase{24, false, 102}, FadeFrameCase{29, false, 17}),
                         [](const ::testing::TestParamInfo<FadeFrameCase>& p) {
                             return "frame_" + std::to_string(p.param.framesIntoFade);
                         });

TEST_F(TransitionTest, HandsOverWhenTheDurationHasRunOut) {
    bool outDied = false;
    scene->addChild(DeathProbe::create(&outDied));
    TransitionFade* fade = startFade(0.5f);
    EXPECT_EQ(Director::instance().getRunningScene(), fade);
    EXPECT_TRUE(reported.empty());
    runFrames(29);
    EXPECT_EQ(Director::instance().getRunningScene(), fade);
    EXPECT_FALSE(outDied);  // still drawn until the hand-over
    runFrames(1);
    EXPECT_EQ(Director::instance().getRunningScene(), in);
    EXPECT_EQ(reported, std::vector<Scene*>{in});
    EXPECT_TRUE(outDied);
    const Frame f = drawn();
    EXPECT_TRUE(f.showsIn);
    EXPECT_EQ(f.veil, -1);
}

TEST_F(TransitionTest, NoTouchReachesEitherSceneUntilTheHandOver) {
    Finger finger;
    finger.down({10, 10});  // claimed by the outgoing scene before the fade
    startFade(0.5f);
    finger.up();
    finger.tap({10, 10});
    runFrames(15);
    finger.tap({10, 10});
    EXPECT_EQ(joined(log), "out:b");
    runFrames(15);
    finger.tap({10, 10});
    EXPECT_EQ(joined(log), "out:b,in:b,in:e");
}

TEST_F(TransitionTest, IncomingSceneRunsAndOutgoingSceneStandsStillDuringTheFade) {
    int outTicks = 0, inTicks = 0;
    scene->schedule([&](float) { ++outTicks; }, "tick");
    in->schedule([&](float) { ++inTicks; }, "tick");
    startFade(0.5f);
    const int outAtStart = outTicks;
    runFrames(10);
    EXPECT_EQ(outTicks, outAtStart);
    EXPECT_EQ(inTicks, 10);
    runFrames(30);
    EXPECT_EQ(inTicks, 40);  // entered once: the hand-over neither restarts nor repeats it
}

TEST_F(TransitionTest, PausedDirectorHoldsTheFade) {
    startFade(0.5f);
    runFrames(6);
    Director::instance().pause();
    runFrames(60);
    EXPECT_EQ(drawn().veil, 102);
    Director::instance().resume();
    runFrames(24);
    EXPECT_EQ(Director::instance().getRunningScene(), in);
}

TEST_F(TransitionTest, ReplacedMidwayTheIncomingSceneLeavesWithIt) {
    int inTicks = 0;
    bool inDied = false;
    in->addChild(DeathProbe::create(&inDied));
    in->schedule([&](float) { ++inTicks; }, "tick");
    startFade(0.5f);
    runFrames(5);
    Scene* third = Scene::create();
    Director::instance().replaceScene(third);
    runFrames(1);
    EXPECT_EQ(Director::instance().getRunningScene(), third);
    EXPECT_TRUE(inDied);
    const int ticks = inTicks;
    runFrames(40);
    EXPECT_EQ(inTicks, ticks);
    EXPECT_EQ(reported, std::vector<Scene*>{third});
}

TEST_F(TransitionTest, WithoutIncomingSceneNothingIsCreated) {
    EXPECT_EQ(TransitionFade::create(0.5f, nullptr), nullptr);
}

TEST_F(TransitionTest, ZeroDurationHandsOverOnTheNextFrame) {
    startFade(0);
    runFrames(1);
    EXPECT_EQ(Director::instance().getRunningScene(), in);
}

}  // namespace
