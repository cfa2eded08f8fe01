/*
 * Loads pictures from the asset folder and relates their pixels to the stage. Stage y grows upward
 * while picture rows and cairo's y grow downward, so sampling and drawing each turn y over, from
 * the same anchor and scale; the two must agree or checks would look at other pixels than those
 * drawn.
 */
#include "tests/tools/stage_pictures.h"

#include "stages/makeup/makeup_layout.h"
#include "tests/tools/asset_files.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace assetTest {

cairo_surface_t* PictureCache::get(const std::string& name) {
    auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        // A null result is stored as well, so an unreadable picture is tried and reported once.
        // The pointer returned below belongs to the cache.
        it = pictures_.emplace(name, loadPicture(name)).first;
        if (!it->second) std::fprintf(stderr, "cannot read %s\n", name.c_str());
    }
    return it->second.get();
}

int PictureCache::width(const std::string& name) {
    cairo_surface_t* s = get(name);
    return s ? cairo_image_surface_get_width(s) : 0;
}

int PictureCache::height(const std::string& name) {
    cairo_surface_t* s = get(name);
    return s ? cairo_image_surface_get_height(s) : 0;
}

Surface loadPicture(const std::string& name) {
    cairo_surface_t* s = cairo_image_surface_create_from_png((assetDir() + "/" + name).c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        // cairo returns an error surface, not null, when reading fails; it still has to be
        // released.
        cairo_surface_destroy(s);
        return {nullptr, cairo_surface_destroy};
    }
    return {s, cairo_surface_destroy};
}

int alphaAt(cairo_surface_t* pic, const Placed& at, double x, double y) {
    const int w = cairo_image_surface_get_width(pic), h = cairo_image_surface_get_height(pic);
    // A picture 100 high, anchored at its middle on y 500, has its top at 550.
    const double left = at.x - at.ax * w * at.scale, top = at.y + (1 - at.ay) * h * at.scale;
    // floor keeps a point just outside on the outside: -0.4 becomes -1, where a cast alone would
    // give 0.
    const int px = static_cast<int>(std::floor((x - left) / at.scale));
    const int py = static_cast<int>(std::floor((top - y) / at.scale));
    if (px < 0 || py < 0 || px >= w || py >= h) return 0;
    cairo_surface_flush(pic);
    uint32_t v;
    std::memcpy(&v, cairo_image_surface_get_data(pic) + py * cairo_image_surface_get_stride(pic) + px * 4, 4);
    return static_cast<int>(v >> 24);
}

double opaqueTop(cairo_surface_t* pic, const Placed& at, double x0, double x1) {
    const int h = cairo_image_surface_get_height(pic);
    const double top = at.y + (1 - at.ay) * h * at.scale;
    for (int row = 0; row < h; ++row) {
        // Rows run from the top down, so the first hit is the highest; 0.5 aims at the row's
        // middle.
        const double y = top - (row + 0.5) * at.scale;
        for (double x = x0 + 0.5; x < x1; x += 1)
            if (alphaAt(pic, at, x, y) > 128) return y;
    }
    return -std::numeric_limits<double>::infinity();
}

Placed makeupToolPanel() {
    namespace ml = makeupLayout;
    return {"Spa_Panel.png", ml::kToolTray.x, ml::kToolTray.y + ml::kToolPanelY};
}

void drawPlaced(cairo_t* stage, cairo_surface_t* pic, const Placed& at) {
    const int w = cairo_image_surface_get_width(pic), h = cairo_image_surface_get_height(pic);
    cairo_save(stage);
    cairo_translate(stage, at.x, 1024 - at.y);
    cairo_scale(stage, at.scale, at.scale);
    cairo_set_source_surface(stage, pic, -at.ax * w, -(1 - at.ay) * h);
    cairo_paint(stage);
    cairo_restore(stage);
}

void drawInColumn(cairo_t* sheet, int column, cairo_surface_t* pic, const Placed& at) {
    cairo_save(sheet);
    cairo_translate(sheet, 768.0 * column, 0);
    cairo_rectangle(sheet, 0, 0, 768, 1024);
    // The clip keeps a picture that overhangs its stage out of the neighbouring column; restore
    // drops it.
    cairo_clip(sheet);
    drawPlaced(sheet, pic, at);
    cairo_restore(sheet);
}

}  // namespace assetTest
