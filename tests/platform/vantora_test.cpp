/*
 * Checks which host method each ad action or query turns into, with its signature and arguments,
 * and how the host's text answers are read back. The fixture installs a RecordingAdHost before
 * each test; the ad functions then run and the test compares the host's call list with the
 * expected strings. The icon tests also set the surface size first, because the rectangle the host
 * gets is in device pixels measured from the top, while the caller gives design units measured
 * from the bottom.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/director/director.h"
#include "platform/ad_sponsor.h"
#include "platform/vantora.h"
#include "tests/platform/recording_ad_host.h"

namespace {

class VantoraTest : public ::testing::Test {
protected:
    void SetUp() override { platform::setAdHost(&host); }
    void TearDown() override {
        // The host is a member of the fixture and dies with it, so the global pointer is withdrawn
        // first; the director is reset so that no test inherits a surface size.
        platform::setAdHost(nullptr);
        eng::Director::reset();
    }

    static void useSurface(float width, float height) {
        eng::Director::instance().setFrameSize({width, height});
        // ExactFit scales each axis on its own, so a 1080 x 1920 surface stretches the 768 x 1024
        // design by different factors across and down.
        eng::Director::instance().setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
    }

    RecordingAdHost host;
};

// One action and the single recorded line it must produce; `name` only labels a failure.
struct ActionCase {
    const char* name;
    std::function<void()> call;
    const char* expected;
};

TEST_F(VantoraTest, EachActionCallsOneHostMethodWithItsSignature) {
    // Surface and design have the same size here, so the scale is 1 and the icon numbers show the
    // conversion alone: centre (100, 200) and size 50 x 20 give top 1024 - 200 - 10 = 814 and left
    // 100 - 25 = 75.
    useSurface(768, 1024);
    const ActionCase cases[] = {
        {"ShowOverlayAD", Vantora::ShowOverlayAD, "com/sdk/vantora/Vantora ShowAlertAD ()V"},
        {"showMoreApps", Vantora::showMoreApps, "com/sdk/vantora/Vantora moreApps ()V"},
        {"showBannerAdsTop", Vantora::showBannerAdsTop, "com/sdk/vantora/Vantora bannerAdTop ()V"},
        {"hideBannerAds", Vantora::hideBannerAds, "com/sdk/vantora/Vantora hideBanner ()V"},
        {"showInterstitialAds", Vantora::showInterstitialAds, "com/sdk/vantora/Vantora interstitialAd ()V"},
        {"showRectangleBanner", [] { Vantora::showRectangleBanner(1); },
         "com/sdk/vantora/Vantora showRectangleBanner (I)V 1"},
        {"hideRectangleBanner", Vantora::hideRectangleBanner, "com/sdk/vantora/Vantora rectangleBannerHide ()V"},
        {"showIconAd", [] { Vantora::showIconAd(100, 200, 50, 20); },
         "com/sdk/vantora/Vantora showIconAd (IIII)V 814 75 20 50"},
        {"hideIconAd", Vantora::hideIconAd, "com/sdk/vantora/Vantora showIconAd (IIII)V 1024 0 0 0"},
        {"showVideoSponsorAds", AdSponsor::showVideoSponsorAds,
         "com/sdk/vantora/HostActivity showVideoSponsorAdsMethod ()V"},
    };
    for (const ActionCase& c : cases) {
        host.calls.clear();
        c.call();
        // Comparing the whole list also catches an action that calls the host twice or not at all.
        EXPECT_EQ(host.calls, std::vector<std::string>{c.expected}) << c.name;
    }
}

TEST_F(VantoraTest, QueriesAskTheirMethodsAndReadTheAnswers) {
    // The table is looked up by method name alone; class and signature are checked through the
    // recorded calls below.
    host.answers = {{"isIconLoaded", "YES"}, {"bannerHeight", "120"}};
    EXPECT_TRUE(Vantora::isIconADLoaded());
    EXPECT_EQ(Vantora::getBannerHeight(), 120);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"com/sdk/vantora/Vantora isIconLoaded ()Ljava/lang/String;",
                                                    "com/sdk/vantora/Vantora bannerHeight ()Ljava/lang/String;"}));

    // A height that is not a number has to read as 0.
    host.answers = {{"isIconLoaded", "NO"}, {"bannerHeight", "none"}};
    EXPECT_FALSE(Vantora::isIconADLoaded());
    EXPECT_EQ(Vantora::getBannerHeight(), 0);
}

TEST_F(VantoraTest, MissingMethodsAndMissingHostAnswerFalseAndZero) {
    // With an empty table callString() still records the call but returns nullopt.
    host.answers = {};  // the host lacks both queries
    EXPECT_FALSE(Vantora::isIconADLoaded());
    EXPECT_EQ(Vantora::getBannerHeight(), 0);

    // The table now holds good answers, so false and 0 below can only come from the host being
    // gone.
    host.answers = {{"isIconLoaded", "YES"}, {"bannerHeight", "50"}};
    host.calls.clear();
    platform::setAdHost(nullptr);
    EXPECT_FALSE(Vantora::isIconADLoaded());
    EXPECT_EQ(Vantora::getBannerHeight(), 0);
    Vantora::showBannerAdsTop();
    AdSponsor::showVideoSponsorAds();
    // The recording host still exists, so an empty list proves that neither the queries nor the
    // actions reached it after it was withdrawn.
    EXPECT_TRUE(host.calls.empty());
}

struct IconCase {
    float surfaceW, surfaceH;
    float x, y, w, h;
    const char* expected;  // top left height width, as the host gets them
};

// For the first case, left is (700 - 50) * 1.40625 = 914.06 and top is (1024 - 810 - 50) * 1.875 =
// 307.5, sent as 914 and 307. Fractions are cut toward zero, also below it: in the fourth case
// -28195.3 becomes -28195, not -28196.
TEST_F(VantoraTest, IconAdRectangleBecomesTruncatedDevicePixelsTopLeftHeightWidth) {
    const IconCase cases[] = {
        // 1080 / 768 = 1.40625 across, 1920 / 1024 = 1.875 down.
        {1080, 1920, 700, 810, 100, 100, "307 914 187 140"},
        {1080, 1920, 90, 810, 100, 100, "307 56 187 140"},
        {1080, 1920, 683, 87, 100, 100, "1663 890 187 140"},
        {1080, 1920, -20000, -20000, 100, 100, "39326 -28195 187 140"},
        {1080, 1920, 0, 0, 0, 0, "1920 0 0 0"},
        // 2 on both axes.
        {1536, 2048, 700, 810, 100, 100, "328 1300 200 200"},
        {1536, 2048, 683, 87, 100, 100, "1774 1266 200 200"},
        {1536, 2048, 0, 0, 0, 0, "2048 0 0 0"},
    };
    for (const IconCase& c : cases) {
        useSurface(c.surfaceW, c.surfaceH);
        host.calls.clear();
        Vantora::showIconAd(c.x, c.y, c.w, c.h);
        EXPECT_EQ(host.calls, std::vector<std::string>{std::string("com/sdk/vantora/Vantora showIconAd (IIII)V ") +
                                                       c.expected})
            << c.surfaceW << "x" << c.surfaceH << " at (" << c.x << ", " << c.y << ")";
    }
}

TEST_F(VantoraTest, HideIconAdSendsAnEmptyRectangleAtTheSceneOrigin) {
    for (const float height : {1920.0f, 2048.0f}) {
        useSurface(height == 1920 ? 1080 : 1536, height);
        host.calls.clear();
        Vantora::hideIconAd();
        // A rectangle of no size at y 0 lies a full surface height below the top, so top equals
        // that height and the rest is 0.
        EXPECT_EQ(host.calls, std::vector<std::string>{"com/sdk/vantora/Vantora showIconAd (IIII)V " +
                                                       std::to_string(static_cast<int>(height)) + " 0 0 0"});
    }
}

TEST_F(VantoraTest, IconAdFarOutsideAnyIntegerIsClampedNotUndefined) {
    useSurface(1080, 1920);
    // Converting a float beyond the range of int is undefined in C++, so the value must be clamped
    // before the cast. The huge y is subtracted from the height, which is why top ends at the
    // lowest int as well; height and width stay ordinary.
    Vantora::showIconAd(-1e30f, 1e30f, 100, 100);
    EXPECT_EQ(host.calls, std::vector<std::string>{"com/sdk/vantora/Vantora showIconAd (IIII)V -2147483648 "
                                                   "-2147483648 187 140"});
}

}  // namespace
