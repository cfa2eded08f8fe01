#include "platform/icon_ad_pixels.h"

#include <cmath>
#include <limits>

#include "engine/director/director.h"

namespace platform {

namespace {
// Drops the fraction; values no int can hold are clamped rather than left undefined.
int truncated(float v) {
    if (std::isnan(v)) return 0;
    constexpr float lo = static_cast<float>(std::numeric_limits<int>::min());
    constexpr float hi = 2147483520.0f;  // largest float below 2^31
    if (v <= lo) return std::numeric_limits<int>::min();
    if (v >= hi) return static_cast<int>(hi);
    return static_cast<int>(v);
}
}  // namespace

IconAdPixels iconAdPixels(float x, float y, float w, float h) {
    const eng::Rect design(x - w / 2, y - h / 2, w, h);
    const eng::Rect px = eng::Director::instance().designRectToWindowPixels(design);
    return {truncated(px.origin.x), truncated(px.origin.y), truncated(px.size.width), truncated(px.size.height)};
}

}  // namespace platform
