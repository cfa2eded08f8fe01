// The exit pop-up over the stand-in stage, opened with the back key.
#include <gtest/gtest.h>

#include "tests/screens/support/screen_scripts.h"

using namespace screenScripts;

namespace {

constexpr const char* kBack = "key back\nwait 0.2\n";
// On the pop-up picture, away from its buttons.
constexpr const char* kOnPopUp = "tap 383 300\n";

size_t countFrom(const SimResult& r, size_t from, const std::string& prefix) {
    size_t n = 0;
    for (size_t i = from; i < r.lines.size(); ++i) n += r.lines[i].text().starts_with(prefix);
    return n;
}

// Texts from line `from` on, without the sound ids that depend on what played before.
std::vector<std::string> textsFrom(const SimResult& r, size_t from, size_t count) {
    std::vector<std::string> out;
    for (size_t i = from; i < r.lines.size() && out.size() < count; ++i) {
        std::string t = r.lines[i].text();
        if (const auto id = t.find(" id="); id != std::string::npos) t.erase(id);
        out.push_back(t);
    }
    return out;
}

}  // namespace

TEST(ExitPopUp, BackKeyPausesTheStageAndOpensIt) {
    const SimResult r = runSim(toStage(1) + "key back\nwait 2.5\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto stage = r.find("log test-stage 1");
    ASSERT_TRUE(stage);
    const auto open = r.find("ad showIconAd 1024 0 0 0", *stage);
    ASSERT_TRUE(open);
    const std::vector<std::string> expected = {
        "ad showIconAd 1024 0 0 0", "sfx pause-all",           "music pause",
        "sfx play tap.mp3",         "analytics screen ExitScreen", "analytics event ExitScreen",
        "ad hideBanner",            "ad showIconAd 1024 0 0 0", "ad showRectangleBanner 1",
        "sfx stop-all",             "sfx play tap.mp3",
    };
    EXPECT_EQ(textsFrom(r, *open, expected.size()), expected);
    // The stage stands still underneath.
    EXPECT_EQ(countFrom(r, *open, "log test-stage tick"), 0u);
}

TEST(ExitPopUp, OtherKeysInAStageDoNothingAndTheBackKeyStillOpensIt) {
    const SimResult r = runSim(toStage(1) + "key menu\nkey space\nkey enter\nkey a\nwait 1.2\n" + kBack);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto stage = r.find("log test-stage 1");
    ASSERT_TRUE(stage);
    const auto open = r.find("analytics screen ExitScreen", *stage);
    ASSERT_TRUE(open);
    // Every sound and ad call before the pop-up is the back key's own, in the pop-up's moment.
    for (size_t i = *stage + 1; i < *open; ++i) {
        if (r.lines[i].kind == "sfx" || r.lines[i].kind == "ad") {
            EXPECT_EQ(r.lines[i].time, r.lines[*open].time) << r.lines[i].text();
        }
    }
    EXPECT_GE(r.lines[*open].time - r.lines[*stage].time, 1.2);
    EXPECT_EQ(r.count("analytics screen ExitScreen"), 1u);
    EXPECT_GE(countFrom(r, *stage, "log test-stage tick") - countFrom(r, *open, "log test-stage tick"), 1u);
}

TEST(ExitPopUp, ASecondBackKeyOnlyStopsEffectsAndTaps) {
    const SimResult r = runSim(toStage(1) + kBack + kBack);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.count("analytics screen ExitScreen"), 1u);
    const auto rect = r.find("ad showRectangleBanner 1");
    ASSERT_TRUE(rect);
    EXPECT_EQ(countFrom(r, *rect, "sfx stop-all"), 2u);
    EXPECT_EQ(countFrom(r, *rect, "sfx play tap.mp3"), 2u);
}

TEST(ExitPopUp, TouchesOnItNeverReachTheStage) {
    const SimResult r = runSim(toStage(1) + kBack + kOnPopUp + "tap 700 900\ntap 30 30\nwait 0.2\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto rect = r.find("ad showRectangleBanner 1");
    ASSERT_TRUE(rect);
    EXPECT_EQ(countFrom(r, *rect, "log test-stage touch"), 0u);
}

// On a landscape window the portrait-made background must still cover the screen: the stage at
// both sides and the settings gear in the corner stay out of reach while the stage is paused.
TEST(ExitPopUp, OnALandscapeWindowTouchesAtTheSidesNeverReachTheStageOrThePanel) {
    const SimResult r =
        runSim(toStage(1) + kBack + "tap 20 400\ntap 1000 400\ntap 32 694\nwait 1\n", {"--size", "1024x768"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto rect = r.find("ad showRectangleBanner 1");
    ASSERT_TRUE(rect);
    // The back key's own stop and tap come right after the banner; nothing may sound later.
    ASSERT_EQ(textsFrom(r, *rect + 1, 2), std::vector<std::string>({"sfx stop-all", "sfx play tap.mp3"}));
    EXPECT_EQ(countFrom(r, *rect, "log test-stage touch"), 0u);
    EXPECT_EQ(countFrom(r, *rect + 3, "sfx "), 0u);
}

TEST(ExitPopUp, NoResumesTheStageAndTheNextBackKeyOpensAFreshOne) {
    const SimResult r = runSim(toStage(1) + kBack + kNo + "wait 1.5\n" + "tap 400 500\n" + kBack);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto no = r.find("sfx stop-all", *r.find("ad showRectangleBanner 1") + 3);
    ASSERT_TRUE(no);
    const std::vector<std::string> expected = {"sfx stop-all", "sfx resume-all", "music resume", "ad bannerAdTop",
                                               "ad rectangleBannerHide"};
    EXPECT_EQ(textsFrom(r, *no, expected.size()), expected);
    EXPECT_GE(countFrom(r, *no, "log test-stage tick"), 1u);
    EXPECT_TRUE(r.find("log test-stage touch 400 500", *no));
    EXPECT_EQ(r.count("analytics screen ExitScreen"), 2u);
    EXPECT_EQ(r.count("ad showRectangleBanner 1"), 2u);
}

// The press on Yes is heard to its end while the fade runs; a press during the fade reaches nothing.
TEST(ExitPopUp, YesSoundsOnEveryPhaseOfItsPressAndFadesOnceToTheLevelScreen) {
    const SimResult r = runSim(toStage(1) + kBack +
                               "down 132 80\nwait 0.05\nmove 134 80\nwait 0.05\nup 134 80\n"
                               "wait 0.1\ndown 132 80\nup 132 80\nwait 1\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto yes = r.findPrefix("sfx play toolPickUp.mp3");
    ASSERT_TRUE(yes);
    const std::vector<std::string> expected = {
        "sfx play toolPickUp.mp3", "sfx stop-all",  "ad rectangleBannerHide", "ad hideBanner",
        "sfx resume-all",          "music resume", "sfx stop-all",           "sfx play tap_sound.mp3",
    };
    EXPECT_EQ(textsFrom(r, *yes, expected.size()), expected);
    const auto level = r.find("scene LevelScreen", *yes);
    ASSERT_TRUE(level);
    EXPECT_NEAR(r.lines[*level].time - r.lines[*yes].time, 0.5, 0.03);
    EXPECT_EQ(countFrom(r, *yes, "scene "), 1u);
    EXPECT_EQ(countFrom(r, *yes, "sfx play tap_sound.mp3"), 1u);

    // Down, move and up each sound, each in its own frame, all before the hand-over; nothing after.
    std::vector<double> sounds;
    for (size_t i = *yes; i < *level; ++i)
        if (r.lines[i].text().starts_with("sfx play toolPickUp.mp3")) sounds.push_back(r.lines[i].time);
    ASSERT_EQ(sounds.size(), 3u);
    EXPECT_LT(sounds[0], sounds[1]);
    EXPECT_LT(sounds[1], sounds[2]);
    EXPECT_FALSE(r.findPrefix("sfx play toolPickUp.mp3", *level));
}

TEST(ExitPopUp, AfterYesTheLevelScreenWorksAndTheBackKeyOpensThePopUpAgainInTheNextStage) {
    const SimResult r =
        runSim(toStage(1) + kBack + kYes + "wait 1.7\n" + kCentredPicture + "wait 0.7\n" + kBack);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(r.inOrder({"log test-stage 1", "analytics screen ExitScreen", "scene LevelScreen",
                           "log test-stage 1", "analytics screen ExitScreen"}));
}

TEST(ExitPopUp, MoreGamesAsksForMoreAppsAndStaysOpen) {
    const SimResult r = runSim(toStage(1) + kBack + kMoreGames + "wait 0.2\n" + kOnPopUp + "wait 0.2\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto more = r.find("ad moreApps", *r.find("ad showRectangleBanner 1"));
    ASSERT_TRUE(more);
    EXPECT_FALSE(r.find("ad rectangleBannerHide", *more));
    EXPECT_EQ(countFrom(r, *more, "log test-stage touch"), 0u);
}
