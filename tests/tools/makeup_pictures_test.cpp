// The makeup stage's pictures placed where the stage places them (the numbers come from the stage's
// own layout header): face layers must lie in register with the body and stay inside their
// pictures, the item cards must stack between the side arrows, and the painting tools must carry
// their working end where the colour is laid. (`make mockups` draws a sheet of a few looks from the
// same pictures, for review.)
#include "stages/makeup/makeup_layout.h"
#include "tests/tools/asset_files.h"
#include "tests/tools/stage_pictures.h"
#include "tools/items/item_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace assetTest;
namespace ml = makeupLayout;

namespace {


// Loads the pictures and measures them for every test below. GoogleTest builds a new fixture for
// each test, so the cache lasts for one test and nothing carries over to the next.
class MakeupPictures : public ::testing::Test {
protected:
    // The first request loads the picture and later ones reuse it. The cache owns the surface, so
    // callers borrow the pointer and must not destroy it. A failed load is cached as well: each
    // further request fails the expectation again and returns null, which callers have to handle.
    cairo_surface_t* get(const std::string& name) {
        auto it = cache_.find(name);
        if (it == cache_.end()) it = cache_.emplace(name, loadPicture(name)).first;
        EXPECT_NE(it->second, nullptr) << "cannot read " << name;
        return it->second.get();
    }
    int width(const std::string& name) { return get(name) ? cairo_image_surface_get_width(get(name)) : 0; }
    int height(const std::string& name) { return get(name) ? cairo_image_surface_get_height(get(name)) : 0; }
    Placed layer(const std::string& name, int layerIndex) {
        // The position is where the picture's anchor lands on the stage, and the anchor is a
        // fraction of the picture's size measured from its lower left.
        const ml::LayerPlace& at = ml::kLayers[layerIndex];
        return {name, at.position.x, at.position.y, at.anchor.x, at.anchor.y};
    }
    // Fully clear rows at the top (or bottom) of a picture.
    int clearRows(const std::string& name, bool top) {
        cairo_surface_t* s = get(name);
        if (!s) return 0;
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* px = cairo_image_surface_get_data(s);
        // Walks inward from the chosen edge to the first row with a pixel above alpha 16, so a
        // faint soft edge still counts as clear. In a picture 100 high whose lowest visible row is
        // 90, the bottom count is 9. A wholly clear picture gives its full height.
        for (int k = 0; k < h; ++k) {
            const int row = top ? k : h - 1 - k;
            for (int x = 0; x < w; ++x)
                if (px[row * stride + x * 4 + 3] > 16) return k;
        }
        return h;
    }
    int alpha(const Placed& p, double x, double y) {
        // An unreadable picture counts as clear everywhere; get has already recorded the failure.
        cairo_surface_t* s = get(p.name);
        return s ? alphaAt(s, p, x, y) : 0;
    }

private:
    std::map<std::string, Surface> cache_;
};

}  // namespace

namespace {

// Every number the stage can store for a category, which it puts into the face layer's name.
std::vector<int> storable(int category) {
    std::vector<int> n;
    const int last = (category == ml::kEyeshadow || category == ml::kBlush) ? ml::lookCount(category)
                                                                             : ml::noneItem(category);
    for (int i = 1; i <= last; ++i) n.push_back(i);
    return n;
}

// The bride model's points, moved into the makeup stage.
struct Pt {
    double x, y;
};
// A plain shift without scaling, so distances measured on the model hold on the stage.
Pt onStage(double mx, double my) { return {mx + ml::kBrideOffset.x, my + ml::kBrideOffset.y}; }


}  // namespace

// A missing layer fails inside get, so the border check proves that the picture exists as well as
// that it is whole. Categories count from 1.
TEST_F(MakeupPictures, EveryStorableLookHasItsLayerAndNothingIsCutOffAtItsEdges) {
    auto checkBorder = [&](const std::string& name) {
        cairo_surface_t* s = get(name);
        if (!s) return;
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* px = cairo_image_surface_get_data(s);
        // Counts pixels on the outermost ring with alpha above 16. One such pixel is enough to
        // fail, while a fainter soft edge is let through.
        int edge = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && px[y * stride + x * 4 + 3] > 16) ++edge;
        EXPECT_EQ(edge, 0) << name << " is cut off at its edge";
    };
    for (int c = 1; c <= ml::kCategoryCount; ++c)
        for (int n : storable(c)) checkBorder(ml::pictureName(ml::kCategories[c].layerPattern, n));
    // Just the styles in this list have a second hair picture, the one that hangs behind the body.
    for (int style : ml::kHairWithBack) checkBorder(ml::pictureName(ml::kHairBackPattern, style));
}

TEST_F(MakeupPictures, FaceLayersLieInRegisterWithTheBody) {
    const Placed body = layer(ml::kBodyPicture, ml::kBodyLayer);
    // The opaque centre of a picture placed at its layer, in stage units.
    auto centroid = [&](const Placed& p, double& cx, double& cy) {
        cairo_surface_t* s = get(p.name);
        ASSERT_NE(s, nullptr);
        const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        double sum = 0, sx = 0, sy = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double a = alpha(p, p.x - w * p.ax + x + 0.5, p.y + h * (1 - p.ay) - y - 0.5);
                sum += a, sx += a * (p.x - w * p.ax + x + 0.5), sy += a * (p.y + h * (1 - p.ay) - y - 0.5);
            }
        ASSERT_GT(sum, 0) << p.name << " is empty";
        cx = sx / sum, cy = sy / sum;
    };
    for (int n : storable(ml::kLipstick)) {
        double cx, cy;
        centroid(layer(ml::pictureName(ml::kCategories[ml::kLipstick].layerPattern, n), ml::kLipsLayer), cx, cy);
        const Pt lips = onStage(385.5, 462);
        EXPECT_NEAR(cx, lips.x, 2.5) << "lips " << n;
        EXPECT_NEAR(cy, lips.y, 6) << "lips " << n;
        EXPECT_EQ(alpha(body, lips.x, lips.y + 40), 255) << "the lips lie on the face";
    }
    for (int n = 1; n <= ml::lookCount(ml::kBindi); ++n) {
        double cx, cy;
        centroid(layer(ml::pictureName(ml::kCategories[ml::kBindi].layerPattern, n), ml::kBindiLayer), cx, cy);
        const Pt bindi = onStage(386.5, 695.7);
        EXPECT_NEAR(cx, bindi.x, 2) << "bindi " << n;
        EXPECT_NEAR(cy, bindi.y, 10) << "bindi " << n;
    }
    // Lenses show only through the body's eye openings, and fill them at the iris.
    for (int n : storable(ml::kEyeLens)) {
        const Placed lens = layer(ml::pictureName(ml::kCategories[ml::kEyeLens].layerPattern, n), ml::kEyeLensLayer);
        int shown = 0, hidden = 0;
        for (double y = 595.5; y < 670; y += 1)
            for (double x = 240.5; x < 545; x += 1)
                if (alpha(lens, x, y) > 200) (alpha(body, x, y) > 200 ? hidden : shown)++;
        EXPECT_GT(shown, 2000) << "lens " << n;
        EXPECT_LT(hidden, shown / 50) << "lens " << n << " spills over the skin";
        for (double ex : {286.0, 487.0}) EXPECT_EQ(alpha(lens, onStage(ex, 632).x, onStage(ex, 632).y), 255) << "lens " << n;
    }
    // Eyeshadow colours the lids, never the eyes.
    for (int n : storable(ml::kEyeshadow)) {
        const Placed shadow = layer(ml::pictureName(ml::kCategories[ml::kEyeshadow].layerPattern, n), ml::kEyeshadowLayer);
        for (double ex : {286.0, 487.0}) {
            EXPECT_GT(alpha(shadow, onStage(ex, 655).x, onStage(ex, 655).y), 80) << "shadow " << n << " on the lid";
            EXPECT_EQ(alpha(shadow, onStage(ex, 632).x, onStage(ex, 632).y), 0) << "shadow " << n << " over the eye";
        }
    }
    // Jewellery hangs where the bride wears it: rings through the nostril, earrings from both lobes,
    // the necklace on the neck and chest, and the hair frames the face but leaves it clear.
    auto near = [&](const Placed& p, Pt at, double r) {
        for (double dy = -r; dy <= r; dy += 1)
            for (double dx = -r; dx <= r; dx += 1)
                if (alpha(p, at.x + dx, at.y + dy) > 128) return true;
        return false;
    };
    for (int n = 1; n <= ml::lookCount(ml::kNoseRing); ++n) {
        const Placed nose = layer(ml::pictureName(ml::kCategories[ml::kNoseRing].layerPattern, n), ml::kNoseRingLayer);
        EXPECT_TRUE(near(nose, onStage(412, 552), 6)) << "nose ring " << n;
        const Placed ears = layer(ml::pictureName(ml::kCategories[ml::kEarring].layerPattern, n), ml::kEarringLayer);
        for (double lobe : {228.0, 542.0}) EXPECT_TRUE(near(ears, onStage(lobe, 572), 6)) << "earring " << n << " at " << lobe;
        const Placed neck = layer(ml::pictureName(ml::kCategories[ml::kNecklace].layerPattern, n), ml::kNecklaceLayer);
        int on = 0, off = 0;
        for (double y = 110.5; y < 352; y += 2)
            for (double x = 240.5; x < 545; x += 2)
                if (alpha(neck, x, y) > 128) (alpha(body, x, y) > 128 ? on : off)++;
        EXPECT_GT(on, 100) << "necklace " << n;
        EXPECT_EQ(off, 0) << "necklace " << n << " hangs off the body";
    }
    for (int n : storable(ml::kHair)) {
        const Placed hair = layer(ml::pictureName(ml::kCategories[ml::kHair].layerPattern, n), ml::kHairFrontLayer);
        EXPECT_EQ(alpha(hair, onStage(385, 860).x, onStage(385, 860).y), 255) << "hair " << n << " crown";
        for (Pt p : {onStage(385, 600), onStage(386.5, 720), onStage(290, 630), onStage(480, 512), onStage(385, 462)})
            EXPECT_EQ(alpha(hair, p.x, p.y), 0) << "hair " << n << " over the face at " << p.x << ", " << p.y;
    }
}

TEST_F(MakeupPictures, ItemCardsStackBetweenTheSideArrowsOfBothColumns) {
    // A column: where its pages stand and where its arrows bound them.
    struct Column {
        const char* stage;
        double x, pageY, nextArrowY, prevArrowY;
    };
    const Column makeup{"makeup", ml::kThumbColumnX, ml::kItemPageOrigin.y, ml::kSideNext.y, ml::kSidePrev.y};
    const double arrowH = height("Mackup_SideNext.png");
    ASSERT_EQ(arrowH, height("Mackup_Side_Prev.png"));
    auto checkPage = [&](const Column& col, const std::string& what, const std::vector<std::string>& names, double startY,
                         double gap) {
        double y = col.pageY + startY, lastTop = col.nextArrowY + arrowH / 2;
        bool first = true;
        for (const std::string& name : names) {
            const double h = height(name), w = width(name);
            // The first card's box must clear the arrow's; later cards' visible cards must not overlap.
            const double bottom = first ? y - h / 2 : y - h / 2 + clearRows(name, false);
            EXPECT_GE(bottom, lastTop - 0.01) << col.stage << " " << what << ": " << name << " overlaps what is below it";
            first = false;
            EXPECT_LE(w, 120) << name;
            EXPECT_LE(col.x + w / 2, ml::kDesignWidth) << name << " runs off the screen";
            lastTop = y + h / 2 - clearRows(name, true);
            y += h + gap;
        }
        EXPECT_LE(lastTop + clearRows(names.back(), true), col.prevArrowY - arrowH / 2 + 0.01) << col.stage << " " << what << " reaches the back arrow";
    };
    for (int c = 1; c <= ml::kCategoryCount; ++c)
        for (int p = 0; p < ml::kItemPages[c].pageCount; ++p) {
            const ml::ItemPage& page = ml::kItemPages[c].pages[p];
            std::vector<std::string> names;
            for (int i = 0; i < page.count; ++i) {
                const int item = page.items[i];
                const bool none = item == ml::noneItem(c);
                names.push_back(none ? ml::kCategories[c].noneThumb : ml::pictureName(ml::kCategories[c].thumbPattern, item));
            }
            checkPage(makeup, ml::kCategories[c].key + std::string(" page ") + std::to_string(p + 1), names, page.startY, page.gap);
        }
    // The dress-up stage stacks the hair and jewellery cards in its own, lower column: the first
    // two pages of each, with their start y, new-page y and gap.
    const Column dressup{"dress-up", 0, 250, 211.9, 819.58};
    struct Reused {
        int category;
        const char* none;
        double startY, pageY, gap, x;
        int perPage;
    };
    const Reused reused[] = {{ml::kHair, "Mackup_Thumb_hair11.png", 50, 43, -12.5, 714, 5},
                             {ml::kBindi, "comon.png", 75, 75, 0, 724, 5},
                             {ml::kTikka, "comon.png", 75, 72, 0, 724, 5},
                             {ml::kEarring, "Earring.png", 100, 87, -1, 724, 4},
                             {ml::kNoseRing, "comon.png", 65, 60, 0, 724, 5},
                             {ml::kNecklace, "Mackup_Thumb_necklase11.png", 80, 75, 10, 719, 5}};
    for (const Reused& r : reused) {
        std::vector<std::string> first, second;
        for (int i = 1; i < r.perPage; ++i) first.push_back(ml::pictureName(ml::kCategories[r.category].thumbPattern, i));
        first.push_back(r.none);
        for (int i = r.perPage; i < 2 * r.perPage; ++i) second.push_back(ml::pictureName(ml::kCategories[r.category].thumbPattern, i));
        Column col = dressup;
        col.x = r.x;
        checkPage(col, ml::kCategories[r.category].key + std::string(" page 1"), first, r.startY, r.gap);
        checkPage(col, ml::kCategories[r.category].key + std::string(" page 2"), second, r.pageY, r.gap);
    }
}

TEST_F(MakeupPictures, PaintingToolsCarryTheirWorkingEndWhereTheColourIsLaid) {
    const ml::PaintingTool* tools = ml::kPaintingTools;
    const std::string pictures[3] = {ml::kToolButtons[tools[0].button].picture, ml::kToolButtons[tools[1].button].picture,
                                     ml::pictureName(ml::kLipstickPattern, 1)};
    for (int t = 0; t < ml::kPaintingToolCount; ++t)
        for (int shade : {1, 11}) {
            // The first two tools have a single picture each, so they are tested once; the
            // lipstick is tested in shades 1 and 11.
            if (t < 2 && shade != 1) continue;
            const std::string name = t == 2 ? ml::pictureName(ml::kLipstickPattern, shade) : pictures[t];
            // The finger at (400, 500); the copy is drawn at the stroke point raised by its offset.
            const double fx = 400, fy = 500;
            // Uses the same placing as the mock-up, but starts from the finger: the copy's anchor
            // goes copyRaise above it and the colour lands dabRaise above it.
            const Placed tool{name, fx, fy + tools[t].copyRaise, tools[t].anchor.x, tools[t].anchor.y};
            const double dabY = fy + tools[t].dabRaise;
            // The tip must be solid exactly above the finger, since the dab has the finger's x.
            EXPECT_EQ(alpha(tool, fx, dabY), 255) << name << " has no tip where the colour is laid";
            // The working end is the tool's top: nothing of it reaches far above the dab.
            double top = dabY;
            while (alpha(tool, fx, top + 1) > 16 || alpha(tool, fx - 4, top + 1) > 16 || alpha(tool, fx + 4, top + 1) > 16) top += 1;
            EXPECT_LT(top - dabY, 40) << name << " reaches " << top - dabY << " above its dab";
            // And the hand holds the tool below its working end.
            EXPECT_GT(alpha(tool, fx, fy + tools[t].copyRaise - 8), 128) << name << " is not held at the finger";
        }
}

TEST_F(MakeupPictures, ToolButtonsAreFingerSizedAndDoNotOverlapOnTheirPage) {
    for (int p = 1; p <= ml::kToolPageCount; ++p) {
        const ml::ToolPage& page = ml::kToolPages[p];
        for (int i = 0; i < page.count; ++i) {
            const ml::ToolButtonPlace& a = ml::kToolButtons[page.buttons[i]];
            // The longer side needs 70 units and the shorter 36, which lets a slim tool pass as
            // long as it is long enough to touch.
            EXPECT_GE(std::max(width(a.picture), height(a.picture)), 70) << a.picture;
            EXPECT_GE(std::min(width(a.picture), height(a.picture)), 36) << a.picture;
            // Starting after i compares each pair once and keeps a button from being tested
            // against itself.
            for (int j = i + 1; j < page.count; ++j) {
                const ml::ToolButtonPlace& b = ml::kToolButtons[page.buttons[j]];
                // Boxes are clear of each other when their centres are at least half the summed
                // sizes apart on one axis. Widths of 80 and 100 need 90 units; touching edges
                // pass.
                const bool apartX = std::abs(a.position.x - b.position.x) >= (width(a.picture) + width(b.picture)) / 2.0;
                const bool apartY = std::abs(a.position.y - b.position.y) >= (height(a.picture) + height(b.picture)) / 2.0;
                EXPECT_TRUE(apartX || apartY) << a.picture << " overlaps " << b.picture;
            }
        }
    }
}
