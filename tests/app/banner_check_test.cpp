/*
 * Checks how AppDelegate::GetBannerHeight squeezes a screen's height to make room for an ad banner
 * and restarts stopped background music. The fixture calls it on a bare node with a recording
 * audio service and a desktop ad host of a chosen banner height, then the tests read the node's
 * scale and anchor or the recorded music lines. Surface height, ad host and audio are global, so
 * they are set up before each check. The last suite runs the simulator instead and reads from its
 * log when the height was asked for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "app/shared_state.h"
#include "engine/core/node.h"
#include "engine/director/director.h"
#include "engine/services/audio.h"
#include "engine/services/recording_audio.h"
#include "platform/ad_host.h"
#include "platform/desktop_ad_host.h"
#include "tests/app/support/sim_harness.h"
#include "tests/support/case_names.h"

namespace {

class BannerCheck : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Audio::setImplementation(std::make_unique<eng::RecordingAudio>(
            [this](const std::string& kind, const std::string& words) {
                // Only music lines are kept, so other sounds cannot upset the exact comparisons.
                if (kind == "music") audioLines.push_back(kind + " " + words);
            }));
        // With 2000 px, a 100 px banner takes 100 / 2000 = 0.05 of the height and leaves a scale
        // of 0.95.
        Device_Resosultion_Height = 2000;
        node = eng::Node::create();
    }
    void TearDown() override {
        platform::setAdHost(nullptr);
        Device_Resosultion_Height = 0;
        node = nullptr;
        eng::Director::reset();
    }
    // One check, as the timer would make it. The host lives on the stack, so the global pointer is
    // taken back before it goes.
    void checkWithBanner(int px) {
        platform::DesktopAdHost host({.iconAdLoaded = false, .bannerHeightPx = px});
        platform::setAdHost(&host);
        AppDelegate::GetBannerHeight(node.get());
        platform::setAdHost(nullptr);
    }

    eng::Ptr<eng::Node> node;
    std::vector<std::string> audioLines;
};

}  // namespace

// A height of 0 must not count as the one squeeze, or a later banner would be ignored.
TEST_F(BannerCheck, WithoutABannerKeepsTheScaleAtOneAndKeepsTrying) {
    checkWithBanner(0);
    checkWithBanner(0);
    EXPECT_EQ(node->getScaleY(), 1.0f);
    EXPECT_EQ(node->getScaleX(), 1.0f);
    EXPECT_EQ(node->getAnchorPoint(), (eng::Vec2{0.5f, 0.0f}));
    // A banner that shows up later is still taken into account.
    checkWithBanner(100);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.95f);
}

TEST_F(BannerCheck, SqueezesOnceFromTheBottomCentreAndThenStays) {
    checkWithBanner(100);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.95f);
    EXPECT_EQ(node->getAnchorPoint(), (eng::Vec2{0.5f, 0.0f}));
    checkWithBanner(100);
    // Measured afresh, 400 px would give 1 - 400 / 2000 = 0.8; the scale must stay at the first
    // result.
    checkWithBanner(400);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.95f);
    EXPECT_EQ(node->getScaleX(), 1.0f);
}

TEST_F(BannerCheck, LeavesANodeWithoutAKnownSurfaceHeightAlone) {
    // Undoes the height from SetUp: without it there is nothing to measure the banner against.
    Device_Resosultion_Height = 0;
    checkWithBanner(100);
    EXPECT_EQ(node->getScaleY(), 1.0f);
}

TEST_F(BannerCheck, RestartsStoppedMusicButNotMusicSilencedByVolume) {
    checkWithBanner(0);
    ASSERT_EQ(audioLines, (std::vector<std::string>{"music play Indian_Bg_Music.mp3 loop"}));
    // Volume 0 leaves the music playing, so the next check must not start it again.
    eng::Audio::instance().setBackgroundMusicVolume(0);
    audioLines.clear();
    checkWithBanner(0);
    EXPECT_TRUE(audioLines.empty());
    eng::Audio::instance().stopBackgroundMusic();
    // Drops whatever the stop itself recorded, leaving only what the check does.
    audioLines.clear();
    checkWithBanner(0);
    EXPECT_EQ(audioLines, (std::vector<std::string>{"music play Indian_Bg_Music.mp3 loop"}));
}

// End to end on the first loading screen: the check runs at once and then every second; once a banner
// has squeezed the screen, later checks leave it as it is and no longer ask for the height.
struct ScheduleCase {
    const char* banner;
    std::vector<double> askedAt;  // game times of the host's bannerHeight queries
};

void PrintTo(const ScheduleCase& c, std::ostream* os) { *os << "banner " << c.banner; }

class BannerCheckSchedule : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(BannerCheckSchedule, AsksAtOnceThenEverySecondUntilItHasSqueezed) {
    // Ends halfway between the checks at 3 and 4 seconds, so neither falls on the edge of the run.
    const SimResult r = runSim("wait 3.5\n", {"--banner", GetParam().banner});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_TRUE(r.find("scene Loding_Screen_zeltrix"));
    std::vector<double> asked;
    for (const LogLine& line : r.lines)
        if (line.text() == "ad bannerHeight") asked.push_back(line.time);
    // Comparing whole lists catches an extra query as well as a missing one.
    EXPECT_EQ(asked, GetParam().askedAt);
}

// Without a banner nothing is squeezed and all four checks ask; with 100 px the first one squeezes
// and is the last to ask.
INSTANTIATE_TEST_SUITE_P(Banners, BannerCheckSchedule,
                         ::testing::Values(ScheduleCase{"0", {0.0, 1.0, 2.0, 3.0}}, ScheduleCase{"100", {0.0}}),
                         caseNames::Printed());
