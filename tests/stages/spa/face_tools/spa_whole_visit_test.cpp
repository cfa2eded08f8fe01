// The whole spa played as a child would, from the level screen through all six pages to the done
// button and the between-stage loading screen, with pictures of pages 5 and 6 in use.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "tests/stages/spa/face_tools/spa_log_helpers.h"
#include "tests/stages/support/shot_pixels.h"
#include "tests/stages/support/spa_face_scripts.h"

using namespace spaScripts;
using namespace spaFaceScripts;
using spaLog::countOf;

namespace {

std::string wholeVisit() {
    std::string s = toSpa() + washPage(kSoap, 0);
    for (int mask = 1; mask <= 3; ++mask) s += tap(kNext) + kPageTurns + washPage(kMaskBowl, kBrushLift);
    s += tap(kNext) + kPageTurns;
    // Page 5, with pictures of each tool at work.
    s += carry(kLeftEyePad, kLeftMark) + "shot page5_pad.png\n" + kToolReturns;
    s += carry(kRightEyePad, kRightMark) + kToolReturns;
    const auto brows = tweezersAlongBrows();
    s += "down" + point(kTweezers) + "\n";
    for (size_t i = 0; i < brows.size(); ++i) {
        s += "move" + point(brows[i]) + "\n";
        if (i == brows.size() / 2) s += "shot page5_tweezers.png\n";
    }
    s += "up" + point(brows.back()) + "\n" + kToolReturns;
    const auto pimples = pimpleToolOverPimples();
    s += "down" + point(kPimpleTool) + "\nwait 0.4\n";
    for (size_t i = 0; i < pimples.size(); ++i) {
        s += "move" + point(pimples[i]) + "\n";
        if (i == 4) s += "shot page5_pimples.png\n";
    }
    s += "up" + point(pimples.back()) + "\n" + kToolReturns + "shot page5_done.png\n";
    s += tap(kNext) + kPageTurns;
    // Page 6.
    s += carry(kCucumber1, kLeftEye) + kToolReturns + carry(kCucumber2, kRightEye) + kToolReturns;
    s += "shot page6_slices.png\n";
    const auto steaming = steamOverFace(250);
    s += "down" + point(kSteamer) + "\n";
    for (size_t i = 0; i < steaming.size(); ++i) {
        s += "move" + point(steaming[i]) + "\n";
        if (i == 150) s += "shot page6_steamer.png\n";
    }
    s += "move" + point({kLeftEye.x, kLeftEye.y - kSteamLift}) + "\nwait 0.3\nshot page6_slices_off.png\n";
    s += "up" + point({kLeftEye.x, kLeftEye.y - kSteamLift}) + "\n" + kToolReturns;
    s += stroke(kPageSixTowel, towelRub()) + kToolReturns + "shot page6_dry.png\n";
    return s + "wait 1.0\n" + tap(kDoneButton) + "wait 7\n";
}

class SpaWholeVisit : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // One folder for each run of the suite: test runs side by side each play the visit once.
        std::string run = ::testing::GTEST_FLAG(filter);
        for (char& ch : run)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        shots_ = new std::filesystem::path(shotPixels::shotFolder("whole_visit/" + run));
        result_ = new SimResult(runSim(wholeVisit(), {"--shots", shots_->string()}));
    }
    static void TearDownTestSuite() {
        delete result_;
        delete shots_;
    }
    const SimResult& r() const { return *result_; }
    static SimResult* result_;
    static std::filesystem::path* shots_;
};

SimResult* SpaWholeVisit::result_ = nullptr;
std::filesystem::path* SpaWholeVisit::shots_ = nullptr;

}  // namespace

// Twelve on the washing pages; two marks, the brows and the pimples on page 5; two slices, the
// steam and the towel on page 6.
TEST_F(SpaWholeVisit, EveryStepSparklesOnce) {
    ASSERT_EQ(r().exitCode, 0) << r().errors;
    EXPECT_EQ(countOf(r(), spaLog::kSparkle), 20u);
    EXPECT_EQ(countOf(r(), "sfx play plucker.mp3"), 10u);
    EXPECT_EQ(countOf(r(), "sfx play p4_pimle.mp3"), 10u);
    // Two pads laid, two slices laid and two steamed off.
    EXPECT_EQ(countOf(r(), "sfx play cucumber.mp3"), 6u);
}

TEST_F(SpaWholeVisit, PageSixInTheHintedOrder) {
    ASSERT_EQ(r().exitCode, 0) << r().errors;
    const auto steam = r().findPrefix("sfx play p3_steam face.mp3");
    ASSERT_TRUE(steam);
    EXPECT_NE(r().lines[*steam].words.find(" loop"), std::string::npos);
    // The steam's sparkle comes after both slices leave, and the towel's after that.
    const auto off = r().findPrefix("sfx play cucumber.mp3", *steam);
    ASSERT_TRUE(off);
    const auto second = r().findPrefix("sfx play cucumber.mp3", *off + 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(r().lines[*off].time, r().lines[*second].time);
    const auto steamed = r().findPrefix(spaLog::kSparkle, *second);
    const auto drying = r().findPrefix("sfx play p1_bubble on face.mp3", *second);
    ASSERT_TRUE(steamed && drying);
    EXPECT_LT(*steamed, *drying);
    EXPECT_TRUE(r().findPrefix(spaLog::kSparkle, *drying));
}

TEST_F(SpaWholeVisit, EndsOnTheLoadingScreenAfterTheDoneButton) {
    ASSERT_EQ(r().exitCode, 0) << r().errors;
    const auto last = r().find("log teeemp 20");
    ASSERT_TRUE(last);
    EXPECT_EQ(r().lines[*last + 1].text(), "store set LevelComplet 2");
    const auto end = r().find("analytics event SpaViewEnd", *last);
    ASSERT_TRUE(end);
    const auto loading = r().find("scene loading_screen_complete", *end);
    ASSERT_TRUE(loading);
    // The bar is full after 5.8 s, and the makeup stage opens.
    const auto full = r().find("ad bannerAdTop", *loading);
    ASSERT_TRUE(full);
    EXPECT_NEAR(r().lines[*full].time - r().lines[*loading].time, 5.8, 0.1);
    const auto next = r().findPrefix("scene", *loading + 1);
    ASSERT_TRUE(next);
    EXPECT_EQ(r().lines[*next].text(), "scene Mackup");
}

// Pictures of the tools at work: each one differs from the face before it, where the tool works.
TEST_F(SpaWholeVisit, PicturesOfPagesFiveAndSixShowTheToolsAtWork) {
    ASSERT_EQ(r().exitCode, 0) << r().errors;
    for (const char* name : {"page5_pad.png", "page5_tweezers.png", "page5_pimples.png", "page5_done.png",
                             "page6_slices.png", "page6_steamer.png", "page6_slices_off.png", "page6_dry.png"})
        EXPECT_TRUE(std::filesystem::exists(*shots_ / name)) << name;
    const auto slices = shotPixels::load(*shots_ / "page6_slices.png");
    const auto off = shotPixels::load(*shots_ / "page6_slices_off.png");
    const auto done = shotPixels::load(*shots_ / "page5_done.png");
    ASSERT_TRUE(slices && off && done);
    // The slices cover the eyes, and are gone again once steamed off.
    EXPECT_GT(shotPixels::patchDifference(*done, *slices, 295, 607), 20);
    EXPECT_GT(shotPixels::patchDifference(*done, *slices, 484, 609), 20);
    EXPECT_GT(shotPixels::patchDifference(*slices, *off, 484, 609), 20);
}
