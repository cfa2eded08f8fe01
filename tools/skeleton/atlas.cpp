/*
 * Lays pictures out on a page, paints them there and lists their places as text. The order
 * matters: pack writes x and y into the regions, and composePage and atlasText read them.
 */
#include "tools/skeleton/atlas.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace skel {

kit::Box pack(std::vector<Region>& regions, int pageWidth, int gap) {
    // Indices are sorted instead of the regions, so the caller's order survives and atlasText
    // lists them in it.
    std::vector<size_t> order(regions.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Tallest first; ties by name keep the layout the same on every run.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (regions[a].picture.height() != regions[b].picture.height())
            return regions[a].picture.height() > regions[b].picture.height();
        return regions[a].name < regions[b].name;
    });
    int x = gap, y = gap, shelf = 0;
    for (size_t i : order) {
        Region& r = regions[i];
        // With a page of 1024 and a gap of 2, a width of 1020 still fits and 1021 throws. Without
        // this check such a region would run past the edge even on a new shelf.
        if (r.picture.width() + 2 * gap > pageWidth) throw std::runtime_error("region too wide: " + r.name);
        if (x + r.picture.width() + gap > pageWidth) {
            x = gap;
            y += shelf + gap;
            shelf = 0;
        }
        r.x = x;
        r.y = y;
        x += r.picture.width() + gap;
        shelf = std::max(shelf, r.picture.height());
    }
    const int h = y + shelf + gap;
    // Rounds up to the next multiple of 64: 100 becomes 128, and 128 stays 128.
    return {0, 0, pageWidth, (h + 63) / 64 * 64};
}

kit::Picture composePage(const std::vector<Region>& regions, kit::Box page) {
    kit::Picture pic(page.w, page.h);
    for (const Region& r : regions) {
        cairo_set_source_surface(pic.cr(), r.picture.surface(), r.x, r.y);
        cairo_paint(pic.cr());
    }
    return pic;
}

std::string atlasText(const std::string& pageName, const std::vector<Region>& regions) {
    std::string s = pageName + "\n";
    for (const Region& r : regions)
        s += r.name + " " + std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.picture.width()) + " " +
             std::to_string(r.picture.height()) + "\n";
    return s;
}

}  // namespace skel
