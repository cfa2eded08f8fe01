/*
 * Makes the game's ad calls with the desktop ad host in place and compares the event-log lines
 * they leave, then checks that queries are answered from the host's options. A call goes through
 * the static ad functions to whichever host setAdHost was given last, and only the last test asks
 * the host directly.
 */
#include <gtest/gtest.h>

#include "engine/director/director.h"
#include "platform/ad_sponsor.h"
#include "platform/desktop_ad_host.h"
#include "platform/vantora.h"
#include "tests/platform/event_log_capture.h"

namespace {

class DesktopAdHostTest : public ::testing::Test {
protected:
    // The host is a local of the test and the director is shared by the process, so both are reset
    // before the next test.
    void TearDown() override {
        platform::setAdHost(nullptr);
        eng::Director::reset();
    }
};

TEST_F(DesktopAdHostTest, EveryCallIsOneAdLineWithTheHostMethodAndItsArguments) {
    eng::Director::instance().setFrameSize({1080, 1920});
    // With ExactFit the axes scale apart: 1080 / 768 = 1.40625 across and 1920 / 1024 = 1.875 up.
    // The 100 by 100 icon centred on 700, 810 becomes 140 wide and 187 high. Its top is 1920 - 810
    // * 1.875 - 93.75 = 307.5, cut to 307, and its left is 984.375 - 70.3125, cut to 914. The line
    // gives top, left, height and width.
    eng::Director::instance().setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
    platform::DesktopAdHost host({.iconAdLoaded = true, .bannerHeightPx = 90});
    platform::setAdHost(&host);
    EventLogCapture log;

    Vantora::showBannerAdsTop();
    Vantora::showRectangleBanner(1);
    Vantora::showIconAd(700, 810, 100, 100);
    // Hiding has no host method of its own: it shows the icon with no size at 1920, the frame's
    // bottom edge.
    Vantora::hideIconAd();
    Vantora::hideRectangleBanner();
    Vantora::hideBannerAds();
    Vantora::ShowOverlayAD();
    Vantora::showMoreApps();
    Vantora::showInterstitialAds();
    AdSponsor::showVideoSponsorAds();
    // The answers are ignored here, as only the log lines of the two queries matter.
    Vantora::isIconADLoaded();
    Vantora::getBannerHeight();

    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "0.000 ad bannerAdTop",
                             "0.000 ad showRectangleBanner 1",
                             "0.000 ad showIconAd 307 914 187 140",
                             "0.000 ad showIconAd 1920 0 0 0",
                             "0.000 ad rectangleBannerHide",
                             "0.000 ad hideBanner",
                             "0.000 ad ShowAlertAD",
                             "0.000 ad moreApps",
                             "0.000 ad interstitialAd",
                             "0.000 ad showVideoSponsorAdsMethod",
                             "0.000 ad isIconLoaded",
                             "0.000 ad bannerHeight",
                         }));
}

struct AnswerCase {
    platform::DesktopAdHost::Options options;
    bool iconLoaded;
    int bannerHeight;
};

TEST_F(DesktopAdHostTest, AnswersComeFromItsOptions) {
    const AnswerCase cases[] = {
        {{.iconAdLoaded = false, .bannerHeightPx = 0}, false, 0},
        {{.iconAdLoaded = true, .bannerHeightPx = 0}, true, 0},
        {{.iconAdLoaded = false, .bannerHeightPx = 100}, false, 100},
        {{.iconAdLoaded = true, .bannerHeightPx = 21}, true, 21},
    };
    for (const AnswerCase& c : cases) {
        platform::DesktopAdHost host(c.options);
        // Replaces the host of the round before, which has already been destroyed, before either
        // query runs.
        platform::setAdHost(&host);
        EXPECT_EQ(Vantora::isIconADLoaded(), c.iconLoaded);
        EXPECT_EQ(Vantora::getBannerHeight(), c.bannerHeight);
    }
}

TEST_F(DesktopAdHostTest, UnknownQueryIsMissingButStillLogged) {
    platform::DesktopAdHost host({});
    EventLogCapture log;
    // No answer comes back as nullopt, which stays distinct from an empty text.
    EXPECT_EQ(host.callString("com/sdk/vantora/Vantora", "rewardReady", "()Ljava/lang/String;"), std::nullopt);
    EXPECT_EQ(log.lines, std::vector<std::string>{"0.000 ad rewardReady"});
}

}  // namespace
