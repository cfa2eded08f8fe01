/*
 * Paints shapes onto a cairo context by replaying a Shape, a callable that adds its path. glossy
 * layers the shadow, the gradient body, the sheen and the outline, while fillOutline does only
 * body and outline. Cairo's fill, stroke and clip use up the path, so a shape is traced afresh for
 * each layer and must add the same path every time. Gradients are fitted to the extents of the
 * current path, so the path has to be in place before the source is chosen.
 */
#include "tools/kit/gloss.h"

#include "tools/kit/picture.h"

#include <cmath>

namespace kit {

Fill radial(Rgba light, Rgba dark) { return {Fill::Kind::Radial, light, dark}; }
Fill vertical(Rgba top, Rgba bottom) { return {Fill::Kind::Vertical, top, bottom}; }
Fill flat(Rgba c) { return {Fill::Kind::Flat, c, c}; }

static void addStop(cairo_pattern_t* p, double at, Rgba c) {
    cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a);
}

// Call it after tracing the shape and before filling, since the gradient is sized from the path's
// extents in user space. It leaves the path untouched.
void setFillSource(cairo_t* cr, const Fill& fill) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* p = nullptr;
    switch (fill.kind) {
        case Fill::Kind::Flat:
            cairo_set_source_rgba(cr, fill.light.r, fill.light.g, fill.light.b, fill.light.a);
            return;
        case Fill::Kind::Vertical:
            p = cairo_pattern_create_linear(0, y0, 0, y1);
            addStop(p, 0, fill.light);
            addStop(p, 1, fill.dark);
            break;
        case Fill::Kind::Radial: {
            // Light falls from the upper left, so the bright centre sits there.
            const double w = x1 - x0, h = y1 - y0;
            // For a 100 x 100 shape the centre is (42, 36) and the radius 87.7, just past the far
            // corner at 86.4, so the darkest tone is reached only there.
            const double cx = x0 + w * 0.42, cy = y0 + h * 0.36;
            const double r = std::hypot(w, h) * 0.62;
            p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
            addStop(p, 0, fill.light);
            // A fifth of the way to dark at a quarter of the radius, so the bright middle spreads
            // a little wider than an even blend.
            addStop(p, 0.25, mix(fill.light, fill.dark, 0.2));
            addStop(p, 1, fill.dark);
            break;
        }
    }
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(p);
}

// Strokes one path twice, wide and then narrow, so the rim on each side is (outerWidth - width) /
// 2. The path must be empty on entry, or what it holds is stroked too.
void outlinedLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, double outerWidth, Rgba color) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_source_rgba(cr, palette::outline.r, palette::outline.g, palette::outline.b, palette::outline.a);
    cairo_set_line_width(cr, outerWidth);
    cairo_stroke_preserve(cr);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Beyond r the last stop's colour carries on to the edge of the clip, so a glow that should fade
// out needs a last stop with alpha 0. The gradient stays set as the source afterwards.
void paintRadial(cairo_t* cr, double cx, double cy, double r, std::initializer_list<Stop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    for (const Stop& s : stops) addStop(p, s.at, s.color);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

void dropShadow(cairo_t* cr, const Shape& shape, double dx, double dy, double blur, Rgba color) {
    // The sizes are read from an image surface, so the context must draw on one.
    cairo_surface_t* target = cairo_get_target(cr);
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    Picture tmp(w, h);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_set_matrix(tmp.cr(), &m);
    // The offset is in device pixels so shadows fall the same way in every picture.
    cairo_matrix_t shifted = m;
    // Added to the matrix's translation, the offset escapes its scale: at scale 2 a point at 10
    // lands on pixel 20, and dx = 3 moves it to 23, not 26.
    shifted.x0 += dx;
    shifted.y0 += dy;
    cairo_set_matrix(tmp.cr(), &shifted);
    shape(tmp.cr());
    cairo_set_source_rgba(tmp.cr(), color.r, color.g, color.b, color.a);
    cairo_fill(tmp.cr());
    // The blur runs over the whole temporary picture in pixels, and a fractional radius is cut
    // down to a whole number.
    blurSurface(tmp.surface(), static_cast<int>(blur));
    cairo_save(cr);
    // The temporary picture already has the transform applied, so it is copied pixel for pixel
    // without it.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, tmp.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void highlight(cairo_t* cr, const Shape& shape, double strength) {
    if (strength <= 0) return;
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    double x0, y0, x1, y1;
    // Measured before cairo_clip, which clears the path.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_clip(cr);
    const double w = x1 - x0, h = y1 - y0;
    // One soft oval sheen across the top, fading downwards.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y0 + h * 0.5);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    // The oval ends at 0.4 of the height, before the gradient fades out at 0.5, so a fifth of the
    // strength is left at its lower edge.
    ellipse(cr, x0 + w * 0.5, y0 + h * 0.2, w * 0.4, h * 0.2);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void fillOutline(cairo_t* cr, const Shape& shape, const Fill& fill, double outline, Rgba oc) {
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    setFillSource(cr, fill);
    if (outline > 0) {
        // Keeps the path for the outline, which is centred on the edge and so covers half its
        // width of the fill.
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, oc.r, oc.g, oc.b, oc.a);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void glossy(cairo_t* cr, const Shape& shape, const Fill& fill, const Gloss& s) {
    if (s.shadowAlpha > 0)
        dropShadow(cr, shape, s.shadowDx, s.shadowDy, s.shadowBlur, withAlpha(palette::shadow, s.shadowAlpha));
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    setFillSource(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
    highlight(cr, shape, s.highlight);
    // The outline comes last so that neither the body nor the sheen covers its inner half.
    if (s.outline > 0) {
        cairo_save(cr);
        cairo_new_path(cr);
        shape(cr);
        cairo_set_source_rgba(cr, s.outlineColor.r, s.outlineColor.g, s.outlineColor.b, s.outlineColor.a);
        cairo_set_line_width(cr, s.outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

}  // namespace kit
