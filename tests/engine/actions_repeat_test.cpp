// Repeats: exact cycle lengths over long runs, the largest count, and zero-length parts.
#include <vector>

#include "tests/engine/actions_fixture.h"

using namespace eng;

namespace {

int currentFrame() { return static_cast<int>(Director::instance().getFrameCount()) + 1; }

TEST_F(ActionsTest, RepeatForeverOfASequenceKeepsCycling) {
    int cycles = 0;
    node->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(0.25, {10, 0}), CallFunc::create([&] { ++cycles; })})));
    frames(600);
    EXPECT_EQ(cycles, 40);
    EXPECT_NEAR(node->getPositionX(), 400, 1e-2);
    frames(6);  // the next cycle starts from where the last one ended
    EXPECT_EQ(cycles, 40);
    EXPECT_NEAR(node->getPositionX(), 404, 1e-2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

TEST_F(ActionsTest, RepeatForeverKeepsAnExactCycleLengthOverManyCycles) {
    // The pulse of a hinted thumbnail: 0.6 s, so a cycle ends every 36th frame and never drifts.
    std::vector<int> ends;
    node->runAction(RepeatForever::create(Sequence::create(
        {ScaleTo::create(0.3, 0.95f), ScaleTo::create(0.3, 1), CallFunc::create([&] { ends.push_back(currentFrame()); })})));
    frames(36 * 200);
    ASSERT_EQ(ends.size(), 200u);
    for (size_t i = 0; i < ends.size(); ++i) ASSERT_EQ(ends[i], 36 * static_cast<int>(i + 1)) << "cycle " << i;
    frames(18);
    EXPECT_NEAR(node->getScale(), 0.95f, 1e-4);
}

TEST_F(ActionsTest, RepeatForeverOfAZeroLengthActionRunsOnceAFrame) {
    int calls = 0;
    node->runAction(RepeatForever::create(Sequence::create({CallFunc::create([&] { ++calls; })})));
    frames(10);
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

TEST_F(ActionsTest, LargestRepeatCountRunsPracticallyForever) {
    constexpr unsigned int kTimes = 4294967295u;
    int cycles = 0;
    auto* repeat = Repeat::create(Sequence::create({ScaleTo::create(0.3, 0.95f), ScaleTo::create(0.3, 1),
                                                    CallFunc::create([&] { ++cycles; })}),
                                  kTimes);
    EXPECT_DOUBLE_EQ(repeat->getDuration(), 0.6 * 4294967295.0);
    node->runAction(repeat);
    frames(36 * 1000);  // ten minutes
    EXPECT_EQ(cycles, 1000);
    EXPECT_EQ(repeat->getCompleted(), 1000u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

TEST_F(ActionsTest, RepeatOfAZeroLengthActionRepeatsWithinOneFrame) {
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 3));
    frames(1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionsTest, HugeRepeatOfAZeroLengthActionDoesNotHangAFrame) {
    int calls = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 4294967295u));
    frames(1);
    const int first = calls;
    EXPECT_GT(first, 0);
    frames(1);
    EXPECT_GT(calls, first);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

TEST_F(ActionsTest, HintHandLoopRestartsFromItsStartEachCycle) {
    // [place at start, show, move, wait, hide] again and again: every cycle begins at the start.
    std::vector<Vec2> cycleStarts;
    node->setVisible(false);
    node->runAction(Repeat::create(
        Sequence::create({MoveTo::create(0, {10, 10}), Show::create(),
                          CallFunc::create([&] { cycleStarts.push_back(node->getPosition()); }),
                          MoveTo::create(1.1, {400, 600}), DelayTime::create(0.2), Hide::create()}),
        4294967295u));
    frames(78 * 3);  // 1.3 s a cycle
    ASSERT_EQ(cycleStarts.size(), 4u);  // the fourth began in the frame the third ended
    for (Vec2 p : cycleStarts) EXPECT_EQ(p, Vec2(10, 10));
    EXPECT_TRUE(node->isVisible());
    frames(66);
    EXPECT_EQ(node->getPosition(), Vec2(400, 600));
}

}  // namespace
