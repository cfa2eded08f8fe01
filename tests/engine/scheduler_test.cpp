// Scheduled callbacks: timing over fixed 1/60 s frames, pausing, and owners that go away.
#include <gtest/gtest.h>

#include "engine_test_support.h"

using namespace eng;
using namespace eng::testing;

namespace {

// One call of Node::schedule and the frames on which it must fire. At 1/60 s a frame, a time t is
// due on the first frame at or after t * 60: 0.41 s is 24.6 frames and so fires on frame 25.
struct TimerCase {
    const char* name;
    // In seconds; 0 fires on every frame.
    float interval;
    // Firings after the first one, so 2 gives three in all; -1 repeats without end.
    int repeat;
    // Seconds to the first firing. With -1 the first wait is one interval; 0 fires on the next
    // frame.
    float delay;
    int frames;
    std::vector<int> firesOn;  // 1-based frame numbers
};

// everyNth(6, 300) gives 6, 12 and so on up to 300, fifty numbers. n must be positive, or the loop
// would not end.
std::vector<int> everyNth(int n, int upTo) {
    std::vector<int> v;
    for (int f = n; f <= upTo; f += n) v.push_back(f);
    return v;
}

class TimerTimingTest : public EngineTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerTimingTest, FiresOnExpectedFrames) {
    const TimerCase& c = GetParam();
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<int> fired;
    // Captured by reference and used as the loop counter below, so the callback records the number
    // of the frame it runs in.
    int frame = 0;
    node->schedule([&](float) { fired.push_back(frame); }, "timer", c.interval, c.repeat, c.delay);
    for (frame = 1; frame <= c.frames; ++frame) Director::instance().mainLoop(kFrame);
    EXPECT_EQ(fired, c.firesOn);
}

// In the no-drift case a rounding error that added up over the fifty ticks would push one onto a
// neighbouring frame. In the last case the second firing is due on frame 60, not 61: the interval
// counts from the scheduling, not from the immediate first firing.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimerTimingTest,
    ::testing::Values(TimerCase{"every_frame", 0, -1, -1, 5, {1, 2, 3, 4, 5}},
                      TimerCase{"tenth_second_fifty_ticks_no_drift", 0.1f, -1, -1, 300, everyNth(6, 300)},
                      TimerCase{"one_shot_041", 0, 0, 0.41f, 60, {25}},
                      TimerCase{"one_shot_half_second_exact", 0, 0, 0.5f, 60, {30}},
                      TimerCase{"one_shot_zero_delay", 0, 0, 0, 10, {1}},
                      TimerCase{"quarter_second_two_repeats", 0.25f, 2, -1, 120, {15, 30, 45}},
                      TimerCase{"delay_then_interval", 0.5f, 1, 0.2f, 120, {12, 42}},
                      TimerCase{"zero_delay_counts_from_scheduling", 1.0f, 1, 0, 150, {1, 60}}),
    [](const ::testing::TestParamInfo<TimerCase>& p) { return std::string(p.param.name); });

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, IntervalCallbackIsToldItsInterval) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<float> dts;
    node->schedule([&](float dt) { dts.push_back(dt); }, "tick", 0.1f);
    // Twelve frames hold two intervals of 0.1 s. The callback gets 0.1 and not the 1/60 s of the
    // frame that set it off.
    runFrames(12);
    ASSERT_EQ(dts.size(), 2u);
    EXPECT_FLOAT_EQ(dts[0], 0.1f);
    EXPECT_FLOAT_EQ(dts[1], 0.1f);
}

TEST_F(SchedulerTest, ReschedulingAKeyReplacesItsTimer) {
    Node* node = Node::create();
    scene->addChild(node);
    int first = 0, second = 0;
    node->scheduleOnce([&](float) { ++first; }, 0.1f, "step");
    runFrames(3);
    node->scheduleOnce([&](float) { ++second; }, 0.1f, "step");
    // Eight frames have now passed since the first scheduling, whose timer was due on the sixth.
    // The replacement started after frame 3 and is due on the ninth.
    runFrames(5);
    EXPECT_EQ(second, 0);  // counted from its own scheduling
    runFrames(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(node->isScheduled("step"));
}

TEST_F(SchedulerTest, OneShotFromATouchHandlerCountsThatFrame) {
    scene->setContentSize({768, 1024});
    int fired = 0;
    int frame = 0, firedOn = -1;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*) {
        scene->scheduleOnce([&](float) { ++fired; firedOn = frame; }, 0.41f, "later");
        return true;
    };
    Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(l, scene);
    Finger finger;
    // The timer is set before frame 1 runs, and that frame's time counts for it. If counting began
    // one frame later, it would fire on frame 26.
    finger.down({10, 10});  // input comes before the frame's update
    for (frame = 1; frame <= 40; ++frame) Director::instance().mainLoop(kFrame);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(firedOn, 25);
}

TEST_F(SchedulerTest, CallbacksOfANodeOutsideTheRunningSceneWaitUntilItJoins) {
    Node* node = Node::create();
    // The node has no parent yet, so the test keeps it alive with its own reference and gives that
    // up once the scene holds the node.
    node->retain();
    int fired = 0;
    node->scheduleOnce([&](float) { ++fired; }, 0.1f, "later");
    // Longer than the delay of 6 frames, yet none of it counts: after joining, the node still
    // waits the full 6.
    runFrames(10);
    EXPECT_EQ(fired, 0);
    scene->addChild(node);
    node->release();
    runFrames(5);
    EXPECT_EQ(fired, 0);
    runFrames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, DirectorPauseHoldsCallbacksAndActionsButNotTouches) {
    Node* node = Node::create();
    node->setContentSize({768, 1024});
    scene->addChild(node);
    int ticks = 0, once = 0, steps = 0;
    std::vector<std::string> touches;
    node->schedule([&](float) { ++ticks; }, "tick", 0.1f);
    node->scheduleOnce([&](float) { ++once; }, 0.2f, "once");
    node->runAction(CountingAction::create(&steps));
    recordTouches(node, "n", touches);

    runFrames(3);
    Director::instance().pause();
    // Far more time than either timer needs, so a timer that ran on during the pause would show up
    // at once.
    runFrames(100);
    Finger finger;
    finger.tap({100, 100});
    EXPECT_EQ(joined(touches), "n:b,n:e");
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(once, 0);
    // The action takes one step a frame, so 3 shows that it stood still during the pause.
    EXPECT_EQ(steps, 3);

    Director::instance().resume();
    runFrames(3);  // 6 frames of game time: the first tick
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(steps, 6);
    // Makes 12 frames of game time, 0.2 s: the second tick and the one-shot fall due together.
    runFrames(6);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(once, 1);
}

TEST_F(SchedulerTest, CallbackRemovingItsOwnNodeStopsSafely) {
    // diedInside starts as true so that the test passes only if the callback ran to its end and
    // found the node alive.
    bool died = false, diedInside = true;
    DeathProbe* node = DeathProbe::create(&died);
    scene->addChild(node);
    int fired = 0;
    node->schedule(
        [&, node](float) {
            ++fired;
            // The scene's hold on the node ends here while its callback is still running. The next
            // line uses the captured variables, so node and callback must last until the call
            // returns.
            node->removeFromParent();
            diedInside = died;
        },
        "tick", 0.1f);
    // Time for five ticks; the removal must cancel the last four.
    runFrames(30);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(diedInside);
    EXPECT_TRUE(died);
}

}  // namespace
