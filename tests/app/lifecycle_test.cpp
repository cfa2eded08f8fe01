#include <gtest/gtest.h>

#include "tests/app/support/sim_harness.h"
#include "tests/support/case_names.h"

TEST(Lifecycle, BackgroundPausesAudioAndTheClockAndForegroundResumes) {
    const SimResult r = runSim("wait 1\nbackground\nwait 2\nforeground\nwait 0.5\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_TRUE(r.inOrder({"app background", "music pause", "sfx pause-all", "app foreground", "music resume",
                           "sfx resume-all"}));
    const auto bg = r.find("app background");
    const auto fg = r.find("app foreground");
    // No frame runs while in the background.
    EXPECT_DOUBLE_EQ(r.lines[*bg].time, 1.0);
    // The script waits 2 seconds between the two events, yet both carry the time 1.0.
    EXPECT_DOUBLE_EQ(r.lines[*fg].time, 1.0);
    EXPECT_FALSE(r.find("app end"));
}

TEST(Lifecycle, MutedMusicStaysSilentAfterReturningFromTheBackground) {
    const SimResult r = runSim(scriptToTitle() + "tap 124.93 228.97\nwait 0.5\nbackground\nforeground\nwait 1\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto muted = r.find("music volume 0");
    ASSERT_TRUE(muted);
    // The search starts at the mute and the next one at the return, so the volume of 0.2 set at
    // launch is not taken for a restored one.
    const auto fg = r.find("app foreground", *muted);
    ASSERT_TRUE(fg);
    EXPECT_FALSE(r.find("music volume 0.2", *fg));
    // Music silenced by volume still counts as playing, so the banner check does not restart it.
    EXPECT_EQ(r.count("music play Indian_Bg_Music.mp3 loop"), 1u);
}

class FirstLoadingScreenKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(FirstLoadingScreenKeys, AnyKeyEndsTheGameAtOnce) {
    const SimResult r = runSim(std::string("wait 3\n") + GetParam() + "\nwait 5\ntap 367 118.2\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_FALSE(r.lines.empty());
    // The wait and the tap that follow the key leave no trace, as the end is the last event
    // logged.
    EXPECT_EQ(r.lines.back().text(), "app end");
    // The tolerance is one and a half frames at 60 frames a second.
    EXPECT_NEAR(r.lines.back().time, 3.0, 1.5 / 60);
    EXPECT_FALSE(r.find("scene MainScreen"));
}

INSTANTIATE_TEST_SUITE_P(Keys, FirstLoadingScreenKeys, ::testing::Values("key back", "key menu", "key a"),
                         caseNames::Printed());
