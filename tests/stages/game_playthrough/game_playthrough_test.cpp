// The whole game from launch as a child plays it: the loading screen, the title, the level screen,
// the spa played through to its done button, the makeup stage with a choice in every category and
// its colours brushed on, and on through the loading screen after it. Nothing may be missing and
// nothing may crash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stages/support/makeup_scripts.h"
#include "tests/stages/support/shot_pixels.h"
#include "tests/stages/support/spa_scripts.h"

namespace {

// The spa's six pages, then its done button; the loading screen opens the next stage 5.8 s later.
std::string playSpa() {
    return spaScripts::playAllPages() + "wait 1.0\n" + spaScripts::tap(spaScripts::kDoneButton) + "wait 7.0\n";
}

// The first item of every category, the three colours brushed on, then the done button.
std::string playMakeup() {
    using namespace makeupScripts;
    const std::vector<std::pair<int, Region>> brushed = {
        {kEyeshadow, {255, 640, 320, 662}}, {kBlush, {262, 495, 318, 530}}, {kLipstick, {340, 452, 432, 472}}};
    std::string s = "shot makeup_start.png\n";
    Place at;
    for (int c = 1; c <= kCategoryCount; ++c) {
        s += openCategory(c, at) + pick(c, kItemPages[c].pages[0].items[0]);
        for (const auto& [category, region] : brushed) {
            if (category != c) continue;
            for (int t = 0; t < kPaintingToolCount; ++t)
                if (kToolButtons[kPaintingTools[t].button].category == c)
                    s += stroke(toolButton(kPaintingTools[t].button), rubOver(region, t)) + "wait 0.5\n";
        }
    }
    return s + "wait 1.0\nshot made_up.png\n" + tap(kDoneButton) + "wait 7.0\n";
}

}  // namespace

TEST(GamePlaythrough, FromLaunchThroughTheSpaAndTheMakeupStage) {
    const auto dir = shotPixels::shotFolder("game_playthrough");
    const SimResult r = runSim(spaScripts::toSpa() + playSpa() + playMakeup(), {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    for (const auto& line : r.lines) EXPECT_NE(line.kind, "missing") << line.text();
    // The screens in turn; the loading screen after the makeup stage then opens the dress-up stage.
    EXPECT_TRUE(r.inOrder({"scene Loding_Screen_zeltrix", "scene MainScreen", "scene LevelScreen", "scene Spa",
                           "scene loading_screen_complete", "scene Mackup", "scene loading_screen_complete"}));
    EXPECT_EQ(r.count("scene Spa"), 1u);
    EXPECT_EQ(r.count("scene Mackup"), 1u);
    EXPECT_TRUE(r.inOrder({"analytics event SpaViewEnd", "analytics event MackupViewStart", "analytics event MackupViewEnd"}));
    const auto start = shotPixels::load(dir / "makeup_start.png");
    const auto madeUp = shotPixels::load(dir / "made_up.png");
    ASSERT_TRUE(start && madeUp);
    // The lips took the lipstick.
    EXPECT_GT(shotPixels::patchDifference(*start, *madeUp, 386, 462, 4), 10.0);
}
