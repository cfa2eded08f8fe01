// The tap sound of a mask brush's pick: brushes 1 and 3 silence every effect first, brush 2 does not.
#include <gtest/gtest.h>

#include <string>

#include "tests/stages/support/spa_scripts.h"

using namespace spaScripts;

namespace {

struct BrushCase {
    int page;  // 2 to 4: mask brushes 1 to 3
    bool stopsAll;
};

void PrintTo(const BrushCase& c, std::ostream* os) { *os << "page " << c.page; }

class SpaBrushPick : public ::testing::TestWithParam<BrushCase> {};

}  // namespace

TEST_P(SpaBrushPick, TapSoundFollowsAStopAllOnlyForBrushesOneAndThree) {
    const BrushCase& c = GetParam();
    std::string script = toSpa();
    for (int page = 2; page <= c.page; ++page) script += tap(kNext) + kPageTurns;
    script += "wait 0.5\n" + tap(kMaskBowl) + kToolReturns;
    const SimResult r = runSim(script);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto spa = r.find("scene Spa");
    ASSERT_TRUE(spa);

    // The last page tap, then the pick's own tap sound.
    size_t pageTap = *spa;
    for (int page = 2; page <= c.page; ++page) {
        const auto next = r.findPrefix("sfx play tap.mp3", pageTap + 1);
        ASSERT_TRUE(next) << "page tap " << page;
        pageTap = *next;
    }
    const auto pick = r.findPrefix("sfx play tap.mp3", pageTap + 1);
    ASSERT_TRUE(pick);
    EXPECT_EQ(r.lines[*pick - 1].text() == "sfx stop-all", c.stopsAll);
    EXPECT_EQ(r.count("sfx stop-all"), c.stopsAll ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Brushes, SpaBrushPick,
                         ::testing::Values(BrushCase{2, true}, BrushCase{3, false}, BrushCase{4, true}),
                         [](const auto& c) { return "Page" + std::to_string(c.param.page); });
