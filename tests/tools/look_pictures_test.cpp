// What a child chooses must show where it is chosen: the whole bride composed from the generated
// pictures as the stages layer her, measured where the choice is worn. The hair has one outline at
// both stages' scales, the necklaces hang above the makeup tool panel, the nose-ring chain ends in the
// hair and studs sit on the nostril, and every eyeshadow shade changes the lid.
#include "stages/makeup/makeup_layout.h"
#include "tests/tools/stage_brides.h"
#include "tests/tools/stage_pictures.h"
#include "tools/full_length_bride.h"
#include "tools/items/item_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>

using namespace assetTest;
namespace ml = makeupLayout;

namespace {

// A 768 x 1024 stage drawn by `paint`, read back pixel by pixel in stage units.
class Stage {
public:
    explicit Stage(const std::function<void(cairo_t*)>& paint)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 768, 1024), cairo_surface_destroy) {
        cairo_t* cr = cairo_create(surface_.get());
        paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surface_.get());
    }
    // Premultiplied (r, g, b, a), 0 to 255, of the pixel under stage point (x, y).
    void pixel(double x, double y, int out[4]) const {
        const int px = std::clamp(int(std::floor(x)), 0, 767), py = std::clamp(int(std::floor(1024 - y)), 0, 1023);
        uint32_t v;
        std::memcpy(&v, cairo_image_surface_get_data(surface_.get()) + py * cairo_image_surface_get_stride(surface_.get()) + px * 4, 4);
        out[0] = int(v >> 16 & 255), out[1] = int(v >> 8 & 255), out[2] = int(v & 255), out[3] = int(v >> 24);
    }
    // Hair: opaque, dark and cool (blue at least as strong as red), apart from the warm brown of the
    // outlines, which is as dark.
    bool hairAt(double x, double y) const {
        int c[4];
        pixel(x, y, c);
        return c[3] > 200 && std::max({c[0], c[1], c[2]}) < 120 && c[2] >= c[0] - 8;
    }
    // Anything else opaque: skin, clothes, outlines.
    bool otherAt(double x, double y) const {
        int c[4];
        pixel(x, y, c);
        return c[3] > 128 && !hairAt(x, y);
    }

private:
    Surface surface_;
};

// Model points to each stage: the makeup bride is the model moved by the stage's offset, the dress-up
// head the model seen through the full-length head frame.
double makeupX(double mx) { return mx + ml::kBrideOffset.x; }
double makeupY(double my) { return my + ml::kBrideOffset.y; }

Placed makeupLayer(const std::string& name, int layerIndex) {
    const ml::LayerPlace& at = ml::kLayers[layerIndex];
    return {name, at.position.x, at.position.y, at.anchor.x, at.anchor.y};
}
std::string layerName(int category, int item) { return ml::pictureName(ml::kCategories[category].layerPattern, item); }

}  // namespace

// The hair seen at both scales: on a grid of the model's points one dress-up pixel apart, around the
// head down to the shoulders and leaving out the face oval (the face's own dark features are the
// same model at both scales), the hair at the makeup point against the hair at the dress-up point.
// Points where either stage shows skin, clothes or an outline in front are left out: the two bodies
// are drawn apart, and what is asked here is whether the hair reaches as far. Drawn alike, the two
// disagree only along the antialiased rim, about 0.3 % of the points; hair that stops at the chin at
// one scale and reaches the shoulders at the other loses 2 to 3 %, so the bound sits between them.
TEST(LookPictures, EveryHairstyleHasOneOutlineAtBothScales) {
    PictureCache pictures;
    const bride::Frame head = full_length::kHeadFrame;
    for (int style = 1; style <= ml::kHairDefault; ++style) {
        const BrideLook look = with(kResetLook, &BrideLook::hair, style);
        const Stage makeup([&](cairo_t* cr) { drawMakeupBride(cr, pictures, 0, look, false); });
        const Stage dressup([&](cairo_t* cr) { drawDressupBride(cr, pictures, look, false); });
        int both = 0, either = 0;
        const double step = 1 / head.scale;
        for (double my = 250; my < 930; my += step)
            for (double mx = 120; mx < 650; mx += step) {
                const double fx = (mx - 385) / 152, fy = (my - 597) / 205;
                if (fx * fx + fy * fy < 1) continue;
                const double ux = makeupX(mx), uy = makeupY(my), dx = head.x(mx), dy = head.y(my);
                if (makeup.otherAt(ux, uy) || dressup.otherAt(dx, dy)) continue;
                const bool a = makeup.hairAt(ux, uy), b = dressup.hairAt(dx, dy);
                both += a && b;
                either += a || b;
            }
        ASSERT_GT(either, 0);
        const double iou = double(both) / either;
        EXPECT_GT(iou, 0.985) << "hairstyle " << style << ": the makeup and dress-up outlines overlap by " << iou;
    }
}

// The tool panel covers the bottom of the makeup stage while a necklace is chosen: every pendant must
// hang above its top edge.
TEST(LookPictures, EveryNecklaceHangsAboveTheToolPanel) {
    PictureCache pictures;
    cairo_surface_t* panel = pictures.get("Spa_Panel.png");
    ASSERT_NE(panel, nullptr);
    for (int n = 1; n <= ml::lookCount(ml::kNecklace); ++n) {
        const Placed neck = makeupLayer(layerName(ml::kNecklace, n), ml::kNecklaceLayer);
        cairo_surface_t* pic = pictures.get(neck.name);
        ASSERT_NE(pic, nullptr);
        const int w = cairo_image_surface_get_width(pic), h = cairo_image_surface_get_height(pic);
        const double left = neck.x - neck.ax * w, bottom = neck.y - neck.ay * h;
        double lowest = 1e9, lowestX = 0;
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) {
                const double x = left + col + 0.5, y = bottom + h - row - 0.5;
                if (alphaAt(pic, neck, x, y) > 128 && y < lowest) lowest = y, lowestX = x;
            }
        ASSERT_LT(lowest, 1e9) << neck.name << " is empty";
        const double panelTop = opaqueTop(panel, makeupToolPanel(), lowestX - 30, lowestX + 30);
        EXPECT_GT(lowest, panelTop + 2) << "necklace " << n << " hangs to y " << lowest << ", under the panel's top at " << panelTop;
    }
}

// The chain's far end is the opaque point of the nose-ring picture farthest from the nostril: it
// must lie in the hair (the hair layer or the dark hair of the body beside the ear) for every
// hairstyle, and never over the eye. A stud sits on the nostril's wing.
TEST(LookPictures, NoseRingChainsEndInTheHairAndStudsSitOnTheNostril) {
    PictureCache pictures;
    const double nostrilX = 404, nostrilY = 551;  // the wing of the nostril, model units
    for (int n = 1; n <= ml::lookCount(ml::kNoseRing); ++n) {
        const items::NoseRingLook& ring = items::kNoseRingLooks[size_t(n)];
        const Placed nose = makeupLayer(layerName(ml::kNoseRing, n), ml::kNoseRingLayer);
        cairo_surface_t* pic = pictures.get(nose.name);
        ASSERT_NE(pic, nullptr);
        const int w = cairo_image_surface_get_width(pic), h = cairo_image_surface_get_height(pic);
        const double left = nose.x - w / 2.0, bottom = nose.y - h / 2.0;
        double far = -1, endX = 0, endY = 0, sum = 0, sx = 0, sy = 0;
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) {
                const double x = left + col + 0.5, y = bottom + h - row - 0.5;
                const int a = alphaAt(pic, nose, x, y);
                if (a <= 128) continue;
                sum += a, sx += a * x, sy += a * y;
                const double d = std::hypot(x - makeupX(nostrilX), y - makeupY(nostrilY));
                if (d > far) far = d, endX = x, endY = y;
            }
        ASSERT_GT(sum, 0) << nose.name << " is empty";
        // The end's ornament: what is opaque within 10 units of the farthest point.
        double endSum = 0, ex = 0, ey = 0;
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) {
                const double x = left + col + 0.5, y = bottom + h - row - 0.5;
                const int a = alphaAt(pic, nose, x, y);
                if (a > 128 && std::hypot(x - endX, y - endY) < 10) endSum += a, ex += a * x, ey += a * y;
            }
        endX = ex / endSum, endY = ey / endSum;
        if (ring.stud) {
            EXPECT_LT(std::hypot(sx / sum - makeupX(nostrilX), sy / sum - makeupY(nostrilY)), 4) << "stud " << n << " off the nostril";
            continue;
        }
        if (!ring.chain) continue;
        const double mx = endX - ml::kBrideOffset.x, my = endY - ml::kBrideOffset.y;
        EXPECT_FALSE(std::abs(mx - bride::kEyeCentreX[1]) < 56 && std::abs(my - bride::joints::kEyeY) < 32)
            << "nose ring " << n << "'s chain ends on the eye at " << mx << ", " << my;
        // In the hairstyle's layer (its buns, locks and flowers) or in her own hair of the body beside
        // the ear.
        const Stage bare([&](cairo_t* cr) { drawMakeupBride(cr, pictures, 0, kResetLook, false); });
        for (int style = 1; style <= ml::kHairDefault; ++style) {
            const Placed hair = makeupLayer(layerName(ml::kHair, style), ml::kHairFrontLayer);
            cairo_surface_t* hairPic = pictures.get(hair.name);
            ASSERT_NE(hairPic, nullptr);
            EXPECT_TRUE(alphaAt(hairPic, hair, endX, endY) > 128 || bare.hairAt(endX, endY))
                << "nose ring " << n << "'s chain ends outside hairstyle " << style << " at " << mx << ", " << my;
        }
    }
}

// The lid between the lash line and the brow, both eyes, as the makeup stage composes it (liner,
// lashes and brows over it), against no eyeshadow. 3 % RMSE is where a shade starts to show at all;
// to read at a glance on a child's screen it must change the lid by 8 % (about 20 levels a channel
// on average), as the strong shades do by far.
TEST(LookPictures, EveryEyeshadowShadeShowsOnTheLid) {
    PictureCache pictures;
    auto lid = [&](int shade) {
        return Stage([&](cairo_t* cr) { drawMakeupBride(cr, pictures, 0, with(kResetLook, &BrideLook::shadow, shade)); });
    };
    const Stage none = lid(0);
    for (int shade = 1; shade <= ml::lookCount(ml::kEyeshadow); ++shade) {
        const Stage with = lid(shade);
        double sq = 0;
        int samples = 0;
        for (double ex : bride::kEyeCentreX)
            for (double my = 640.5; my < 678; my += 1)
                for (double mx = ex - 44.5; mx < ex + 44; mx += 1) {
                    int a[4], b[4];
                    with.pixel(makeupX(mx), makeupY(my), a);
                    none.pixel(makeupX(mx), makeupY(my), b);
                    for (int k = 0; k < 3; ++k) sq += std::pow((a[k] - b[k]) / 255.0, 2);
                    samples += 3;
                }
        const double rmse = std::sqrt(sq / samples);
        EXPECT_GE(rmse, 0.08) << "eyeshadow " << shade << " changes the lid by " << rmse * 100 << " % RMSE";
    }
}
