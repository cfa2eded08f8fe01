// The hint step and step phase of the spa's fifth and sixth pages, followed in process: the order
// the hints ask for, and what a step done out of that order leaves.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/routing.h"
#include "engine/backends/headless/headless_runner.h"
#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "stages/spa/spa.h"
#include "tests/stages/support/spa_face_scripts.h"
#include "tests/stages/support/spa_in_process.h"

namespace {

using namespace spaScripts;
using namespace spaFaceScripts;
using Step = std::pair<int, int>;  // hint step, step phase

class SpaFaceToolHints : public ::testing::Test, protected SpaInProcess {
protected:
    void SetUp() override { openSpa(); }
    void TearDown() override { closeSpa(); }
};

}  // namespace

TEST_F(SpaFaceToolHints, PageFiveGoesFromPadsToTweezersToPimplesToTheNextButton) {
    toPage(5);
    EXPECT_EQ(step(), Step(13, 1));
    carryTo(kLeftEyePad, kLeftMark);
    EXPECT_EQ(step(), Step(13, 1));
    carryTo(kRightEyePad, kRightMark);
    EXPECT_EQ(step(), Step(14, 2));
    strokeFrom(kTweezers, tweezersAlongBrows());
    EXPECT_EQ(step(), Step(15, 3));
    strokeFrom(kPimpleTool, pimpleToolOverPimples());
    EXPECT_EQ(step(), Step(20, 4));
}

// Plucked before the pads, the brows leave the hints on the pads; the second pad then sends them
// straight to the pimples, whose completion needs the tweezers' phase and so moves nothing.
TEST_F(SpaFaceToolHints, PluckingBeforeThePadsLeavesTheHintStep) {
    toPage(5);
    strokeFrom(kTweezers, tweezersAlongBrows());
    EXPECT_EQ(step(), Step(13, 1));
    carryTo(kRightEyePad, kRightMark);
    EXPECT_EQ(step(), Step(13, 1));
    carryTo(kLeftEyePad, kLeftMark);
    EXPECT_EQ(step(), Step(15, 2));
    strokeFrom(kPimpleTool, pimpleToolOverPimples());
    EXPECT_EQ(step(), Step(15, 2));
}

TEST_F(SpaFaceToolHints, PageSixGoesFromSlicesToSteamerToTowel) {
    toPage(6);
    EXPECT_EQ(step(), Step(16, 1));
    carryTo(kCucumber1, kLeftEye);
    EXPECT_EQ(step(), Step(16, 1));
    carryTo(kCucumber2, kRightEye);
    EXPECT_EQ(step(), Step(17, 2));
    std::vector<eng::Vec2> steaming = steamOverFace(240);
    steaming.push_back({kLeftEye.x, kLeftEye.y - kSteamLift});
    strokeFrom(kSteamer, steaming);
    EXPECT_EQ(step(), Step(18, 3));
    strokeFrom(kPageSixTowel, towelRub());
    EXPECT_EQ(step(), Step(20, 4));
}

// A slice laid again after the steam sends the hints back to the slices.
TEST_F(SpaFaceToolHints, ASliceLaidAgainAfterTheSteamStartsThePageOver) {
    toPage(6);
    carryTo(kCucumber1, kLeftEye);
    carryTo(kCucumber2, kRightEye);
    std::vector<eng::Vec2> steaming = steamOverFace(240);
    steaming.push_back({kLeftEye.x, kLeftEye.y - kSteamLift});
    strokeFrom(kSteamer, steaming);
    ASSERT_EQ(step(), Step(18, 3));
    wait(1.0f);
    carryTo(kCucumber2, kRightEye);
    EXPECT_EQ(step(), Step(16, 1));
}
