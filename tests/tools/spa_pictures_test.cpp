// The spa's pictures placed where the stage places them: the bride's layers
// must line up, the tools must work where they are drawn to work, and the
// tray's thumbnails must not hide each other. (`make mockups` draws three moments
// of the stage from the same pictures, for review.)
#include "tests/tools/asset_files.h"
#include "tests/tools/spa_placed.h"
#include "tests/tools/stage_pictures.h"

#include "stages/spa/spa_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace assetTest;
using namespace spaPlaced;

namespace {

using spaLayout::kRubPoints;

// GoogleTest builds a new fixture for each test, so the cache lives for one test and a picture
// used by two tests is read in both.
class SpaPictures : public ::testing::Test {
protected:
    // Looks the name up in the cache and loads it on a miss. A failed load is cached as null too,
    // so it is reported once per test. The surface stays owned by the cache; growing the vector
    // moves the owners, not the surfaces, so pointers handed out earlier stay valid.
    cairo_surface_t* get(const std::string& name) {
        for (auto& [n, s] : cache_)
            if (n == name) return s.get();
        cache_.emplace_back(name, loadPicture(name));
        EXPECT_NE(cache_.back().second, nullptr) << "cannot read " << name;
        return cache_.back().second.get();
    }
    // A picture that failed to load reads as fully clear. Checks that expect 0 would then pass,
    // but get has already failed the test.
    int alpha(const Placed& p, double x, double y) {
        cairo_surface_t* s = get(p.name);
        return s ? alphaAt(s, p, x, y) : 0;
    }
    // Stage pixels (centres) of the eye openings: where the body is see-through over the whites.
    std::vector<std::pair<double, double>> eyeOpenings() {
        // Walks pixel centres in a box around both eyes: 315 columns (230.5 to 544.5) by 90 rows
        // (590.5 to 679.5). Asking for whites behind the hole keeps out other clear spots of the
        // body.
        std::vector<std::pair<double, double>> pts;
        for (double y = 590.5; y < 680; y += 1)
            for (double x = 230.5; x < 545; x += 1)
                if (alpha(kBody, x, y) < 128 && alpha(kEyeBack, x, y) > 200) pts.emplace_back(x, y);
        return pts;
    }

private:
    std::vector<std::pair<std::string, Surface>> cache_;
};

struct Box {
    double x0, y0, x1, y1;
    // Clamps each side at 0, so an inverted box has no area. Without it two negative sides would
    // multiply to a positive area.
    double area() const { return std::max(0.0, x1 - x0) * std::max(0.0, y1 - y0); }
};

Box boxOf(cairo_surface_t* s, double cx, double cy) {
    const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    return {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
}

}  // namespace

TEST_F(SpaPictures, EyesShowThroughTheBodyAndClosedLidsCoverThem) {
    const auto openings = eyeOpenings();
    // Stops here when few openings are found, because the count below would be 0 for an empty list
    // whatever the lids look like.
    ASSERT_GT(openings.size(), 2000u) << "the body should leave both eyes open";
    for (double ex : {286.0, 487.0}) {
        EXPECT_EQ(alpha(kBody, ex, 630), 0) << "eye at " << ex;
        EXPECT_GT(alpha(kEyeBall, ex, 632), 200) << "iris at " << ex;
    }
    EXPECT_EQ(alpha(kBody, 386, 560), 255) << "the nose is skin";
    size_t uncovered = 0;
    for (auto [x, y] : openings) uncovered += alpha(kClosed, x, y) < 230;
    EXPECT_EQ(uncovered, 0u) << "closed lids leave parts of the open eyes showing";
}

TEST_F(SpaPictures, HairFramesTheFaceAndLeavesTheForeheadFree) {
    EXPECT_EQ(alpha(kHair, 386, 735), 0) << "forehead";
    for (const auto& h : kHairs) EXPECT_EQ(alpha(kHair, h.x, h.y), 0) << "brow hair at " << h.x;
    EXPECT_GT(alpha(kHair, 385, 880), 200) << "crown";
    EXPECT_GT(alpha(kHair, 215, 720), 200) << "left temple";
    EXPECT_GT(alpha(kHair, 555, 720), 200) << "right temple";
}

TEST_F(SpaPictures, StrayHairsSitOnTheBrows) {
    for (const auto& h : kHairs) {
        int best = 0;
        // Takes the strongest alpha on an 11 x 11 grid around the hair's point, so the brow need
        // only come within 10 units of it on either axis.
        for (double dy = -10; dy <= 10; dy += 2)
            for (double dx = -10; dx <= 10; dx += 2) best = std::max(best, alpha(kBrows, h.x + dx, h.y + dy));
        EXPECT_GT(best, 200) << "hair at " << h.x << ", " << h.y << " is not on a brow";
    }
}

TEST_F(SpaPictures, PimplesShowAndDirtLiesWhereTheFaceIsRubbed) {
    for (const auto& p : kPimples) EXPECT_LT(alpha(kHair, p.x, p.y + 6), 64) << "hair hides the pimple at " << p.x << ", " << p.y;
    std::vector<std::pair<double, double>> spots;
    for (const auto& p : kPimples) spots.emplace_back(p.x, p.y);
    for (const auto& p : kRubPoints) spots.emplace_back(p.x, p.y);
    for (auto [x, y] : spots) {
        if (alpha(kHair, x, y) > 128) continue;  // under the hair the dirt is never seen
        EXPECT_EQ(alpha(kBody, x, y), 255) << "no skin under " << x << ", " << y;
        int most = 0;
        // One layer is enough: the four dirt pictures are not added up.
        for (const Placed& d : kDirt) most = std::max(most, alpha(d, x, y));
        EXPECT_GE(most, 40) << "no dirt at " << x << ", " << y;
    }
}

TEST_F(SpaPictures, MasksCoverTheSkinButNotTheEyesOrLips) {
    for (const Placed& m : kMasks) {
        for (double ex : {286.0, 487.0}) EXPECT_EQ(alpha(m, ex, 630), 0) << m.name;
        EXPECT_EQ(alpha(m, 385.5, 462), 0) << m.name << " lips";
        // Naming std::pair in the first entry fixes the element type, so the bare braces after it
        // can convert.
        for (auto [x, y] : {std::pair{290.0, 512.0}, {480.0, 512.0}, {386.0, 735.0}, {386.0, 560.0}, {385.0, 415.0}})
            EXPECT_GT(alpha(m, x, y), 200) << m.name << " at " << x << ", " << y;
    }
}

TEST_F(SpaPictures, CucumberSlicesAtRestCoverTheEyes) {
    const Placed slices[2] = {at("Spa_use_cucumber.png", spaLayout::kSliceRest[1]), at("Spa_use_cucumber.png", spaLayout::kSliceRest[2])};
    const auto openings = eyeOpenings();
    ASSERT_FALSE(openings.empty());
    size_t seen = 0;
    for (auto [x, y] : openings) seen += std::max(alpha(slices[0], x, y), alpha(slices[1], x, y)) < 200;
    // Allows less than 2 percent without dividing: with 2500 opening pixels, 49 may show (2450 <
    // 2500) but 50 may not.
    EXPECT_LT(seen * 50, openings.size()) << seen << " eye pixels show past the slices";
}

TEST_F(SpaPictures, ToolsAreDrawnWhereTheyWork) {
    struct Tool {
        const char* name;
        double dx, dy;     // working point from the finger
        bool minusHalfWidth;  // the extractor's reach also depends on its width
    };
    const Tool tools[] = {{"Spa_UseBrush1.png", 0, 100, false}, {"Spa_UseBrush2.png", 0, 100, false}, {"Spa_UseBrush3.png", 0, 100, false},
                          {"Spa_Twizzer_use1.png", -160, 38, false}, {"Spa_Twizzer_use2.png", -160, 38, false},
                          {"Pimple_Use.png", -55, 0, true}, {"Spa_SteamerUse.png", 0, 80, false}};
    // Runs parallel to tools: entry i is the anchor of tool i, so a new tool needs a row in both.
    const double anchors[][2] = {{0.5, 0.3}, {0.5, 0.3}, {0.5, 0.3}, {0.8, 0.3}, {0.8, 0.3}, {0.8, 0.3}, {0.5, 0.3}};
    for (size_t i = 0; i < std::size(tools); ++i) {
        cairo_surface_t* s = get(tools[i].name);
        if (!s) continue;
        const Placed p{tools[i].name, 400, 500, anchors[i][0], anchors[i][1]};
        // The finger stands at (400, 500). The tweezers' point is then (240, 538); an extractor
        // picture 100 wide would reach to 400 - 55 - 50 = 295.
        const double wx = 400 + tools[i].dx - (tools[i].minusHalfWidth ? cairo_image_surface_get_width(s) / 2.0 : 0);
        const double wy = 500 + tools[i].dy;
        // The best of 17 x 17 samples counts, which gives the working point 8 units of slack each
        // way.
        int best = 0;
        for (double dy = -8; dy <= 8; dy += 1)
            for (double dx = -8; dx <= 8; dx += 1) best = std::max(best, alpha(p, wx + dx, wy + dy));
        EXPECT_GT(best, 128) << tools[i].name << " shows nothing at its working point";
    }
}

TEST_F(SpaPictures, ThumbnailsOnAPageKeepApart) {
    struct Thumb {
        const char* name;
        double x, y;
    };
    const Thumb next{"Spa_Next.png", 733.96, 137.24}, prev{"Spa_Prev.png", 30.69, 136.16};
    const std::vector<std::vector<Thumb>> pages = {
        {{"Soap_Thumb1.png", 172.9, 142.21}, {"Shower_Thumb.png", 374, 176.61}, {"Spa_Towel_Thumb.png", 579.21, 134.65}, next, prev},
        {{"Spa_Panel_Mask1.png", 165.88, 152.15}, {"Spa_Panel_Brush1.png", 233.31, 165.12}, {"Shower_Thumb.png", 374, 176.61},
         {"Spa_Towel_Thumb.png", 579.21, 134.65}, next, prev},
        {{"Spa_Panel_Mask2.png", 165.88, 152.15}, {"Spa_Panel_Brush2.png", 233.31, 165.12}, next, prev},
        {{"Spa_Panel_Mask3.png", 165.88, 152.15}, {"Spa_Panel_Brush3.png", 233.31, 165.12}, next, prev},
        {{"Spa_panel_Left_eye.png", 242.82, 136.16}, {"Spa_panel_Right_eye.png", 156.47, 148.05},
         {"Spa_Twizzer_Thumb.png", 428.47, 137.67}, {"Pimpl_Thumb.png", 602.66, 140.7}, next, prev},
        {{"Spa_Panel_cucumber1.png", 159.46, 170.64}, {"Spa_Panel_cucumber2.png", 245.37, 166.53}, {"Spa_SteamerThumb.png", 413, 186.95},
         {"Spa_Towel_Thumb.png", 600, 134.65}, next, prev},
    };
    for (const auto& page : pages)
        for (size_t i = 0; i < page.size(); ++i)
            for (size_t j = i + 1; j < page.size(); ++j) {
                cairo_surface_t* a = get(page[i].name);
                cairo_surface_t* b = get(page[j].name);
                if (!a || !b) continue;
                const Box ba = boxOf(a, page[i].x, page[i].y), bb = boxOf(b, page[j].x, page[j].y);
                // The overlap runs from the larger near edge to the smaller far edge: x spans
                // 0..100 and 80..160 share 80..100. Boxes that do not meet give an inverted box,
                // which counts as 0.
                const Box both{std::max(ba.x0, bb.x0), std::max(ba.y0, bb.y0), std::min(ba.x1, bb.x1), std::min(ba.y1, bb.y1)};
                // Measured against the smaller box: pictures of 100 x 100 and 80 x 80 may share
                // less than 0.12 * 6400 = 768 square units.
                EXPECT_LT(both.area(), 0.12 * std::min(ba.area(), bb.area())) << page[i].name << " and " << page[j].name;
            }
}

TEST_F(SpaPictures, ButtonsAndTheEraserDabHaveTheirSizes) {
    for (const char* name : {"Spa_Next.png", "Spa_Prev.png"}) {
        cairo_surface_t* s = get(name);
        if (!s) continue;
        EXPECT_GE(cairo_image_surface_get_width(s), 70) << name;
        EXPECT_GE(cairo_image_surface_get_height(s), 70) << name;
    }
    cairo_surface_t* dab = get("brush.png");
    ASSERT_NE(dab, nullptr);
    const int w = cairo_image_surface_get_width(dab);
    EXPECT_GE(w, 40);
    EXPECT_LE(w, 60);
    // The default anchor is the picture's middle, so (0, 0) is the dab's centre and offsets are
    // distances from it.
    const Placed p{"brush.png", 0, 0};
    EXPECT_GT(alpha(p, 0, 0), 240) << "the dab's middle erases fully";
    // For a dab 50 wide this samples 22.5 units out, 2.5 short of its edge; the next check
    // compares 15 with 21.
    EXPECT_LT(alpha(p, w * 0.45, 0), 40) << "the dab fades out towards its edge";
    EXPECT_GT(alpha(p, w * 0.3, 0), alpha(p, w * 0.42, 0)) << "the dab falls off softly";
}
