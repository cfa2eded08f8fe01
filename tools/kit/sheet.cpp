/*
 * Takes a contact sheet from blank canvas to PNG file; the paint helpers save and restore the
 * cairo state, so one cell's scale or clip doesn't carry over to the next.
 */
#include "tools/kit/sheet.h"

#include "tools/kit/output.h"

#include <cstdio>
#include <exception>

namespace kit {

Picture whiteSheet(int w, int h) {
    Picture sheet(w, h);
    cairo_set_source_rgb(sheet.cr(), 1, 1, 1);
    cairo_paint(sheet.cr());
    return sheet;
}

TextStyle captionStyle(const std::string& assetDir, double size) {
    TextStyle style;
    style.fontFile = assetDir + "/fonts/arial.ttf";
    style.size = size;
    style.fill = flat(hex(0x302020));
    style.outline = 0;
    style.shadowDy = 0;
    return style;
}

void paintScaled(cairo_t* cr, cairo_surface_t* picture, double x, double y, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void paintPart(cairo_t* cr, cairo_surface_t* picture, const Area& from, double x, double y, double scale) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // The scale is already set, so this clip is in picture pixels: a 160 x 180 part at scale 2.5
    // covers 400 x 450 on the sheet.
    cairo_rectangle(cr, 0, 0, from.w, from.h);
    cairo_clip(cr);
    // The negative offset brings the part's corner to the clip's origin.
    cairo_set_source_surface(cr, picture, -from.x, -from.y);
    cairo_paint(cr);
    cairo_restore(cr);
}

int writeSheet(const Picture& sheet, const char* path, const char* program) {
    try {
        // Encoding and writing both sit inside the try, so a standard exception from either
        // becomes status 1.
        writeIfChanged(path, sheet.png());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", program, e.what());
        return 1;
    }
    return 0;
}

}  // namespace kit
