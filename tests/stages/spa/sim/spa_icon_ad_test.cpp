// The spa settles the icon ad while it builds: a loaded icon ad is sent far outside the window, at
// (-20000, -20000) lifted by the banner's share of the surface height; without one it is hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stages/support/icon_ad_check.h"
#include "tests/stages/support/spa_scripts.h"

using namespace spaScripts;

namespace {

class SpaIconAd : public ::testing::TestWithParam<IconAdCase> {};

}  // namespace

TEST_P(SpaIconAd, IsSettledOnceWhileTheStageBuilds) {
    const IconAdCase& c = GetParam();
    expectIconAdSettledOnce(runSim(toSpa(), c.flags), "SpaView", "Spa", c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpaIconAd,
    ::testing::Values(
        // y = -20000 unchanged: the 100 x 100 rectangle centred on (-20000, -20000).
        IconAdCase{"LoadedWithoutBanner", {"--icon-ad"}, "ad showIconAd 20974 -20050 100 100"},
        // y = -20000 + 20000 x 50 / 1024 = -19023.4375.
        IconAdCase{"LoadedUnderABanner", {"--icon-ad", "--banner", "50"}, "ad showIconAd 19997 -20050 100 100"},
        // y = -20000 + 20000 x 96 / 1920 = -19000, on a surface stretched 1.40625 x 1.875.
        IconAdCase{"LoadedOnATallPhone",
                   {"--icon-ad", "--banner", "96", "--size", "1080x1920"},
                   "ad showIconAd 37451 -28195 187 140"},
        IconAdCase{"NotLoaded", {"--banner", "50"}, "ad showIconAd 1024 0 0 0"}),
    [](const auto& c) { return std::string(c.param.name); });
