// The level screen's pick and the between-stage loading screen, with a stand-in on every stage route.
#include <gtest/gtest.h>

#include <string>

#include "tests/screens/support/screen_scripts.h"

using namespace screenScripts;

namespace {

constexpr const char* kDone = "tap 680 90\n";

// The scene line reads "scene TestStage" whichever stage opens, so only this log line tells which
// number was routed to.
std::string stageLine(int stage) { return "log test-stage " + std::to_string(stage); }

}  // namespace

// The parameter is the stage number. The instantiated suite runs as Stages/LevelScreenPick, which
// keeps it apart from the plain LevelScreenPick tests below.
class LevelScreenPick : public ::testing::TestWithParam<int> {};

TEST_P(LevelScreenPick, OpensTheCentredStageAfterTheInterstitial) {
    const int stage = GetParam();
    const SimResult r = runSim(toStage(stage));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto level = r.find("scene LevelScreen");
    ASSERT_TRUE(level);
    size_t taps = 0;
    size_t pick = 0;
    // Starts at the level screen, so earlier taps are not counted. Both halves of the comma
    // expression hang on the if, which leaves pick at the last tap sound; the searches and the
    // timing below start from there.
    for (size_t i = *level; i < r.lines.size(); ++i)
        if (r.lines[i].text().starts_with("sfx play tap.mp3")) ++taps, pick = i;
    // Stage 3, for example, takes two arrow taps and one pick, so three sounds.
    ASSERT_EQ(taps, size_t(stage));  // the arrows', then the pick's
    const auto ad = r.find("ad interstitialAd", pick);
    const auto opened = r.find(stageLine(stage), pick);
    ASSERT_TRUE(ad && opened);
    EXPECT_LT(*ad, *opened);
    EXPECT_NEAR(r.lines[*ad].time - r.lines[pick].time, 0.61, 0.02);
    // Only the spa starts from a fresh look.
    const bool reset = r.find("store set Earring 11", pick).value_or(r.lines.size()) < *opened;
    // A missing store line became r.lines.size() above, which is past every index, so it compares
    // as not reset.
    EXPECT_EQ(reset, stage == 1);
    EXPECT_EQ(r.texts("scene").back(), "scene TestStage");
}

INSTANTIATE_TEST_SUITE_P(Stages, LevelScreenPick, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& p) { return "stage" + std::to_string(p.param); });

// The arrow comes 0.2 s into the roughly 0.6 s between pick and opening, and the last wait runs
// past that opening, so a late switch to stage 2 would show.
TEST(LevelScreenPick, AnArrowTappedWhileTheStageOpensChangesNothing) {
    const SimResult r = runSim(toLevelScreen() + kCentredPicture + "wait 0.2\n" + kNextArrow + "wait 0.7\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(r.find(stageLine(1)));
    EXPECT_FALSE(r.find(stageLine(2)));
}

TEST(LevelScreenPick, ComingBackCentresTheStageLastEntered) {
    // Stage 3, then out through the pop-up: the level screen opens on 3, so one next reaches 4.
    const SimResult r = runSim(toStage(3) + "key back\nwait 0.2\n" + kYes + "wait 1.7\n" + kNextArrow +
                               kArrowSettles + kNextArrow + kArrowSettles + kCentredPicture + "wait 0.7\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // The level screen must follow stage 3's line, so the visit on the way in cannot pass for the
    // return.
    EXPECT_TRUE(r.inOrder({stageLine(3), "scene LevelScreen", stageLine(4)}));
}

TEST(StageLoading, FillsForFiveSecondsThenOpensTheNextStage) {
    const SimResult r = runSim(toStage(1) + kDone + "wait 6.5\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto loading = r.find("scene loading_screen_complete");
    ASSERT_TRUE(loading);
    EXPECT_TRUE(r.inOrder({stageLine(1), "analytics screen LoadingScreenComplete",
                           "analytics event LoadingScreenComplete", "ad hideBanner", "ad showIconAd 1024 0 0 0",
                           "scene loading_screen_complete", "ad bannerAdTop", stageLine(2), "scene TestStage"}));
    const auto banner = r.find("ad bannerAdTop", *loading);
    const auto next = r.find("scene TestStage", *loading);
    ASSERT_TRUE(banner && next);
    // 0.7 s of waiting, 50 ticks of 0.1 s to fill the bar, and the 51st changes the scene.
    EXPECT_NEAR(r.lines[*banner].time - r.lines[*loading].time, 5.8, 0.03);
    // The tolerance is far below the 0.1 s tick, so the banner and the next stage must come on the
    // same tick.
    EXPECT_NEAR(r.lines[*next].time - r.lines[*banner].time, 0.0, 0.02);
}

TEST(StageLoading, ANumberThatNamesNoStageKeepsTheFullBar) {
    // Finishing the fourth stand-in stage counts on to 5, which is no stage.
    const SimResult r = runSim(toStage(4) + kDone + "wait 7\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto loading = r.find("scene loading_screen_complete");
    ASSERT_TRUE(loading);
    EXPECT_TRUE(r.find("ad bannerAdTop", *loading));
    // The fill stops with the full bar: the banner is asked for once, not on every later tick.
    size_t banners = 0;
    // Each comparison adds 0 or 1. The 7 s wait runs past the 5.8 s fill, leaving time for a
    // repeated request to be counted.
    for (size_t i = *loading; i < r.lines.size(); ++i) banners += r.lines[i].text() == "ad bannerAdTop";
    EXPECT_EQ(banners, 1u);
    EXPECT_EQ(r.texts("scene").back(), "scene loading_screen_complete");
}

TEST(StageLoading, BackKeyDoesNothing) {
    const SimResult r = runSim(toStage(1) + kDone + "wait 1\nkey back\nwait 0.2\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto loading = r.find("scene loading_screen_complete");
    ASSERT_TRUE(loading);
    // Searching from the loading scene leaves out the sounds made on the way there; after it, not
    // even a tap sound may follow the key.
    EXPECT_FALSE(r.findPrefix("sfx", *loading));
    EXPECT_EQ(r.texts("scene").back(), "scene loading_screen_complete");
}

struct IconAdCase {
    const char* name;
    std::vector<std::string> flags;
    bool shown;
};

// GoogleTest picks this up by overload, so a failing case prints its name instead of raw bytes.
void PrintTo(const IconAdCase& c, std::ostream* os) { *os << c.name; }

class StageLoadingIconAd : public ::testing::TestWithParam<IconAdCase> {};

TEST_P(StageLoadingIconAd, ShowsOnlyWhenLoadedAndTheBannerIsTallerThan20Px) {
    const SimResult r = runSim(toStage(1) + kDone + "wait 0.2\n", GetParam().flags);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto built = r.find("analytics screen LoadingScreenComplete");
    const auto scene = r.find("scene loading_screen_complete");
    ASSERT_TRUE(built && scene);
    const auto shown = r.find("ad showIconAd 887 633 100 100", *built);
    const auto hidden = r.find("ad showIconAd 1024 0 0 0", *built);
    // A call that was not logged falls back to the line count and fails the comparison. Together
    // the two checks demand one placement before the scene opens and forbid the other.
    EXPECT_EQ(shown.value_or(r.lines.size()) < *scene, GetParam().shown);
    EXPECT_EQ(hidden.value_or(r.lines.size()) < *scene, !GetParam().shown);
}

// 21 and 20 sit on either side of the strict limit. NotLoaded has a tall banner, so only the
// missing ad can keep the icon hidden. The names become test names, so they hold letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageLoadingIconAd,
    ::testing::Values(IconAdCase{"LoadedWithTallBanner", {"--icon-ad", "--banner", "21"}, true},
                      IconAdCase{"LoadedWithBannerOf20", {"--icon-ad", "--banner", "20"}, false},
                      IconAdCase{"LoadedWithoutBanner", {"--icon-ad"}, false},
                      IconAdCase{"NotLoaded", {"--banner", "50"}, false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(StageLoading, ChannelAndMoreButtons) {
    const SimResult r = runSim(toStage(1) + kDone + "wait 0.2\ntap 96 820\nwait 0.2\ntap 74 75\nwait 0.3\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto click = r.find("analytics event LoadingScreenCompleteYoutubeClick");
    ASSERT_TRUE(click);
    // Fixed offsets from the click demand adjacent lines: a new log line in between fails the test
    // even if the order still holds.
    EXPECT_TRUE(r.lines[*click + 1].text().starts_with("sfx play chat.mp3"));
    EXPECT_EQ(r.lines[*click + 2].text(), "ad showVideoSponsorAdsMethod");
    const auto more = r.find("ad moreApps", *click);
    ASSERT_TRUE(more);
    EXPECT_EQ(r.lines[*more + 1].text(), "sfx stop-all");
    // The tap sound must come after stop-all, which would otherwise cut it off.
    EXPECT_TRUE(r.lines[*more + 2].text().starts_with("sfx play button_tap.mp3"));
}
