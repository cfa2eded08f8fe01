/*
 * Loads font files through FreeType into a cache of cairo faces, and uses them to measure, fit and
 * draw styled strings. Measuring and drawing share one font setup, so their extents agree. Drawing
 * wraps the letters in a replayable path and layers it from back to front: shadow, outline, fill,
 * sheen. The cache is a single static without a lock around its map, so calls belong on one
 * thread.
 */
#include "tools/kit/text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <stdexcept>

namespace kit {

namespace {
struct FontCache {
    FT_Library lib = nullptr;
    std::map<std::string, cairo_font_face_t*> faces;
    FontCache() {
        if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("cannot start FreeType");
    }
};

FontCache& cache() {
    static FontCache c;
    return c;
}

void setFont(cairo_t* cr, const TextStyle& style) {
    cairo_set_font_face(cr, fontFace(style.fontFile));
    cairo_set_font_size(cr, style.size);
    // Fixed hinting and antialiasing keep the output the same on every machine.
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    // Advances stay fractional instead of being rounded to whole pixels.
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}
}  // namespace

// The cache keeps the returned face, so callers must not destroy it. A failed load throws before
// anything is stored, and a later call tries again.
cairo_font_face_t* fontFace(const std::string& file) {
    auto& c = cache();
    auto it = c.faces.find(file);
    if (it != c.faces.end()) return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(c.lib, file.c_str(), 0, &face) != 0) throw std::runtime_error("cannot load font " + file);
    // The cairo face only refers to the FreeType face, which must stay open as long as this one is
    // in use.
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
    c.faces[file] = cf;
    return cf;
}

TextSize measureText(const TextStyle& style, const std::string& text) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    setFont(cr, style);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return {e.width + style.outline, e.height + style.outline};
}

// Works on its own copy of the style, in steps of 1. It stops at 8 or just below even if the text
// is still too wide, and a size of 8 or less comes back unchanged.
double fitTextSize(TextStyle style, const std::string& text, double maxW) {
    while (style.size > 8 && measureText(style, text).w > maxW) style.size -= 1;
    return style.size;
}

void drawText(cairo_t* cr, const TextStyle& style, const std::string& text, double cx, double cy) {
    cairo_save(cr);
    setFont(cr, style);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The bearing is the gap from the pen position to the ink. With cx = 100, width 40 and bearing
    // 3, the pen starts at 77 and the ink spans 80 to 120.
    const double x = cx - e.width / 2 - e.x_bearing;
    const double y = cy - e.height / 2 - e.y_bearing;
    const std::string copy = text;
    const TextStyle st = style;
    Shape letters = [copy, st, x, y](cairo_t* c) {
        // The font is set again here because the path may be replayed on a context that lacks it.
        setFont(c, st);
        cairo_move_to(c, x, y);
        cairo_text_path(c, copy.c_str());
    };
    if (style.shadowDy > 0) {
        Shape thick = [letters, st](cairo_t* c) { letters(c); };
        dropShadow(cr, thick, 0, style.shadowDy + style.outline * 0.5, style.shadowBlur, palette::shadow);
    }
    if (style.outline > 0) {
        cairo_new_path(cr);
        letters(cr);
        // A stroke straddles the letter edge, so an outline of 6 needs a line of 12; the fill
        // painted afterwards covers the inner half.
        cairo_set_line_width(cr, style.outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgba(cr, style.outlineColor.r, style.outlineColor.g, style.outlineColor.b, style.outlineColor.a);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    letters(cr);
    setFillSource(cr, style.fill);
    cairo_fill(cr);
    if (style.highlight > 0) highlight(cr, letters, style.highlight);
    cairo_restore(cr);
}

}  // namespace kit
