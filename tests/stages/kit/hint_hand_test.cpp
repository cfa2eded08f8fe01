// The hint hand's placing, travelling and stopping, and the idle counter that brings it back.
#include "stages/kit/hint_hand.h"

#include <gtest/gtest.h>

#include "engine/core/sprite.h"
#include "tests/stages/kit/kit_fixture.h"

using stageKit::HintHand;
using stageKit::IdleCounter;

// Runs the hand on KitStage's live layer, where presses and travels advance only as wait() runs
// frames, so each check reads a known moment of the motion. The IdleCounter tests need no stage:
// they call tick() themselves and count calls until one returns true.
class Hand : public KitStage {};

TEST_F(Hand, PressingShowsItWhereItIsPutAndStoppingHidesItUprightAtScaleOne) {
    HintHand hand;
    hand.build(stage_, 20);
    ASSERT_FALSE(hand.sprite()->isVisible());
    hand.pressAt({504.3f, 423.53f});
    wait(0.3f);
    EXPECT_TRUE(hand.sprite()->isVisible());
    EXPECT_EQ(hand.sprite()->getPosition(), (eng::Vec2{504.3f, 423.53f}));
    EXPECT_NEAR(hand.sprite()->getScaleY(), 0.9f, 0.02f);
    EXPECT_TRUE(hand.isBusy());
    hand.swing({{40, 1.2}});
    wait(0.6f);
    // No frame runs after this call, so stop() itself has to undo the unfinished swing and the
    // press scale.
    hand.stop();
    EXPECT_FALSE(hand.isBusy());
    EXPECT_FALSE(hand.sprite()->isVisible());
    EXPECT_EQ(hand.sprite()->getRotation(), 0);
    EXPECT_EQ(hand.sprite()->getScaleY(), 1);
}

TEST_F(Hand, ATravelMovesAlongItsLegsThenRestsHiddenAndStartsAgain) {
    HintHand hand;
    hand.build(stage_, 20);
    // One round is 1.0 s of travel plus 0.5 s of rest. The checks fall at 0.5 s (halfway, x 150),
    // 1.25 s (resting, x 200) and 1.75 s, which is 0.25 s into the second round, so x 125. A frame
    // moves the hand about 1.7 units, within the tolerance of 2.
    hand.travel({100, 100}, {{{200, 100}, 1.0}}, 0.5);
    wait(0.5f);
    EXPECT_TRUE(hand.sprite()->isVisible());
    EXPECT_NEAR(hand.sprite()->getPositionX(), 150, 2);
    wait(0.75f);  // resting at the end
    EXPECT_NEAR(hand.sprite()->getPositionX(), 200, 1e-3);
    wait(0.5f);  // hidden, then back at the start
    EXPECT_NEAR(hand.sprite()->getPositionX(), 125, 2);
}

TEST_F(Hand, AShrunkHandRestsAtScaleZero) {
    HintHand hand;
    hand.build(stage_, 30, /*hidden=*/false);
    EXPECT_TRUE(hand.sprite()->isVisible());
    EXPECT_EQ(hand.sprite()->getScaleX(), 0);
    hand.pressAt({705, 655});
    wait(0.6f);
    EXPECT_GT(hand.sprite()->getScaleX(), 0.9f);
    hand.shrink();
    EXPECT_EQ(hand.sprite()->getScaleX(), 0);
    EXPECT_FALSE(hand.isBusy());
}

TEST(IdleCounter, ShowsTheHandOnTheSixthTickAndOnlyThen) {
    IdleCounter idle;
    int shownAt = 0, shows = 0;
    for (int tick = 1; tick <= 20; ++tick)
        if (idle.tick()) shownAt = tick, ++shows;
    EXPECT_EQ(shownAt, 6);
    EXPECT_EQ(shows, 1);
}

TEST(IdleCounter, AHeldBackHandWaitsThirtySixTicksThatATouchDoesNotShorten) {
    IdleCounter idle(3);
    idle.holdBack();
    int ticks = 0;
    do {
        ++ticks;
        // Resetting a negative count to 0 here would cut the wait short and end the loop before
        // 36.
        if (ticks == 10) idle.touched();  // still below 0: no effect
    } while (!idle.tick() && ticks < 100);
    EXPECT_EQ(ticks, 36);
    // Above 0 a touch starts the wait again.
    idle.touched();
    EXPECT_EQ(idle.value(), 0);
    // The count was just reset, so the true from the next tick can only come from this call.
    idle.comeBackSoon();
    EXPECT_TRUE(idle.tick());
}
