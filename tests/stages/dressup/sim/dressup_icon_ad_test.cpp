// The dress-up stage shows a loaded icon ad only under a banner of 21 pixels or more, far outside
// the window at (-2000, -2000) lifted by the banner's share of the surface height.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stages/support/icon_ad_check.h"
#include "tests/stages/support/dressup_scripts.h"

using namespace dressupScripts;

namespace {

class DressupIconAd : public ::testing::TestWithParam<IconAdCase> {};

}  // namespace

TEST_P(DressupIconAd, IsSettledOnceWhileTheStageBuilds) {
    const IconAdCase& c = GetParam();
    expectIconAdSettledOnce(runSim(toDressup(), c.flags), "DressupView", "Dressup", c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DressupIconAd,
    ::testing::Values(
        // y = -2000 + 2000 x 64 / 1024 = -1875: the rectangle centred on (-2000, -1875).
        IconAdCase{"LoadedUnderABanner", {"--icon-ad", "--banner", "64"}, "ad showIconAd 2849 -2050 100 100"},
        // A banner of 20 pixels or less leaves no room: the icon ad is hidden although loaded.
        IconAdCase{"LoadedUnderAThinBanner", {"--icon-ad", "--banner", "20"}, "ad showIconAd 1024 0 0 0"},
        IconAdCase{"LoadedWithoutBanner", {"--icon-ad"}, "ad showIconAd 1024 0 0 0"},
        IconAdCase{"NotLoaded", {"--banner", "64"}, "ad showIconAd 1024 0 0 0"}),
    [](const auto& c) { return std::string(c.param.name); });
