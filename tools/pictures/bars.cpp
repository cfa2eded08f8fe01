// Progress bars: a sunken trough and the glossy fill that a bar timer reveals
// from the left. Fill and trough share one size so they stay in register.
#include "tools/kit/gloss.h"
#include "tools/kit/picture.h"
#include "tools/kit/ornaments.h"
#include "tools/kit/shapes.h"
#include "tools/pictures/groups.h"

namespace art {

using namespace kit;

namespace {
kit::Picture trough(int w, int h, double insetTop, double insetH, Rgba frame) {
    kit::Picture pic(w, h);
    cairo_t* cr = pic.cr();
    glossy(cr, roundedRectShape(3, 3, w - 6, h - 8, (h - 8) / 2.0), vertical(lighter(frame, 0.3), darker(frame, 0.2)),
           {5, palette::outline, 0, 3, 4, 0.3, 0.45});
    fillOutline(cr, roundedRectShape(10, insetTop, w - 20, insetH, insetH / 2), vertical(hex(0x6a2a3a), hex(0x9a5060)), 3);
    return pic;
}

kit::Picture fill(int w, int h, double insetTop, double insetH, Rgba a, Rgba b) {
    kit::Picture pic(w, h);
    cairo_t* cr = pic.cr();
    const Shape bar = roundedRectShape(12, insetTop + 2, w - 24, insetH - 4, (insetH - 4) / 2);
    glossy(cr, bar, vertical(lighter(a, 0.25), b), {0, palette::outline, 0, 0, 0, 0, 0.7});
    // Diagonal candy stripes.
    cairo_save(cr);
    cairo_new_path(cr);
    bar(cr);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    for (double x = -insetH; x < w; x += 34) {
        cairo_move_to(cr, x, insetTop + insetH);
        cairo_line_to(cr, x + 14, insetTop + insetH);
        cairo_line_to(cr, x + 14 + insetH, insetTop);
        cairo_line_to(cr, x + insetH, insetTop);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    return pic;
}
}  // namespace

void bars(kit::AssetWriter& out) {
    trough(560, 66, 14, 34, hex(0xffc23a)).save(out, "load_progress_back.png");
    fill(560, 66, 14, 34, hex(0xff5aa8), hex(0xd0206a)).save(out, "load_progress_front.png");
    // The second bar's fill is a child placed by its top-left corner at (0, 54)
    // from the trough's bottom-left, so it sits 16 units below the trough's top.
    trough(600, 70, 16, 38, hex(0xb07ae8)).save(out, "Loading_process_back_olvo_loading.png");
    fill(600, 40, 0, 38, hex(0x5ad86a), hex(0x1e9a40)).save(out, "Loading_process_up_olvo_loading.png");
}

}  // namespace art
