#include "engine/render/damage_rects.h"

#include <algorithm>
#include <cstdint>

namespace eng {

namespace {

// More rectangles than these are not worth joining one by one, nor worth keeping apart.
constexpr size_t kMaxJoined = 256, kMaxKept = 128;
// What drawing a rectangle costs on its own, as pixels: a pass over the quads and an upload.
constexpr int64_t kRectCost = 32 * 32;

int64_t area(PixelRect r) { return r.empty() ? 0 : int64_t(r.x1 - r.x0) * (r.y1 - r.y0); }

void toBoundingBox(std::vector<PixelRect>& rects) {
    PixelRect box;
    for (PixelRect r : rects) box = boundingBox(box, r);
    rects.assign(1, box);
}

}  // namespace

PixelRect boundingBox(PixelRect a, PixelRect b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

void mergeDamage(std::vector<PixelRect>& rects) {
    std::erase_if(rects, [](PixelRect r) { return r.empty(); });
    if (rects.size() > kMaxJoined) return toBoundingBox(rects);
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < rects.size(); ++i) {
            for (size_t j = i + 1; j < rects.size();) {
                const PixelRect both = boundingBox(rects[i], rects[j]);
                if (area(both) <= area(rects[i]) + area(rects[j]) + kRectCost) {
                    rects[i] = both;
                    rects[j] = rects.back();
                    rects.pop_back();
                    joined = true;
                } else {
                    ++j;
                }
            }
        }
    }
    // Each pass over the quads repeats the work of every quad that spans several rectangles, so pieces
    // that fill most of their bounding box are drawn in one pass over it, as are pieces that cost
    // more apart than their box does whole. Small pieces scattered far apart (sparkles over a still
    // picture) stay apart.
    PixelRect box;
    int64_t total = 0;
    for (PixelRect r : rects) box = boundingBox(box, r), total += area(r);
    const int64_t apart = total + int64_t(rects.size()) * kRectCost, whole = area(box) + kRectCost;
    if (rects.size() > kMaxKept || (rects.size() > 1 && (2 * area(box) <= 3 * total || whole <= apart)))
        toBoundingBox(rects);
}

}  // namespace eng
