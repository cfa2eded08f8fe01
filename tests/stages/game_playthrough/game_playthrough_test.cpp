// The whole game from launch as a child plays it, in one run: the loading screen, the title, the
// level screen, the spa played through to its done button, the makeup stage with a choice in every
// category and its colours brushed on, the dress-up stage with an item of every kind and its done
// button, the loading screen, then the hand mehndi with designs picked and drawn with the cone, over
// to the leg and back to the hand, and out through the exit pop-up. Nothing may be missing and
// nothing may crash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stages/support/game_script.h"
#include "tests/stages/support/shot_pixels.h"

TEST(GamePlaythrough, FromLaunchThroughEveryStageToTheLegAndBackToTheHand) {
    const auto dir = shotPixels::shotFolder("game_playthrough");
    const SimResult r = runSim(gameScripts::wholeGame(), {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    for (const auto& line : r.lines) EXPECT_NE(line.kind, "missing") << line.text();
    EXPECT_EQ(r.texts("scene"), gameScripts::kWholeGameScenes);
    EXPECT_TRUE(r.inOrder({"analytics event SpaViewEnd", "analytics event MackupViewStart", "analytics event MackupViewEnd",
                           "analytics event DressupViewEnd", "analytics event HandMahendiViewStart",
                           "analytics event LagMahendiViewStart", "analytics event LagMahendiViewEnd",
                           "analytics event HandMahendiViewStart"}));
    EXPECT_EQ(gameScripts::shotFaults(dir), std::vector<std::string>{});
}
