/*
 * Checks how the portrait game is placed in a desktop window: the largest 3:4 box that fits,
 * centred, with bars on the spare sides. The table compares each box with worked numbers and then
 * with general bounds, and the last test carries window points through one box into the game's own
 * coordinates.
 */
#include "engine/backends/desktop/letterbox.h"
#include "tests/support/case_names.h"

#include <gtest/gtest.h>

using eng::portraitLetterbox;

struct BoxCase {
    int windowW, windowH;
    int x, y, w, h;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.windowW << "x" << c.windowH; }
class PortraitLetterbox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(PortraitLetterbox, IsTheLargestCentredThreeByFour) {
    const BoxCase c = GetParam();
    const eng::Letterbox box = portraitLetterbox(c.windowW, c.windowH);
    EXPECT_EQ(box.x, c.x);
    EXPECT_EQ(box.y, c.y);
    EXPECT_EQ(box.width, c.w);
    EXPECT_EQ(box.height, c.h);
    // Never wider than 3:4 and never outside the window.
    EXPECT_LE(4 * box.width, 3 * box.height + 3);
    EXPECT_LE(box.x + box.width, c.windowW);
    EXPECT_LE(box.y + box.height, c.windowH);
}

// At 1920x1080 the height is the limit: 1080 * 3 / 4 = 810 wide, with (1920 - 810) / 2 = 555 to
// the left. At 601x800 the single spare pixel halves to 0. The 1x1 box passes the shape check only
// by its slack: 4 <= 3 + 3.
INSTANTIATE_TEST_SUITE_P(Windows, PortraitLetterbox,
                         ::testing::Values(BoxCase{768, 1024, 0, 0, 768, 1024},     // exactly 3:4
                                           BoxCase{1280, 1024, 256, 0, 768, 1024},  // landscape monitor
                                           BoxCase{1920, 1080, 555, 0, 810, 1080},
                                           BoxCase{600, 1200, 0, 200, 600, 800},    // tall and narrow
                                           BoxCase{1000, 1000, 125, 0, 750, 1000},  // square
                                           BoxCase{601, 800, 0, 0, 600, 800},       // a pixel too wide
                                           BoxCase{1, 1, 0, 0, 1, 1}),
                         caseNames::Printed());

TEST(Letterbox, PointsOnTheBarsReachNothingAndDragsStayOnTheEdge) {
    const eng::Letterbox box = portraitLetterbox(1280, 1024);  // the game from x 256 to 1024
    EXPECT_FALSE(box.toSurface({100, 500}));
    EXPECT_FALSE(box.toSurface({255.5f, 500}));
    // The right edge is exclusive: 256 + 768 = 1024 is already bar, while 256 itself is inside.
    EXPECT_FALSE(box.toSurface({1024, 500}));
    ASSERT_TRUE(box.toSurface({256, 0}));
    EXPECT_EQ(*box.toSurface({256, 0}), eng::Vec2(0, 0));
    EXPECT_EQ(*box.toSurface({640, 512}), eng::Vec2(384, 512));
    // 1200 - 256 = 944 is past the right edge, so x is held half a pixel inside it, at 768 - 0.5.
    EXPECT_EQ(box.toSurfaceClamped({1200, 2000}), eng::Vec2(767.5f, 1023.5f));
    EXPECT_EQ(box.toSurfaceClamped({-5, 300}), eng::Vec2(0, 300));
}
