// The mehndi pictures placed where the stage places them: every design lies on the limb's skin,
// where the cone's tip can reach it, and differs from the others; the cone's tip is drawn where the
// dab lands, in the hand's cone and turned half round in the leg's.
#include "tests/tools/asset_files.h"
#include "tests/tools/stage_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "stages/mehndi/mehndi_layout.h"

using namespace assetTest;
using namespace mehndiLayout;

namespace {

struct HalfCase {
    const char* name;
    const Look* look;
};

void PrintTo(const HalfCase& c, std::ostream* os) { *os << c.name; }

class MehndiPictures : public ::testing::TestWithParam<HalfCase> {};

int alphaOf(cairo_surface_t* s, int x, int y) {
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return row[x * 4 + 3];
}

// The stage points of a picture placed at `at` whose alpha exceeds `threshold`, every `step` pixels.
std::vector<std::pair<double, double>> inked(cairo_surface_t* s, eng::Vec2 at, int threshold, int step = 2) {
    std::vector<std::pair<double, double>> v;
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    for (int y = 0; y < h; y += step)
        for (int x = 0; x < w; x += step)
            if (alphaOf(s, x, y) > threshold) v.push_back({at.x - w / 2.0 + x + 0.5, at.y + h / 2.0 - y - 0.5});
    return v;
}

}  // namespace

TEST_P(MehndiPictures, LimbShadowAndDesignsShareTheLimbsSize) {
    const Look& look = *GetParam().look;
    std::vector<std::string> names = {look.limb, look.shadow};
    for (int k = 1; k <= kDesignCount; ++k) names.push_back(numbered(look.design, k));
    for (const auto& name : names) {
        const Surface s = loadPicture(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(cairo_image_surface_get_width(s.get()), int(look.limbSize.width)) << name;
        EXPECT_EQ(cairo_image_surface_get_height(s.get()), int(look.limbSize.height)) << name;
    }
}

TEST_P(MehndiPictures, EveryDesignLiesOnTheSkinWithinTheTipsReach) {
    const Look& look = *GetParam().look;
    const Surface limb = loadPicture(look.limb);
    const Surface shadow = loadPicture(look.shadow);
    ASSERT_NE(limb, nullptr);
    ASSERT_NE(shadow, nullptr);
    const Placed limbAt{look.limb, look.limbAt.x, look.limbAt.y};
    // The shading lies on the limb too.
    for (const auto& [x, y] : inked(shadow.get(), look.limbAt, 24))
        ASSERT_EQ(alphaAt(limb.get(), limbAt, x, y), 255) << "shading off the limb at " << x << "," << y;
    for (int k = 1; k <= kDesignCount; ++k) {
        const std::string name = numbered(look.design, k);
        const Surface design = loadPicture(name);
        ASSERT_NE(design, nullptr) << name;
        const auto ink = inked(design.get(), look.designAt, 24);
        // A design of substance: thousands of inked pixels (counted every second pixel each way).
        EXPECT_GT(ink.size(), 1500u) << name;
        for (const auto& [x, y] : ink) {
            ASSERT_EQ(alphaAt(limb.get(), limbAt, x, y), 255) << name << ": henna off the skin at " << x << "," << y;
            // The finger that puts the tip there is on the screen.
            const double fx = x - look.brushOffset.x, fy = y - look.brushOffset.y;
            ASSERT_TRUE(fx >= 0 && fx <= 768 && fy >= 0 && fy <= 1024) << name << ": out of the cone's reach at " << x << "," << y;
        }
    }
}

// Each design clearly its own: for every two of a limb's designs, at least a third of the pixels
// that either inks are inked by one only.
TEST_P(MehndiPictures, DesignsDifferFromEachOther) {
    const Look& look = *GetParam().look;
    std::vector<std::vector<bool>> masks;
    for (int k = 1; k <= kDesignCount; ++k) {
        const Surface s = loadPicture(numbered(look.design, k));
        ASSERT_NE(s, nullptr);
        const int w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
        std::vector<bool> m(size_t(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) m[size_t(y) * w + x] = alphaOf(s.get(), x, y) > 64;
        masks.push_back(std::move(m));
    }
    for (size_t a = 0; a < masks.size(); ++a)
        for (size_t b = a + 1; b < masks.size(); ++b) {
            size_t either = 0, one = 0;
            for (size_t i = 0; i < masks[a].size(); ++i) {
                either += masks[a][i] || masks[b][i];
                one += masks[a][i] != masks[b][i];
            }
            EXPECT_GT(double(one), either / 3.0) << "designs " << a + 1 << " and " << b + 1 << " look alike";
        }
}

// With the finger at F the cone stands anchored at F (turned with the half), and its tip, the
// opaque pixel farthest from the finger, must lie where the dab lands: F plus the brush offset.
TEST_P(MehndiPictures, TheConesTipIsWhereTheDabLands) {
    const Look& look = *GetParam().look;
    const Surface cone = loadPicture("mahendi_usecone.png");
    ASSERT_NE(cone, nullptr);
    const int w = cairo_image_surface_get_width(cone.get()), h = cairo_image_surface_get_height(cone.get());
    const double ax = kConeAnchor.x * w, ay = (1 - kConeAnchor.y) * h;  // from the top left
    double best = -1, tx = 0, ty = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (alphaOf(cone.get(), x, y) < 128) continue;
            // Towards the dab spot, in picture pixels before the cone is turned.
            const double sx = look.coneTurn == 180 ? -look.brushOffset.x : look.brushOffset.x;
            const double sy = look.coneTurn == 180 ? look.brushOffset.y : -look.brushOffset.y;
            const double along = ((x - ax) * sx + (y - ay) * sy) / std::hypot(sx, sy);
            if (along > best) best = along, tx = x, ty = y;
        }
    // The tip in stage units from the finger: y up, and turned half round for the leg.
    double dx = tx - ax, dy = -(ty - ay);
    if (look.coneTurn == 180) dx = -dx, dy = -dy;
    EXPECT_LT(std::hypot(dx - look.brushOffset.x, dy - look.brushOffset.y), 14.0)
        << "tip at (" << dx << ", " << dy << ") from the finger";
}

INSTANTIATE_TEST_SUITE_P(Halves, MehndiPictures,
                         ::testing::Values(HalfCase{"Hand", &kHandLook}, HalfCase{"Leg", &kLegLook}),
                         [](const auto& c) { return std::string(c.param.name); });

// The leg as the stage places it: whole (no opaque pixel on its picture's edge, none outside the
// window), large (more than three fifths of the screen's height and a third of its width), and
// every design where a child can draw all of it with the panel up and the whole cone on screen.
TEST(MehndiPictures, TheLegFillsTheStageAndItsDesignsAreWithinTheConesReach) {
    const Surface leg = loadPicture(kLegLook.limb);
    ASSERT_NE(leg, nullptr);
    const int w = cairo_image_surface_get_width(leg.get()), h = cairo_image_surface_get_height(leg.get());
    int minX = w, maxX = -1, minY = h, maxY = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (alphaOf(leg.get(), x, y) == 0) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    ASSERT_GE(maxX, 0) << "the leg is empty";
    EXPECT_TRUE(minX > 0 && minY > 0 && maxX < w - 1 && maxY < h - 1) << "the leg is cut off by its picture's edge";
    // The opaque box in stage units, y up.
    const double left = kLegLook.limbAt.x - w / 2.0 + minX, right = kLegLook.limbAt.x - w / 2.0 + maxX + 1;
    const double top = kLegLook.limbAt.y + h / 2.0 - minY, bottom = kLegLook.limbAt.y + h / 2.0 - maxY - 1;
    EXPECT_TRUE(left >= 0 && right <= 768 && bottom >= 0 && top <= 1024)
        << "the leg spans x " << left << ".." << right << ", y " << bottom << ".." << top << ": off the window";
    EXPECT_GT(top - bottom, 1024 * 0.6) << "the leg is not large on the screen";
    EXPECT_GT(right - left, 768 / 3.0) << "the leg is not large on the screen";

    // The cone's box, turned half round, with the finger at F: the tip at F + brush offset.
    const double coneW = 180, coneH = 320, ax = kConeAnchor.x * coneW, ay = kConeAnchor.y * coneH;
    for (int k = 1; k <= kDesignCount; ++k) {
        const std::string name = numbered(kLegLook.design, k);
        const Surface design = loadPicture(name);
        ASSERT_NE(design, nullptr) << name;
        for (const auto& [x, y] : inked(design.get(), kLegLook.designAt, 0)) {
            ASSERT_GE(y, kPanelTop) << name << ": henna behind the panel at " << x << "," << y;
            const double fx = x - kLegLook.brushOffset.x, fy = y - kLegLook.brushOffset.y;
            const double coneLeft = fx - (coneW - ax), coneBottom = fy - (coneH - ay);
            ASSERT_TRUE(coneLeft >= 0 && coneLeft + coneW <= 768 && coneBottom >= 0 && coneBottom + coneH <= 1024)
                << name << ": drawing at " << x << "," << y << " puts the cone off the screen";
        }
    }
}

TEST(MehndiPictures, ButtonsAndThumbnailsAreTheirSize) {
    for (const char* name : {kHandLook.swapButton, kLegLook.swapButton}) {
        const Surface s = loadPicture(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_GE(cairo_image_surface_get_width(s.get()), 70) << name;
        EXPECT_GE(cairo_image_surface_get_height(s.get()), 70) << name;
    }
    for (const Look* look : {&kHandLook, &kLegLook})
        for (int k = 1; k <= kDesignCount; ++k) {
            const Surface s = loadPicture(numbered(look->thumbnail, k));
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(cairo_image_surface_get_width(s.get()), int(kThumbSize.width));
            EXPECT_EQ(cairo_image_surface_get_height(s.get()), int(kThumbSize.height));
        }
}
