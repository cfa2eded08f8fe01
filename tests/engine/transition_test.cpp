// The fade between scenes: what is drawn when, who hears touches, and the hand-over.
#include <gtest/gtest.h>

#include <limits>

#include "engine/director/transition_fade.h"
#include "engine/render/render_queue.h"
#include "engine_test_support.h"

using namespace eng;
using namespace eng::testing;

namespace {

// Runs a TransitionFade between two scenes that differ in the colour of their layer, and checks
// the drawn quads, the touch and key log and the scenes reported to the director's listener. The
// fixture builds both scenes, startFade() puts the transition in charge, and the tests then step
// frames by hand. The frame counts rest on 0.5 s lasting 30 frames, 15 for the outgoing scene and
// 15 for the incoming one. Counts begin after startFade(), which spends one frame of its own.
constexpr Color4B kOutColour{200, 0, 0, 255};
constexpr Color4B kInColour{0, 200, 0, 255};

class TransitionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Director::instance().setSceneListener([this](Scene* s) { reported.push_back(s); });
        scene->addChild(LayerColor::create(kOutColour));
        // The layer just added is the last child, so back() picks it whatever the scene already
        // held.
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
        // replaceScene() takes effect at the end of a frame, so without this frame the old scene
        // would still be running when the caller starts counting.
        runFrames(1);
        return fade;
    }
    struct Frame {
        bool showsOut = false, showsIn = false;
        // Alpha of the veil quad, or -1 when none was drawn; 0 means it was drawn fully
        // transparent.
        int veil = -1;
    };
    // Visits the running scene into a queue of its own without running a frame, so looking at the
    // picture does not move the fade on.
    static Frame drawn() {
        RenderQueue queue;
        Director::instance().visitScene(queue);
        Frame f;
        for (const DrawQuad& q : queue.quads()) {
            // The veil is told apart by its global order, the largest float, and has to be tested
            // before the colours. Those are compared by red and green alone, which is enough to
            // separate the two layers.
            if (q.globalZ == std::numeric_limits<float>::max()) f.veil = q.color.a;
            else if (q.color.r == kOutColour.r && q.color.g == kOutColour.g) f.showsOut = true;
            else if (q.color.r == kInColour.r && q.color.g == kInColour.g) f.showsIn = true;
        }
        return f;
    }

    // Records a key press on `node` as "<name>:k".
    void recordKeys(Node* node, const std::string& name) {
        auto* l = EventListenerKeyboard::create();
        l->onKeyPressed = [this, name](KeyCode, int) { log.push_back(name + ":k"); };
        Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(l, node);
    }
    // Sends the press only, with no release, so one call adds at most one ":k" entry per listener.
    static void pressBack() { Director::instance().eventDispatcher().dispatchKey(true, KeyCode::Back, 0); }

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
    // Exactly one scene may be drawn at a time: the fade goes through the veil and does not blend
    // the two pictures.
    EXPECT_EQ(f.showsIn, !c.showsOut);
    EXPECT_EQ(f.veil, c.veil);
}

// The veil climbs to 255 over 15 frames and falls back over the next 15. Frame 3 gives 255 * 3 /
// 15 = 51 and frame 14 gives 238; frame 15 is fully covered and already shows the incoming scene;
// frame 24 gives 255 * (30 - 24) / 15 = 102.
INSTANTIATE_TEST_SUITE_P(Frames, FadeTimingTest,
                         ::testing::Values(FadeFrameCase{0, true, 0}, FadeFrameCase{3, true, 51},
                                           FadeFrameCase{14, true, 238}, FadeFrameCase{15, false, 255},
                                           FadeFrameCase{24, false, 102}, FadeFrameCase{29, false, 17}),
                         [](const ::testing::TestParamInfo<FadeFrameCase>& p) {
                             return "frame_" + std::to_string(p.param.framesIntoFade);
                         });

TEST_F(TransitionTest, HandsOverWhenTheDurationHasRunOut) {
    bool outDied = false;
    // The probe sets the flag when it is destroyed, so as a child it tells when the outgoing scene
    // is freed.
    scene->addChild(DeathProbe::create(&outDied));
    TransitionFade* fade = startFade(0.5f);
    EXPECT_EQ(Director::instance().getRunningScene(), fade);
    EXPECT_TRUE(reported.empty());
    runFrames(29);
    EXPECT_EQ(Director::instance().getRunningScene(), fade);
    EXPECT_FALSE(outDied);  // still drawn until the hand-over
    runFrames(1);
    EXPECT_EQ(Director::instance().getRunningScene(), in);
    // One entry only: the listener is told of the final scene, not of the transition that ran in
    // between.
    EXPECT_EQ(reported, std::vector<Scene*>{in});
    EXPECT_TRUE(outDied);
    const Frame f = drawn();
    EXPECT_TRUE(f.showsIn);
    EXPECT_EQ(f.veil, -1);
}

// The press that asks for the change is heard to its end, however it ends.
struct HeldTouchCase {
    const char* name;
    // A pointer to member lets one test body end the touch either way.
    void (Finger::*end)();
    const char* heard;
};

// GoogleTest picks this up by name, so a failing case prints its label instead of raw bytes.
void PrintTo(const HeldTouchCase& c, std::ostream* os) { *os << c.name; }

class HeldTouchTest : public TransitionTest, public ::testing::WithParamInterface<HeldTouchCase> {};

// The touch is claimed before the fade and followed through it: one move right after the start,
// one five frames later, then the end. The incoming layer records too, so a stray "in:" entry
// would fail the comparison.
TEST_P(HeldTouchTest, ATouchClaimedBeforeTheFadeGoesOnReachingItsListener) {
    Finger finger;
    finger.down({10, 10});
    startFade(0.5f);
    finger.move({20, 20});
    runFrames(5);
    finger.move({30, 30});
    (finger.*GetParam().end)();
    EXPECT_EQ(joined(log), GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Ends, HeldTouchTest,
                         ::testing::Values(HeldTouchCase{"released", &Finger::up, "out:b,out:m,out:m,out:e"},
                                           HeldTouchCase{"cancelled", &Finger::cancel, "out:b,out:m,out:m,out:c"}),
                         [](const ::testing::TestParamInfo<HeldTouchCase>& p) { return std::string(p.param.name); });

TEST_F(TransitionTest, NoNewTouchOrKeyReachesEitherSceneUntilTheHandOver) {
    recordKeys(outLayer, "out");
    recordKeys(inLayer, "in");
    Finger held;  // claimed by the outgoing scene: it must not open the way for new touches
    held.down({10, 10});
    // Drops the "out:b" of the held finger, leaving the log to show new input only.
    log.clear();
    startFade(0.5f);
    Finger other(1);
    // The steps add up: the first try is at frame 0, under the outgoing scene, the second at frame
    // 15, when the incoming one is drawn. The 15 frames after the loop complete the 30.
    for (int frames : {0, 15}) {
        runFrames(frames);
        other.tap({10, 10});
        pressBack();
    }
    EXPECT_EQ(joined(log), "");
    runFrames(15);
    other.tap({10, 10});
    pressBack();
    EXPECT_EQ(joined(log), "in:b,in:e,in:k");
}

TEST_F(TransitionTest, AfterTheHandOverTheOutgoingSceneHearsNothingAndItsCallbacksAreGone) {
    const Ptr<Scene> out(scene);  // kept past the transition's release, to run it again below
    int outTicks = 0, outSteps = 0;
    scene->schedule([&](float) { ++outTicks; }, "tick");
    outLayer->runAction(CountingAction::create(&outSteps));
    Finger finger;
    finger.down({10, 10});
    startFade(0.5f);
    runFrames(30);
    ASSERT_EQ(Director::instance().getRunningScene(), in);
    finger.move({20, 20});
    finger.up();
    // The finger was still down at the hand-over, yet neither its later move and release nor a
    // cancel is logged.
    EXPECT_EQ(joined(log), "out:b");
    EXPECT_FALSE(out->isScheduled("tick"));
    EXPECT_EQ(outLayer->getNumberOfRunningActions(), 0);

    // Running the old scene again brings back none of what it had.
    const int ticks = outTicks, steps = outSteps;
    // Only the reference held in `out` keeps the scene alive to be run again; the first of the
    // next five frames makes the change.
    Director::instance().replaceScene(out.get());
    runFrames(5);
    ASSERT_EQ(Director::instance().getRunningScene(), out.get());
    finger.tap({10, 10});
    EXPECT_EQ(outTicks, ticks);
    EXPECT_EQ(outSteps, steps);
    EXPECT_EQ(joined(log), "out:b");
}

TEST_F(TransitionTest, IncomingSceneRunsAndOutgoingSceneStandsStillDuringTheFade) {
    int outTicks = 0, inTicks = 0, outSteps = 0;
    scene->schedule([&](float) { ++outTicks; }, "tick");
    outLayer->runAction(CountingAction::create(&outSteps));
    in->schedule([&](float) { ++inTicks; }, "tick");
    startFade(0.5f);
    // Taken after startFade(), because the outgoing scene may still tick in the frame that brings
    // the transition in.
    const int outTicksAtStart = outTicks, outStepsAtStart = outSteps;
    runFrames(10);
    EXPECT_EQ(outTicks, outTicksAtStart);
    EXPECT_EQ(outSteps, outStepsAtStart);
    EXPECT_EQ(inTicks, 10);
    runFrames(30);
    EXPECT_EQ(inTicks, 40);  // entered once: the hand-over neither restarts nor repeats it
}

TEST_F(TransitionTest, PausedDirectorHoldsTheFade) {
    startFade(0.5f);
    runFrames(6);
    Director::instance().pause();
    // Twice the length of the fade, so a clock that ignored the pause would have reached the
    // hand-over. The veil stays at 255 * 6 / 15 = 102, and the 24 frames after resuming complete
    // the 30.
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
    Finger finger;
    finger.down({10, 10});
    startFade(0.5f);
    runFrames(5);
    Scene* third = Scene::create();
    Director::instance().replaceScene(third);
    runFrames(1);
    EXPECT_EQ(Director::instance().getRunningScene(), third);
    EXPECT_TRUE(inDied);
    finger.up();  // the outgoing scene left with the transition
    EXPECT_EQ(joined(log), "out:b");
    const int ticks = inTicks;
    // Longer than what was left of the fade, so a hand-over still pending would show up as ticks
    // or as a second reported scene.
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
