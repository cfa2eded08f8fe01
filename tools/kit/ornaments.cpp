/*
 * Draws the ornaments as layered cairo paths, each placed by its centre, base or line and sized by
 * its arguments. Most motifs gather many petals or dots into one path and then paint them
 * together, going from the back layer to the front. Picture y grows downwards, so a positive sine
 * points down and an angle of -90 degrees points up. Each public function restores the context's
 * transform, source and line settings, directly or through fillOutline.
 */
#include "tools/kit/ornaments.h"

#include "tools/kit/gloss.h"
#include "tools/kit/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kit {

namespace {
constexpr double kPi = std::numbers::pi;
void source(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The paisley outline in a unit box: round belly at the bottom, curled tip at the top.
void paisleyPath(cairo_t* cr) {
    // Runs from -0.5 to 0.5 in height, so the caller's scale is the paisley's height. It only adds
    // the path; painting is left to the caller.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0.0, 0.5);
    cairo_curve_to(cr, -0.42, 0.5, -0.45, 0.0, -0.25, -0.22);
    cairo_curve_to(cr, -0.1, -0.38, 0.05, -0.42, 0.18, -0.5);
    cairo_curve_to(cr, 0.12, -0.35, 0.32, -0.25, 0.34, 0.05);
    cairo_curve_to(cr, 0.36, 0.35, 0.2, 0.5, 0.0, 0.5);
    cairo_close_path(cr);
}
}  // namespace

void paisley(cairo_t* cr, double cx, double cy, double size, double angleDeg, Rgba body, Rgba detail, double line) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angleDeg * kPi / 180);
    // The scale applies only while the path is built. Restoring it before the stroke keeps `line`
    // in the caller's units rather than multiplied by size.
    cairo_save(cr);
    cairo_scale(cr, size, size);
    paisleyPath(cr);
    cairo_restore(cr);
    source(cr, body);
    cairo_fill_preserve(cr);
    source(cr, detail);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // Inner echo of the outline and a flower eye in the belly.
    cairo_save(cr);
    // The echo is 60% as large and moved down a little: at size 100 it spans y from -24 to 36
    // inside an outline from -50 to 50.
    cairo_translate(cr, size * 0.0, size * 0.06);
    cairo_scale(cr, size * 0.6, size * 0.6);
    paisleyPath(cr);
    cairo_restore(cr);
    cairo_set_line_width(cr, line * 0.8);
    cairo_stroke(cr);
    // At size 100 the six petals have radius 4 and sit 9 from the flower's centre, whose dot has
    // radius 5, so they just touch it. They use the detail colour still set from the outline.
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        circle(cr, std::cos(a) * size * 0.09, size * 0.2 + std::sin(a) * size * 0.09, size * 0.04);
    }
    cairo_fill(cr);
    circle(cr, 0, size * 0.2, size * 0.05);
    source(cr, lighter(body, 0.5));
    cairo_fill(cr);
    // Dots around the outside.
    source(cr, detail);
    for (int i = 0; i < 9; ++i) {
        // t runs from 0.2 to 0.8, so the angle goes from 162 to 378 degrees by way of 270, the
        // top. The nine dots arch over the tip and leave the bottom of the belly free.
        const double t = 0.2 + i * 0.075;
        const double a = kPi * 0.5 + t * kPi * 2;
        circle(cr, std::cos(a) * size * 0.5, size * 0.05 + std::sin(a) * size * 0.55, size * 0.025);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void mandala(cairo_t* cr, double cx, double cy, double r, Rgba main, Rgba accent, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Everything is drawn opaque into a group and faded once at the end; with alpha on each layer,
    // the lower petals would show through the upper ones.
    cairo_push_group(cr);
    // The line scales with the radius but never falls below 1.5, a floor that applies up to a
    // radius of about 83.
    const double line = std::max(1.5, r * 0.018);
    // Outer petals.
    for (int i = 0; i < 16; ++i) {
        const double a = i * 2 * kPi / 16;
        petal(cr, std::cos(a) * r * 0.55, std::sin(a) * r * 0.55, std::cos(a) * r, std::sin(a) * r, r * 0.2);
    }
    source(cr, main);
    cairo_fill_preserve(cr);
    source(cr, accent);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // Ring of dots.
    for (int i = 0; i < 24; ++i) {
        // The dots are 15 degrees apart and start half a step round, at 7.5 degrees.
        const double a = i * 2 * kPi / 24 + kPi / 24;
        circle(cr, std::cos(a) * r * 0.6, std::sin(a) * r * 0.6, r * 0.025);
    }
    cairo_fill(cr);
    // Inner petals, turned half a step.
    for (int i = 0; i < 8; ++i) {
        const double a = i * 2 * kPi / 8 + kPi / 8;
        petal(cr, 0, 0, std::cos(a) * r * 0.5, std::sin(a) * r * 0.5, r * 0.24);
    }
    source(cr, lighter(main, 0.35));
    cairo_fill_preserve(cr);
    source(cr, accent);
    cairo_stroke(cr);
    // This ring passes through the tips of the inner petals, which also end at half the radius.
    circle(cr, 0, 0, r * 0.5);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    circle(cr, 0, 0, r * 0.14);
    source(cr, accent);
    cairo_fill(cr);
    circle(cr, 0, 0, r * 0.07);
    source(cr, lighter(main, 0.6));
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void lotus(cairo_t* cr, double cx, double cy, double size, Rgba light, Rgba dark, double outline) {
    const double s = size / 2;
    // Back petals first, then the front ones, fanning up from the base.
    const double angles[] = {-70, 70, -40, 40, 0};
    for (double deg : angles) {
        // Taking off 90 turns 0 into straight up. For size 100, s is 50: the petals at 70 degrees
        // are 40 long and the others 50.
        const double a = (deg - 90) * kPi / 180;
        const double len = (std::abs(deg) > 60 ? 0.8 : 1.0) * s;
        Shape p = [=](cairo_t* c) { petal(c, cx, cy, cx + std::cos(a) * len, cy + std::sin(a) * len, s * 0.42); };
        fillOutline(cr, p, vertical(light, dark), outline);
    }
    // The green base is drawn after the petals to hide the point where they all meet.
    Shape base = [=](cairo_t* c) { ellipse(c, cx, cy + s * 0.05, s * 0.55, s * 0.13); };
    fillOutline(cr, base, vertical(palette::emerald, darker(palette::emerald, 0.3)), outline);
}

void vine(cairo_t* cr, const std::vector<Point>& pts, Rgba stem, Rgba leaf, double width, double leafSize) {
    // A curve needs at least two points; with fewer, nothing is drawn.
    if (pts.size() < 2) return;
    cairo_save(cr);
    // Catmull-Rom through the points, as cubic Beziers.
    cairo_new_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        // At the ends the missing neighbour is replaced by the end point itself. For x = 0, 30, 90
        // the second segment has its control points at 30 + 90 / 6 = 45 and 90 - 60 / 6 = 80. The
        // curve passes through every point given.
        const Point p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1];
        const Point p3 = pts[i + 2 < pts.size() ? i + 2 : i + 1];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    source(cr, stem);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Leaves at the midpoints, alternating sides.
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const double mx = (pts[i].x + pts[i + 1].x) / 2, my = (pts[i].y + pts[i + 1].y) / 2;
        const double dx = pts[i + 1].x - pts[i].x, dy = pts[i + 1].y - pts[i].y;
        const double len = std::hypot(dx, dy);
        // Two equal points have no direction, and the divisions below would be by zero.
        if (len <= 0) continue;
        const double side = (i % 2 == 0) ? 1 : -1;
        // The unit normal of the segment, flipped on every other one to change sides.
        const double nx = -dy / len * side, ny = dx / len * side;
        // The tip goes out by leafSize and forward by 0.6 of it. For a segment from (0, 0) to (40,
        // 0) with leafSize 10, the first leaf runs from (20, 0) to (26, 10), and its bud sits
        // opposite at (20, -4.5).
        const double tx = mx + (nx + dx / len * 0.6) * leafSize, ty = my + (ny + dy / len * 0.6) * leafSize;
        petal(cr, mx, my, tx, ty, leafSize * 0.5);
        source(cr, leaf);
        cairo_fill(cr);
        circle(cr, mx - nx * leafSize * 0.45, my - ny * leafSize * 0.45, width * 0.9);
        source(cr, stem);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void scallopBorder(cairo_t* cr, double x0, double x1, double y, double r, Rgba color, double line) {
    cairo_save(cr);
    cairo_new_path(cr);
    // Steps by whole scallops, and the 0.01 keeps rounding from losing the last one. From 0 to 60
    // with r = 10 the centres are 10, 30 and 50; a remainder narrower than a scallop stays empty.
    // r must be above 0 or x never advances.
    for (double x = x0 + r; x <= x1 - r + 0.01; x += 2 * r) {
        // Starts each arc afresh; otherwise cairo would join it to the previous one with a line.
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, x, y, r, kPi, 0);
    }
    source(cr, color);
    cairo_set_line_width(cr, line);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Dots sit slightly above the joins between scallops, at 20 and 40 in the same example, with
    // none at the two ends.
    for (double x = x0 + 2 * r; x <= x1 - 2 * r + 0.01; x += 2 * r) circle(cr, x, y - r * 0.2, line * 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
}

void jali(cairo_t* cr, double width, double bottom, double step, double size, Rgba color, double line) {
    cairo_save(cr);
    source(cr, color);
    cairo_set_line_width(cr, line);
    const double r = size / 2;
    int row = 0;
    // The step must be positive for either loop to end. With a step of 40, even rows start at x =
    // 0 and odd ones at 20, and both run past the width so the right edge has no gap.
    for (double y = 0; y < bottom; y += step, ++row)
        for (double x = (row % 2) * step / 2; x < width + step; x += step) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, x, y - r);
            cairo_line_to(cr, x + r, y);
            cairo_line_to(cr, x, y + r);
            cairo_line_to(cr, x - r, y);
            cairo_close_path(cr);
        }
    // One stroke for the whole lattice, so a see-through colour does not darken where lines
    // overlap.
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace kit
