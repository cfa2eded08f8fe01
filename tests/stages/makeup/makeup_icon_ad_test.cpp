// The makeup stage settles the icon ad once while it builds, at the spot every stage keeps it: a
// loaded icon ad far outside the window, at (-20000, -20000) lifted by the banner's share of the
// surface height; without one it is hidden.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/stages/support/makeup_scripts.h"

using namespace makeupScripts;

TEST(MakeupIconAd, IsSettledOnceAtTheStagesSpotWhileTheStageBuilds) {
    // The host's icon rectangle: top, left, height and width in window pixels.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        // y = -20000 + 20000 x 50 / 1024 = -19023.4375.
        {{"--icon-ad", "--banner", "50"}, "ad showIconAd 19997 -20050 100 100"},
        {{"--banner", "50"}, "ad showIconAd 1024 0 0 0"},
    };
    for (const auto& [flags, expected] : cases) {
        SCOPED_TRACE(expected);
        const SimResult r = runSim(toMakeup(), flags);
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        const auto built = r.find("analytics screen MackupView");
        ASSERT_TRUE(built);
        const auto shown = r.find("scene Mackup", *built);
        const auto icon = r.findPrefix("ad showIconAd", *built);
        ASSERT_TRUE(shown && icon);
        EXPECT_LT(*icon, *shown);
        EXPECT_EQ(r.lines[*icon].text(), expected);
        EXPECT_FALSE(r.findPrefix("ad showIconAd", *icon + 1)) << "settled more than once";
    }
}
