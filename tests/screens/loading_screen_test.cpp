#include <gtest/gtest.h>

#include "tests/app/support/sim_harness.h"

namespace {
constexpr const char* kPlay = "367 118.2";
constexpr const char* kMore = "641.62 118.6";
}  // namespace

// The bar starts 2.5 s after launch and ticks every 0.1 s: 50 ticks to 100, and the tick after
// brings the buttons in (7.6 s). Until then they lie off screen and taps at their places do nothing.
struct TapCase {
    double at;         // seconds after launch
    bool reachesPlay;  // the play button has arrived under the finger
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << "tap at " << c.at << " s"; }

class LoadingPlayTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(LoadingPlayTap, OnlyAnArrivedPlayButtonLeadsToTheTitle) {
    const SimResult r = runSim("wait " + std::to_string(GetParam().at) + "\ntap " + kPlay + "\nwait 0.5\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    if (GetParam().reachesPlay) {
        ASSERT_TRUE(r.inOrder({"ad ShowAlertAD", "sfx play button_sound.mp3 id=1", "scene MainScreen"}))
            << ::testing::PrintToString(r.texts("sfx"));
    } else {
        EXPECT_FALSE(r.find("scene MainScreen"));
        EXPECT_FALSE(r.find("ad ShowAlertAD"));
        EXPECT_FALSE(r.findPrefix("sfx play button_sound.mp3"));
    }
}

INSTANTIATE_TEST_SUITE_P(Times, LoadingPlayTap,
                         ::testing::Values(TapCase{1.0, false}, TapCase{5.0, false}, TapCase{7.55, false},
                                           TapCase{8.7, true}, TapCase{12.0, true}));

TEST(LoadingScreen, MoreGamesButtonAsksForMoreAppsOnceItArrived) {
    const SimResult before = runSim(std::string("wait 6\ntap ") + kMore + "\n");
    EXPECT_FALSE(before.find("ad moreApps"));
    const SimResult after = runSim(std::string("wait 8.8\ntap ") + kMore + "\nwait 0.2\n");
    ASSERT_EQ(after.exitCode, 0) << after.errors;
    EXPECT_TRUE(after.inOrder({"sfx play button_sound.mp3 id=1", "ad moreApps"}));
    EXPECT_FALSE(after.find("scene MainScreen"));
}

TEST(LoadingScreen, RunsTheBannerCheckAndHidesTheRectangleBannerWhenBuilt) {
    const SimResult r = runSim("wait 0.1\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(r.find("ad rectangleBannerHide"));
    // The first loading screen sends nothing to analytics.
    EXPECT_TRUE(r.texts("analytics").empty()) << ::testing::PrintToString(r.texts("analytics"));
}
