// The dress-up bride's dress pictures, placed where the stage places the dress layer (the numbers
// come from the stage's layout header and the full-length bride's landmarks): her hands come to
// rest on her hips in every dress, and the dresses come in cuts whose outlines differ.
#include "stages/dressup/dressup_layout.h"
#include "tests/tools/asset_files.h"
#include "tests/tools/skin_pixels.h"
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
Pixel pixelAt(cairo_surface_t* s, double x, double y) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int px = int(std::floor(x - du::kDress.position.x + w / 2.0));
    const int py = int(std::floor(h / 2.0 - (y - du::kDress.position.y)));
    if (px < 0 || py < 0 || px >= w || py >= h) return {};
    const unsigned char* p = cairo_image_surface_get_data(s) + py * cairo_image_surface_get_stride(s) + px * 4;
    return {p[2], p[1], p[0], p[3]};
}

}  // namespace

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
                    if (skinPatch([&](double x, double yy) { return pixelAt(pic.get(), x, yy); }, full_length::kCentreX + side * dx, y)) lowest = std::min(lowest, y);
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
