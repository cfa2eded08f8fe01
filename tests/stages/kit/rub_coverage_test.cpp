// Rub coverage: at most one rub point marked a move, none marked twice with the same mark.
#include "stages/kit/rub_coverage.h"

#include <gtest/gtest.h>

using stageKit::RubCoverage;

namespace {

// Three points in a row, 20 apart, each 10 x 10.
const eng::Vec2 kPoints[] = {{100, 100}, {120, 100}, {140, 100}};

RubCoverage row() { return RubCoverage(kPoints, {10, 10}); }

}  // namespace

TEST(RubCoverage, RectanglesAreCentredOnTheirPoints) {
    const RubCoverage c = row();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c.rectOf(1), (eng::Rect{115, 95, 10, 10}));
}

TEST(RubCoverage, AProbeOverSeveralPointsMarksOnlyTheFirstUnmarkedOneEachCall) {
    RubCoverage c = row();
    const eng::Rect wide{90, 90, 60, 20};  // covers all three
    EXPECT_TRUE(c.markFirst(wide, 1));
    EXPECT_EQ(c.markOf(0), 1);
    EXPECT_EQ(c.markOf(1), 0);
    EXPECT_TRUE(c.markFirst(wide, 1));
    EXPECT_TRUE(c.markFirst(wide, 1));
    EXPECT_EQ(c.markOf(2), 1);
    EXPECT_FALSE(c.markFirst(wide, 1));
    // Another mark counts the same points again.
    EXPECT_TRUE(c.markFirst(wide, 2));
    EXPECT_EQ(c.markOf(0), 2);
}

TEST(RubCoverage, EdgesTouchingCountAndAProbeElsewhereMarksNothing) {
    RubCoverage c = row();
    EXPECT_FALSE(c.markFirst({200, 200, 5, 5}, 1));
    // Its right edge on the middle point's left edge.
    EXPECT_TRUE(c.markFirst({110, 95, 5, 10}, 1));
    EXPECT_EQ(c.markOf(1), 1);
    c.clear();
    EXPECT_EQ(c.markOf(1), 0);
}
