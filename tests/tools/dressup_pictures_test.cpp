// The dress-up bride's dress pictures, placed where the stage places the dress layer (the numbers
// come from the stage's layout header and the full-length bride's landmarks): her hands come to
// rest on her hips in every dress, and the dresses come in cuts whose outlines differ.
#include "stages/dressup/dressup_layout.h"
#include "tests/tools/asset_files.h"
#include "tests/tools/stage_pictures.h"
#include "tools/full_length_bride.h"
#include "tools/kit/color.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace assetTest;
namespace du = dressupLayout;

namespace {

// Every dress of both sets, with its picture's name.
struct Dress {
    int set, number;
    std::string name() const { return du::pictureName(du::kCategories[set].layerPattern, number); }
};
std::vector<Dress> allDresses() {
    std::vector<Dress> out;
    for (int set = 1; set <= 2; ++set)
        for (int n = 1; n <= du::kDressCount; ++n) out.push_back({set, n});
    return out;
}

// The picture's pixel under stage point (x, y), as the stage places the dress layer.
struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
};
Pixel pixelAt(cairo_surface_t* s, double x, double y) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int px = int(std::floor(x - du::kDress.position.x + w / 2.0));
    const int py = int(std::floor(h / 2.0 - (y - du::kDress.position.y)));
    if (px < 0 || py < 0 || px >= w || py >= h) return {};
    const unsigned char* p = cairo_image_surface_get_data(s) + py * cairo_image_surface_get_stride(s) + px * 4;
    return {p[2], p[1], p[0], p[3]};
}

// Opaque and within a few steps of the skin's shade-to-light ramp.
bool isSkin(Pixel p) {
    if (p.a < 250) return false;
    const kit::Rgba a = kit::palette::skin, b = kit::palette::skinLight;
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        const int d = std::abs(p.r - int(255 * (a.r + (b.r - a.r) * t))) + std::abs(p.g - int(255 * (a.g + (b.g - a.g) * t))) +
                      std::abs(p.b - int(255 * (a.b + (b.b - a.b) * t)));
        if (d <= 24) return true;
    }
    return false;
}

}  // namespace

// Skin over a whole 3 x 3 patch around stage point (x, y): a hand, not a motif's edge in a
// colour close to the skin's.
bool skinPatch(cairo_surface_t* s, double x, double y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (!isSkin(pixelAt(s, x + dx, y + dy))) return false;
    return true;
}

// The lowest skin beside the body and above the knees (her fingertips: the midriff lies within
// the centre band) is at her hips, on both sides, whatever she wears.
TEST(DressupPictures, HerHandsEndAtHerHips) {
    constexpr double kBound = 12;   // stage units above or below the hip line
    constexpr double kBeside = 40;  // clear of the midriff's skin
    for (const Dress& d : allDresses()) {
        const Surface pic = loadPicture(d.name());
        ASSERT_TRUE(pic) << d.name();
        for (double side : {-1.0, 1.0}) {
            double lowest = 1e9;
            for (double y = 450; y < 800 && lowest > y; ++y)
                for (double dx = kBeside; dx < 120; ++dx)
                    if (skinPatch(pic.get(), full_length::kCentreX + side * dx, y)) lowest = std::min(lowest, y);
            EXPECT_NEAR(lowest, full_length::kHipY, kBound) << d.name() << (side < 0 ? " left" : " right");
        }
    }
}

// One dress of each cut, worn: at least four cuts, and any two cover the stage differently
// (intersection over union of their opaque areas below the bound).
TEST(DressupPictures, EveryCutHasAnOutlineOfItsOwn) {
    constexpr double kMaxOverlap = 0.8;
    std::map<full_length::Garment, Dress> firstOfCut;
    for (const Dress& d : allDresses()) firstOfCut.emplace(full_length::dressLook(d.set, d.number).garment, d);
    ASSERT_GE(firstOfCut.size(), 4u);
    std::vector<std::pair<std::string, Surface>> masks;
    for (const auto& [cut, d] : firstOfCut) masks.emplace_back(d.name(), loadPicture(d.name()));
    for (size_t i = 0; i < masks.size(); ++i)
        for (size_t j = i + 1; j < masks.size(); ++j) {
            ASSERT_TRUE(masks[i].second && masks[j].second);
            long both = 0, either = 0;
            for (double y = 100; y < 820; y += 2)
                for (double x = 140; x < 740; x += 2) {
                    const bool a = pixelAt(masks[i].second.get(), x, y).a > 128, b = pixelAt(masks[j].second.get(), x, y).a > 128;
                    both += a && b;
                    either += a || b;
                }
            ASSERT_GT(either, 0);
            EXPECT_LT(double(both) / double(either), kMaxOverlap) << masks[i].first << " and " << masks[j].first;
        }
}
