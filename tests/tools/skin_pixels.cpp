/*
 * Judges skin by colour alone: isSkin compares a pixel with eleven blends between the palette's
 * two skin tones, and skinPatch asks that of all nine samples around a point.
 */
#include "tests/tools/skin_pixels.h"

#include "tools/kit/color.h"

#include <cstdlib>

namespace assetTest {

bool isSkin(Pixel p) {
    if (p.a < 250) return false;
    const kit::Rgba a = kit::palette::skin, b = kit::palette::skinLight;
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        const int d = std::abs(p.r - int(255 * (a.r + (b.r - a.r) * t))) + std::abs(p.g - int(255 * (a.g + (b.g - a.g) * t))) +
                      std::abs(p.b - int(255 * (a.b + (b.b - a.b) * t)));
        // 8 off in each channel passes, 9 off in each does not.
        if (d <= 24) return true;
    }
    return false;
}

bool skinPatch(const std::function<Pixel(double, double)>& at, double x, double y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (!isSkin(at(x + dx, y + dy))) return false;
    return true;
}

}  // namespace assetTest
