#include <gtest/gtest.h>

#include "tests/screens/support/screen_scripts.h"

using namespace screenScripts;

namespace {

// Tap sounds played from the first line with text `from` on.
size_t tapsFrom(const SimResult& r, const std::string& from) {
    const auto start = r.find(from);
    if (!start) return 0;
    size_t n = 0;
    for (size_t i = *start; i < r.lines.size(); ++i) n += r.lines[i].text().starts_with("sfx play tap.mp3");
    return n;
}

}  // namespace

TEST(LevelScreen, TitlePlayOpensItOneSecondLater) {
    const SimResult r = runSim(toLevelScreen());
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto play = r.findPrefix("sfx play tap.mp3", *r.find("scene MainScreen"));
    const auto level = r.find("scene LevelScreen");
    ASSERT_TRUE(play && level);
    EXPECT_NEAR(r.lines[*level].time - r.lines[*play].time, 1.0, 0.02);
    EXPECT_TRUE(r.inOrder({"scene MainScreen", "analytics screen LevelScreen", "analytics event LevelScreen",
                           "ad hideBanner", "ad showIconAd 1024 0 0 0", "scene LevelScreen"}));
}

TEST(LevelScreen, IconAdSitsTopLeftWhenTheHostHasOne) {
    const SimResult r = runSim(toLevelScreen(), {"--icon-ad"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(r.inOrder({"analytics screen LevelScreen", "ad showIconAd 164 40 100 100", "scene LevelScreen"}));
}

struct ArrowCase {
    const char* name;
    std::string taps;
    size_t sounds;  // one tap sound for each arrow tap that moved the pictures
};

void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }

class LevelScreenArrows : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(LevelScreenArrows, MoveOnlyWhileEnabledAndIdle) {
    const SimResult r = runSim(toLevelScreen() + GetParam().taps);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(tapsFrom(r, "scene LevelScreen"), GetParam().sounds);
}

std::string times(int n, const char* arrow) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::string(arrow) + kArrowSettles;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelScreenArrows,
    ::testing::Values(ArrowCase{"PreviousIsDisabledOnTheFirstStage", times(2, kPreviousArrow), 0},
                      ArrowCase{"NextWalksToTheLastStage", times(3, kNextArrow), 3},
                      ArrowCase{"NextIsDisabledOnTheLastStage", times(5, kNextArrow), 3},
                      ArrowCase{"PreviousIsEnabledAgainAfterNext", times(1, kNextArrow) + times(2, kPreviousArrow), 2},
                      ArrowCase{"NextIsEnabledAgainAfterComingBack",
                                times(4, kNextArrow) + times(1, kPreviousArrow) + times(1, kNextArrow), 5},
                      ArrowCase{"ASecondTapDuringTheSqueezeIsIgnored",
                                std::string(kNextArrow) + "wait 0.3\n" + kNextArrow + "wait 0.3\n" + kPreviousArrow +
                                    "wait 0.5\n" + kNextArrow + kArrowSettles,
                                2}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(LevelScreen, HomeSpinsThenResetsTheLookAndOpensTheTitle) {
    const SimResult r = runSim(toLevelScreen() + kHome + "wait 0.3\n" + kNextArrow + "wait 0.5\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto home = r.findPrefix("sfx play tap.mp3", *r.find("scene LevelScreen"));
    ASSERT_TRUE(home);
    const auto reset = r.find("store set Earring 11", *home);
    const auto title = r.find("analytics screen Mainscreen", *home);
    ASSERT_TRUE(reset && title);
    EXPECT_NEAR(r.lines[*reset].time - r.lines[*home].time, 0.6, 0.02);
    // The level screen's own reset, both groups flushed, before the title builds.
    EXPECT_TRUE(r.inOrder({"store set Earring 11", "store flush", "store set Latakan 11", "store flush",
                           "analytics screen Mainscreen", "scene MainScreen"}));
    EXPECT_LT(*reset, *title);
    // The title then resets the look again as it builds, as on every visit.
    EXPECT_TRUE(r.find("store set Earring 11", *title));
    // Touch went off with the home tap: the arrow tap during the spin is silent.
    EXPECT_EQ(tapsFrom(r, "scene LevelScreen"), 1u);
}

TEST(LevelScreen, BackKeyStopsEffectsTapsAndOpensTheTitleWithoutReset) {
    const SimResult r = runSim(toLevelScreen() + "key back\nwait 0.2\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto level = r.find("scene LevelScreen");
    ASSERT_TRUE(level);
    const auto stop = r.find("sfx stop-all", *level);
    ASSERT_TRUE(stop);
    EXPECT_TRUE(r.lines[*stop + 1].text().starts_with("sfx play tap.mp3"));
    const auto title = r.find("analytics screen Mainscreen", *stop);
    ASSERT_TRUE(title);
    EXPECT_FALSE(r.findPrefix("store", *stop).value_or(r.lines.size()) < *title);
    // The title itself still starts a fresh look.
    EXPECT_TRUE(r.find("store set Earring 11", *title));
    EXPECT_EQ(r.texts("scene").back(), "scene MainScreen");
}

TEST(LevelScreen, OtherKeysDoNothing) {
    const SimResult r = runSim(toLevelScreen() + "key menu\nkey a\nwait 0.3\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.texts("scene").back(), "scene LevelScreen");
}

TEST(LevelScreen, ChannelAndMoreButtons) {
    const SimResult r = runSim(toLevelScreen() + "tap 664.18 816.01\nwait 0.2\ntap 690 990\nwait 0.2\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto click = r.find("analytics event LevelScreenYoutubeClick", *r.find("scene LevelScreen"));
    ASSERT_TRUE(click);
    EXPECT_TRUE(r.lines[*click + 1].text().starts_with("sfx play chat.mp3"));
    EXPECT_EQ(r.lines[*click + 2].text(), "ad showVideoSponsorAdsMethod");
    const auto more = r.find("ad moreApps");
    ASSERT_TRUE(more);
    EXPECT_TRUE(r.lines[*more - 1].text().starts_with("sfx play tap.mp3"));
}

// The mehndi stage is not part of this simulator's build yet: the pick plays its tap and the screen
// stays usable.
TEST(LevelScreen, PickingAStageThatIsNotBuiltChangesNothing) {
    const std::string toMehndi = std::string(kNextArrow) + kArrowSettles + kNextArrow + kArrowSettles + kNextArrow + kArrowSettles;
    const SimResult r = runSim(toLevelScreen() + toMehndi + kCentredPicture + "wait 1.0\n" + kPreviousArrow + kArrowSettles);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(tapsFrom(r, "scene LevelScreen"), 5u);
    EXPECT_FALSE(r.find("ad interstitialAd"));
    EXPECT_EQ(r.texts("scene").back(), "scene LevelScreen");
}

// The centred picture takes a tap only once its slide has ended. No stage is built in this
// simulator, so an accepted pick shows as its tap sound and nothing else.
struct PictureTapCase {
    const char* name;
    std::string before;  // from the play tap on the title up to the tap on the picture
    size_t sounds;       // tap sounds on the level screen: arrows' and an accepted pick's
};

void PrintTo(const PictureTapCase& c, std::ostream* os) { *os << c.name; }

class LevelScreenPictureTap : public ::testing::TestWithParam<PictureTapCase> {};

TEST_P(LevelScreenPictureTap, IsIgnoredWhileThePictureSlides) {
    const SimResult r =
        runSim(scriptToTitle() + "tap 147.89 587.88\n" + GetParam().before + kCentredPicture + "wait 0.7\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(tapsFrom(r, "scene LevelScreen"), GetParam().sounds);
}

// The level screen opens 1.0 s after play; its picture slides in over 0.5 s. After an arrow the
// next picture starts 0.3 s later and also slides for 0.5 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelScreenPictureTap,
    ::testing::Values(
        PictureTapCase{"DuringTheFirstSlide", "wait 1.3\n", 0},
        PictureTapCase{"AfterTheFirstSlide", "wait 1.7\n", 1},
        PictureTapCase{"WhileTheNextPictureArrives", "wait 1.7\n" + std::string(kNextArrow) + "wait 0.6\n", 1},
        PictureTapCase{"OnceTheNextPictureSettled", "wait 1.7\n" + std::string(kNextArrow) + "wait 0.9\n", 2}),
    [](const auto& c) { return std::string(c.param.name); });
