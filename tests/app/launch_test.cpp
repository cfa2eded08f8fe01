#include <gtest/gtest.h>

#include "tests/app/support/sim_harness.h"
#include "tests/support/case_names.h"

TEST(Launch, RunsItsStepsInOrderThenTheFirstLoadingScreen) {
    const SimResult r = runSim("wait 0.1\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(r.lines.front().time, 0.0);

    const auto launch = r.find("app launch");
    const auto ratio = r.findPrefix("store set AdScaleRatio 1");
    const auto music = r.find("music play Indian_Bg_Music.mp3 loop");
    const auto volume = r.find("music volume 0.2");
    const auto scene = r.find("scene Loding_Screen_zeltrix");
    ASSERT_TRUE(launch && ratio && music && volume && scene);
    EXPECT_LT(*launch, *ratio);
    // The ratio is flushed at once, before the music starts.
    const auto flush = r.find("store flush", *ratio);
    ASSERT_TRUE(flush);
    EXPECT_EQ(*flush, *ratio + 1);
    EXPECT_LT(*flush, *music);
    EXPECT_EQ(*volume, *music + 1);
    EXPECT_LT(*volume, *scene);
    // The first screen is built (rectangle banner hidden) before it starts running, still at launch time.
    const auto hideRect = r.find("ad rectangleBannerHide");
    ASSERT_TRUE(hideRect);
    EXPECT_LT(*volume, *hideRect);
    EXPECT_LT(*hideRect, *scene);
    EXPECT_EQ(r.lines[*scene].time, 0.0);
    EXPECT_EQ(r.count("scene Loding_Screen_zeltrix"), 1u);
}

TEST(Launch, SameSeedAndScriptGiveTheSameLog) {
    const std::string script = scriptToTitle() + "wait 3\n";
    const SimResult a = runSim(script, {"--seed", "7"});
    const SimResult b = runSim(script, {"--seed", "7"});
    ASSERT_EQ(a.exitCode, 0) << a.errors;
    ASSERT_EQ(a.lines.size(), b.lines.size());
    for (size_t i = 0; i < a.lines.size(); ++i) {
        EXPECT_EQ(a.lines[i].time, b.lines[i].time);
        EXPECT_EQ(a.lines[i].text(), b.lines[i].text());
    }
}

// The icon ad's rectangle reaches the host in window pixels; it shows which design size the window
// got: 768 x 1024 on a portrait window, 1024 x 768 on a landscape one, 1024 x 1024 on a square one.
struct WindowCase {
    const char* size;
    const char* iconCall;  // top, left, height, width of the 100 x 100 icon around (700, 810)
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.size; }

class LaunchDesignSize : public ::testing::TestWithParam<WindowCase> {};

TEST_P(LaunchDesignSize, FollowsTheWindowShape) {
    const SimResult r = runSim(scriptToTitle(), {"--size", GetParam().size, "--icon-ad"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_TRUE(r.find("scene MainScreen"));
    EXPECT_TRUE(r.find(GetParam().iconCall)) << "icon calls seen: " << ::testing::PrintToString(r.texts("ad"));
}

INSTANTIATE_TEST_SUITE_P(Windows, LaunchDesignSize,
                         ::testing::Values(WindowCase{"768x1024", "ad showIconAd 164 650 100 100"},
                                           WindowCase{"1080x1920", "ad showIconAd 307 914 187 140"},
                                           WindowCase{"1024x768", "ad showIconAd -92 650 100 100"},
                                           WindowCase{"1024x1024", "ad showIconAd 164 650 100 100"}),
                         caseNames::Printed());
