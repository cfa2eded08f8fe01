// Page 5 of the spa: the eye pads on their marks, the tweezers on the brows, the pimple tool on
// the pimples.
#include <gtest/gtest.h>

#include <string>

#include "tests/stages/spa/face_tools/spa_log_helpers.h"
#include "tests/stages/support/spa_face_scripts.h"

using namespace spaScripts;
using namespace spaFaceScripts;
using spaLog::countOf;
using spaLog::linesOf;

namespace {

const std::string kToPageFive = toSpa() + toPage(5);

struct PadCase {
    const char* name;
    eng::Vec2 pad;
    eng::Vec2 to;
    bool laid;
};

void PrintTo(const PadCase& c, std::ostream* os) { *os << c.name; }

class SpaEyePad : public ::testing::TestWithParam<PadCase> {};

}  // namespace

// A pad works only on its own mark; a pad not laid goes back to the panel when the finger lifts.
TEST_P(SpaEyePad, LiesOnlyOnItsOwnMark) {
    const PadCase& c = GetParam();
    const SimResult r = runSim(kToPageFive + carry(c.pad, c.to) + kToolReturns);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(countOf(r, spaLog::kSparkle), c.laid ? 1u : 0u);
    EXPECT_EQ(countOf(r, "sfx play cucumber.mp3"), c.laid ? 1u : 0u);
    // A laid pad stays on the face, so lifting the finger puts nothing back.
    EXPECT_EQ(countOf(r, "log teeemp"), c.laid ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Pads, SpaEyePad,
    ::testing::Values(PadCase{"RightPadOnRightMark", kRightEyePad, kRightMark, true},
                      PadCase{"LeftPadOnLeftMark", kLeftEyePad, kLeftMark, true},
                      PadCase{"RightPadOverLeftMark", kRightEyePad, kLeftMark, false},
                      PadCase{"LeftPadOverRightMark", kLeftEyePad, kRightMark, false},
                      PadCase{"PadOverTheCheek", kLeftEyePad, kCheek, false}),
    [](const auto& tc) { return std::string(tc.param.name); });

// The pad rests on the eye, slides away, and its thumbnail is back after 3.6 s: laid again on the
// cleared mark it rests once more, without a sparkle.
TEST(SpaEyePadAgain, ComesBackAndLiesAgainWithoutSparkle) {
    const std::string once = carry(kRightEyePad, kRightMark);
    const SimResult early = runSim(kToPageFive + once + "wait 3.0\n" + once + kToolReturns);
    const SimResult late = runSim(kToPageFive + once + "wait 3.8\n" + once + kToolReturns);
    ASSERT_EQ(early.exitCode, 0) << early.errors;
    ASSERT_EQ(late.exitCode, 0) << late.errors;
    // Before the thumbnail is back the touch picks nothing.
    EXPECT_EQ(countOf(early, "sfx play cucumber.mp3"), 1u);
    EXPECT_EQ(countOf(early, "sfx play tap.mp3"), countOf(late, "sfx play tap.mp3") - 1);
    EXPECT_EQ(countOf(late, "sfx play cucumber.mp3"), 2u);
    EXPECT_EQ(countOf(late, spaLog::kSparkle), 1u);
}

// The other pad put back restarts the hints; the laid pad's thumbnail must not come back with them.
TEST(SpaEyePadAgain, ThumbnailOfALaidPadStaysAwayWhenTheHintsRestart) {
    const SimResult r = runSim(kToPageFive + carry(kLeftEyePad, kLeftMark) + carry(kRightEyePad, kCheek) +
                               kToolReturns + carry(kLeftEyePad, kLeftMark) + kToolReturns);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(countOf(r, "sfx play cucumber.mp3"), 1u);
    EXPECT_EQ(countOf(r, spaLog::kSparkle), 1u);
}

TEST(SpaTweezers, OneMoveOverTwoHairsPlucksBoth) {
    // Hairs 1 and 4 stand 5 units apart on the left brow; the tip covers both at once.
    const eng::Vec2 tip{302, 701};
    const SimResult r = runSim(kToPageFive + stroke(kTweezers, fingerFor({tip, tip}, kTweezersTip)));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto plucks = linesOf(r, "sfx play plucker.mp3");
    ASSERT_EQ(plucks.size(), 2u);
    EXPECT_EQ(r.lines[plucks[0]].time, r.lines[plucks[1]].time);
    EXPECT_EQ(countOf(r, spaLog::kSparkle), 0u);
}

// All ten hairs sparkle once, at the tenth; going over the brows again finds nothing to pluck.
TEST(SpaTweezers, TenHairsFinishTheStepOnce) {
    const std::string comb = stroke(kTweezers, tweezersAlongBrows()) + kToolReturns;
    const SimResult r = runSim(kToPageFive + comb + comb);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto plucks = linesOf(r, "sfx play plucker.mp3");
    ASSERT_EQ(plucks.size(), 10u);
    const auto sparkles = linesOf(r, spaLog::kSparkle);
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_EQ(r.lines[sparkles[0]].time, r.lines[plucks.back()].time);
}

TEST(SpaPimpleTool, TenPimplesFinishTheStepOnce) {
    const std::string squeeze = stroke(kPimpleTool, pimpleToolOverPimples()) + kToolReturns;
    const SimResult r = runSim(kToPageFive + squeeze + squeeze);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto pops = linesOf(r, "sfx play p4_pimle.mp3");
    ASSERT_EQ(pops.size(), 10u);
    // One pimple a move, in the order the tool visits them.
    for (size_t i = 1; i < pops.size(); ++i)
        EXPECT_NEAR(r.lines[pops[i]].time - r.lines[pops[i - 1]].time, 1.0 / 60, 1e-3) << i;
    const auto sparkles = linesOf(r, spaLog::kSparkle);
    ASSERT_EQ(sparkles.size(), 1u);
    EXPECT_EQ(sparkles[0], pops.back() + 1);
}

// The tools' work stays done for the visit: turning the page away and back finds nothing left.
TEST(SpaPageFive, WorkStaysDoneAcrossPageTurns) {
    const SimResult r = runSim(kToPageFive + playPageFive() + tap(kNext) + kPageTurns + tap(kPrevious) + kPageTurns +
                               playPageFive());
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(countOf(r, "sfx play plucker.mp3"), 10u);
    EXPECT_EQ(countOf(r, "sfx play p4_pimle.mp3"), 10u);
    // Both marks, the brows and the pimples sparkle the first time only; the pads lie again.
    EXPECT_EQ(countOf(r, spaLog::kSparkle), 4u);
    EXPECT_EQ(countOf(r, "sfx play cucumber.mp3"), 4u);
}
