#pragma once
// Telling the bride's skin from everything else in a generated picture.
#include <functional>

namespace assetTest {

struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
};
// Opaque and within a few steps of the skin's shade-to-light ramp.
bool isSkin(Pixel p);
// Skin over a whole 3 x 3 patch around (x, y), read through `at`: a hand, not a motif's edge in
// a colour close to the skin's.
bool skinPatch(const std::function<Pixel(double, double)>& at, double x, double y);

}  // namespace assetTest
