// The mehndi stage played from launch as a child would: through the title and the level screen into
// the hand, designs picked, paged and drawn with the cone, over to the leg and back, and out through
// the exit pop-up. Nothing may be missing and nothing may crash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stages/support/mehndi_visit.h"

using namespace mehndiScripts;

TEST(MehndiPlaythrough, FromLaunchThroughBothHalvesAndOutThroughTheExitPopUp) {
    const auto dir = shotFolder("Playthrough");
    const SimResult r = runSim(toHand() + mehndiVisit(), {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    for (const auto& line : r.lines) EXPECT_NE(line.kind, "missing") << line.text();
    EXPECT_EQ(r.texts("scene"),
              (std::vector<std::string>{"scene Loding_Screen_zeltrix", "scene MainScreen", "scene LevelScreen",
                                        "scene HandMahendi", "scene Lag_Mahendi", "scene HandMahendi", "scene LevelScreen"}));
    EXPECT_TRUE(r.inOrder({"analytics event HandMahendiViewStart", "analytics event HandMahendiViewEnd",
                           "analytics event LagMahendiViewStart", "analytics event LagMahendiViewEnd",
                           "analytics event HandMahendiViewStart", "analytics screen ExitScreen", "analytics screen LevelScreen"}));
    EXPECT_EQ(hennaFaults(dir), std::vector<std::string>{});
}
