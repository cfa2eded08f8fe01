/*
 * Checks a clock that derives its time by dividing a frame count by 60, and the reverse step from
 * a duration to whole frames, where unusable durations give zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/services/fixed_clock.h"

using namespace eng;

TEST(FixedClockTest, FrameTimeComesFromTheCountNotASum) {
    FixedClock clock;
    for (int i = 0; i < 216000; ++i) clock.advance();  // one hour, frame by frame
    EXPECT_EQ(clock.frame(), 216000u);
    EXPECT_EQ(clock.seconds(), 3600.0);  // a running sum of 1/60 would be off by now
    clock.advance(30);
    EXPECT_EQ(clock.seconds(), 3600.5);
    EXPECT_EQ(FixedClock::timeOfFrame(25), 25.0 / 60.0);
    clock.reset();
    EXPECT_EQ(clock.seconds(), 0.0);
}

TEST(FixedClockTest, SecondsBecomeTheNearestWholeFrames) {
    // 0.41 s is 24.6 frames and becomes 25, while 0.004 s is 0.24 and becomes 0. Infinity gives 0,
    // but a finite 1e300 stops at kMaxFrames.
    const struct {
        double seconds;
        uint64_t frames;
    } cases[] = {{0.41, 25}, {0.05, 3}, {1.0, 60}, {1.0 / 60, 1}, {0.2, 12}, {0.004, 0},
                 {0.0, 0},   {-1.0, 0}, {NAN, 0},  {INFINITY, 0}, {1e300, FixedClock::kMaxFrames}};
    for (const auto& c : cases) EXPECT_EQ(FixedClock::framesIn(c.seconds), c.frames) << c.seconds;
}
