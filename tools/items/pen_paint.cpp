/*
 * Turns shapes given in model units into cairo fills and strokes in pixels. Callers pass a
 * function that adds a path through the pen, and `filled` and `stroked` paint it with widths
 * scaled by the same pen. Stones and beads are built from `filled`, with a `softSpot` highlight on
 * the stones, and `beadChain` repeats beads along a curve.
 */
#include "tools/items/pen_paint.h"

#include <cmath>
#include <numbers>

namespace items {

namespace pal = kit::palette;

void setSource(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void filled(cairo_t* cr, const bride::Pen& pen, const kit::Fill& fill, const std::function<void(cairo_t*)>& build,
            double outline) {
    kit::fillOutline(cr, [&](cairo_t* c) { build(c); }, fill, pen.len(outline));
}

void softSpot(cairo_t* cr, const bride::Pen& pen, double x, double y, double rx, double ry, Rgba c) {
    cairo_save(cr);
    cairo_translate(cr, pen.px(x), pen.py(y));
    // Scaling a unit circle lets one round gradient serve for an ellipse. Neither rx nor ry may be
    // zero, as cairo puts the context in an error state on such a scale.
    cairo_scale(cr, pen.len(rx), pen.len(ry));
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, c.a * 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this drops only ours.
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void stroked(cairo_t* cr, const bride::Pen& pen, Rgba c, double width, const std::function<void(cairo_t*)>& build,
             double outline) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline is a wider stroke beneath the coloured one, `outline` units showing on each
    // side. Stroking clears the path, so `build` runs a second time and must add the same path on
    // both calls.
    if (outline > 0) {
        cairo_new_path(cr);
        build(cr);
        setSource(cr, pal::outline);
        cairo_set_line_width(cr, pen.len(width + 2 * outline));
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    build(cr);
    setSource(cr, c);
    cairo_set_line_width(cr, pen.len(width));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void gem(cairo_t* cr, const bride::Pen& pen, double x, double y, double r, Rgba colour) {
    // The outline thins with small stones, 1.19 units at r = 3.4, and stops growing at 2.5.
    filled(cr, pen, kit::radial(kit::lighter(colour, 0.45), kit::darker(colour, 0.25)),
           [&](cairo_t* c) { pen.ellipse(c, x, y, r, r); }, std::min(2.5, r * 0.35));
    softSpot(cr, pen, x - r * 0.35, y + r * 0.35, r * 0.45, r * 0.35, kit::withAlpha(pal::white, 0.85));
}

void dropGem(cairo_t* cr, const bride::Pen& pen, double x, double y, double r, double length, Rgba colour) {
    filled(cr, pen, kit::radial(kit::lighter(colour, 0.45), kit::darker(colour, 0.25)), [&](cairo_t* c) {
        cairo_new_sub_path(c);
        pen.move(c, x, y);
        // The tip is at (x, y) and the body hangs `length` below. r steers the control points: the
        // half width comes to about 0.8 r.
        pen.curve(c, x + r * 0.9, y - length * 0.35, x + r * 1.2, y - length, x, y - length);
        pen.curve(c, x - r * 1.2, y - length, x - r * 0.9, y - length * 0.35, x, y);
        cairo_close_path(c);
    }, std::min(2.5, r * 0.35));
    softSpot(cr, pen, x - r * 0.3, y - length * 0.6, r * 0.35, length * 0.2, kit::withAlpha(pal::white, 0.8));
}

void bead(cairo_t* cr, const bride::Pen& pen, double x, double y, double r, Rgba colour) {
    filled(cr, pen, kit::radial(kit::lighter(colour, 0.55), kit::darker(colour, 0.2)),
           [&](cairo_t* c) { pen.ellipse(c, x, y, r, r); }, std::min(2.0, r * 0.4));
}

void beadChain(cairo_t* cr, const bride::Pen& pen, const double (&p)[8], double r, double step, Rgba colour) {
    // Walks the curve in small steps and drops a bead every `step` of its length.
    auto at = [&](double t, int k) {
        const double u = 1 - t;
        return u * u * u * p[k] + 3 * u * u * t * p[k + 2] + 3 * u * t * t * p[k + 4] + t * t * t * p[k + 6];
    };
    // Starting at a full `step` puts the first bead exactly on the curve's start.
    double travelled = step, px = at(0, 0), py = at(0, 1);
    for (int i = 0; i <= 200; ++i) {
        const double t = i / 200.0, x = at(t, 0), y = at(t, 1);
        travelled += std::hypot(x - px, y - py);
        px = x, py = y;
        if (travelled >= step) {
            bead(cr, pen, x, y, r, colour);
            // Beads fall on one of 201 sample points, so gaps are `step` or slightly more. The
            // curve's end gets a bead only if the spacing happens to land there.
            travelled = 0;
        }
    }
}

Rgba gold() { return pal::gold; }
kit::Fill goldFill() { return kit::radial(kit::lighter(pal::gold, 0.55), pal::goldDark); }

}  // namespace items
