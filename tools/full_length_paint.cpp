/*
 * Shared cairo helpers for painting the body and dresses: the pen turns stage units into pixels,
 * and clips and sources stay set on the context.
 */
#include "tools/full_length_paint.h"

namespace full_length::paint {

namespace pal = kit::palette;

// Intersects with the clip already in force, so callers restore the context to widen it again.
void clipTo(cairo_t* cr, const Build& build) {
    cairo_new_path(cr);
    build(cr);
    cairo_clip(cr);
}

void stroke(cairo_t* cr, const Pen& p, Rgba c, double width) {
    items::setSource(cr, c);
    cairo_set_line_width(cr, p.len(width));
    cairo_stroke(cr);
}

kit::Fill skinFill() { return kit::flat(pal::skin); }

void skinSource(cairo_t* cr, const Pen& p) {
    // Beyond 70 units either side of C the gradient pads with plain skin, matching skinFill.
    cairo_pattern_t* g = cairo_pattern_create_linear(p.px(C - 70), 0, p.px(C + 70), 0);
    const Rgba a = pal::skinLight, b = pal::skin;
    cairo_pattern_add_color_stop_rgba(g, 0, b.r, b.g, b.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.4, a.r, a.g, a.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, 1);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}

void skinShape(cairo_t* cr, const Pen& p, const Build& build, double line) {
    cairo_new_path(cr);
    build(cr);
    skinSource(cr, p);
    // Keeps the path, which stroke then outlines and clears.
    cairo_fill_preserve(cr);
    stroke(cr, p, pal::outline, line);
}

kit::Fill clothFill(Rgba c) { return kit::vertical(kit::lighter(c, 0.12), kit::darker(c, 0.28)); }

Pen upperBody(const Pen& pen) {
    constexpr double kUpperBodyLift = -2;
    // The lift applies before the pen's frame, so it scales with the figure.
    return {compose({1, 0, kUpperBodyLift}, pen.frame), pen.place};
}

}  // namespace full_length::paint
