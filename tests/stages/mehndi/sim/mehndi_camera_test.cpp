// The camera on both halves opens the finale; the finale's back (its button or the back key) leads to
// the half it was opened from; keep works after the app has been in the background and keeps one
// picture however often it is tapped.
#include <gtest/gtest.h>

#include <string>

#include "stages/finale/finale_layout.h"
#include "tests/stages/support/mehndi_scripts.h"

using namespace mehndiScripts;

namespace {

struct CameraCase {
    const char* name;
    bool leg;
    const char* back;  // the script line that leaves the finale
    const char* half;  // the scene it leads to
};

void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }

const CameraCase kCameraCases[] = {
    {"HandByTheBackKey", false, "key back\n", "scene HandMahendi"},
    {"LegByTheBackButton", true, "tap 70 954\n", "scene Lag_Mahendi"},
};

class MehndiCamera : public ::testing::TestWithParam<CameraCase> {};

}  // namespace

TEST_P(MehndiCamera, OpensTheFinaleWhoseBackLeadsToTheSameHalf) {
    const CameraCase& c = GetParam();
    const std::string keep = tap(finaleLayout::kKeepButton);
    const SimResult r = runSim((c.leg ? toLeg() : toHand()) + tap(finaleLayout::kCameraButton) + "wait 1.2\n" +
                               "background\nwait 0.5\nforeground\nwait 0.2\n" + keep + keep + "wait 0.5\n" + c.back +
                               "wait 1.0\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto finale = r.find("scene Finale");
    ASSERT_TRUE(finale);
    EXPECT_TRUE(r.findPrefix("sfx play finale_sting.mp3"));
    EXPECT_EQ(r.countPrefix("log album kept ", *finale), 1u);
    EXPECT_TRUE(r.find(c.half, *finale)) << "the finale did not lead back to " << c.half;
}

INSTANTIATE_TEST_SUITE_P(Cases, MehndiCamera, ::testing::ValuesIn(kCameraCases),
                         [](const auto& p) { return std::string(p.param.name); });
