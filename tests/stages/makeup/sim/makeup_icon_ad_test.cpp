// The makeup stage settles the icon ad once while it builds, at the spot every stage keeps it: a
// loaded icon ad far outside the window, at (-20000, -20000) lifted by the banner's share of the
// surface height; without one it is hidden.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/stages/support/icon_ad_check.h"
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
        expectIconAdSettledOnce(runSim(toMakeup(), flags), "MackupView", "Mackup", expected);
    }
}
