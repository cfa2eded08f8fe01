// The title's bride as her skeleton files lay her out in the setup pose: each arm's picture,
// placed by its bone and attachment, ends with the fingertips at her hips, where the torso bone
// stands.
#include "tests/tools/asset_files.h"
#include "tests/tools/skin_pixels.h"
#include "tests/tools/stage_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

using namespace assetTest;

namespace {

// A number from the skeleton's JSON: the first match of `pattern`'s group.
double jsonNumber(const std::string& json, const std::string& pattern) {
    std::smatch m;
    if (!std::regex_search(json, m, std::regex(pattern))) return NAN;
    return std::stod(m[1].str());
}
double boneY(const std::string& json, const std::string& bone) {
    return jsonNumber(json, "\\{\"name\":\"" + bone + "\"[^}]*\"y\":(-?[0-9.]+)");
}

struct Region {
    long x = 0, y = 0, w = 0, h = 0;
};
Region atlasRegion(const std::string& atlas, const std::string& name) {
    std::istringstream in(atlas);
    std::string page, n;
    std::getline(in, page);
    Region r;
    while (in >> n >> r.x >> r.y >> r.w >> r.h)
        if (n == name) return r;
    return {};
}

}  // namespace

// Skeleton y grows upward; the atlas page's rows grow downward.
TEST(TitleBridePictures, HerHandsEndAtHerHips) {
    constexpr double kBound = 14;  // skeleton units above or below the hip
    std::string json, atlas;
    ASSERT_TRUE(readFile(assetDir() + "/Girl.json", json));
    ASSERT_TRUE(readFile(assetDir() + "/Girl.atlas", atlas));
    const Surface page = loadPicture("Girl.png");
    ASSERT_TRUE(page);
    const int stride = cairo_image_surface_get_stride(page.get());
    const unsigned char* data = cairo_image_surface_get_data(page.get());
    const double hipY = boneY(json, "body") + boneY(json, "torso");
    for (const std::string arm : {"arm_l", "arm_r"}) {
        const Region r = atlasRegion(atlas, arm);
        ASSERT_GT(r.w, 0) << arm;
        const double centreY = hipY + boneY(json, arm) +
                               jsonNumber(json, "\"" + arm + "\":\\{\"" + arm + "\":\\{\"region\":\"" + arm + "\",\"x\":-?[0-9.]+,\"y\":(-?[0-9.]+)");
        ASSERT_FALSE(std::isnan(centreY)) << arm;
        const auto at = [&](double x, double y) -> Pixel {
            const long px = std::lround(x), py = std::lround(y);
            if (px < 0 || py < 0 || px >= r.w || py >= r.h) return {};
            const unsigned char* p = data + (r.y + py) * stride + (r.x + px) * 4;
            return {p[2], p[1], p[0], p[3]};
        };
        long lowestRow = -1;
        for (long row = r.h - 1; row >= 0 && lowestRow < 0; --row)
            for (long col = 0; col < r.w; ++col)
                if (skinPatch(at, col, row)) lowestRow = row;
        ASSERT_GE(lowestRow, 0) << arm << ": no skin";
        const double lowestY = centreY + r.h / 2.0 - lowestRow;
        EXPECT_NEAR(lowestY, hipY, kBound) << arm;
    }
}
