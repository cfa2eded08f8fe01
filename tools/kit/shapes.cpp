/*
 * Adds closed outlines built from arcs, lines and Bézier curves to a context's current path,
 * without clearing or painting it. A builder opens a new sub-path first, so no stray line joins it
 * to an earlier point and several outlines can be filled at once. Those that scale or rotate
 * restore the transform before returning; the points are kept, and a later stroke has an
 * undistorted pen. The Shape makers bind a builder to its arguments for replay on a context given
 * later.
 */
#include "tools/kit/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kit {

namespace {
constexpr double kPi = std::numbers::pi;
double rad(double deg) { return deg * kPi / 180.0; }
}  // namespace

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is capped at half the shorter side: 100 by 40 with r = 30 uses 20, which turns
    // the short ends into half circles.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // Cairo joins each arc to the previous one with a line, which draws the straight sides. Angles
    // grow clockwise because y points down, so this is the top right corner.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Draws a unit circle under a scale, so neither radius may be 0: cairo rejects a scale that
    // cannot be inverted.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) { ellipse(cr, cx, cy, r, r); }

void star(cairo_t* cr, double cx, double cy, double r, int points, double inner, double rotationDeg) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double a = rad(rotationDeg) + i * kPi / points;
        // Even steps are tips and odd ones inner corners; five points make ten corners, 36 degrees
        // apart.
        const double rr = (i % 2 == 0) ? r : r * inner;
        if (i == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
}

// Each tip is one curve whose two control points lie on radius r, so the curve itself stops short
// of r. With 5 points and inner = 0.48 the tip reaches about 0.84 r.
void softStar(cairo_t* cr, double cx, double cy, double r, int points, double inner) {
    // Curves through the inner corners, bulging towards each tip.
    cairo_new_sub_path(cr);
    const double start = rad(-90);
    for (int i = 0; i < points; ++i) {
        const double aIn0 = start + (2 * i - 1) * kPi / points;
        const double aTip = start + 2 * i * kPi / points;
        const double aIn1 = start + (2 * i + 1) * kPi / points;
        const double ri = r * inner;
        // Only the first curve needs a start; each later one begins at the inner corner where the
        // last ended.
        if (i == 0) cairo_move_to(cr, cx + ri * std::cos(aIn0), cy + ri * std::sin(aIn0));
        const double spread = kPi / points * 0.28;
        cairo_curve_to(cr, cx + r * std::cos(aTip - spread), cy + r * std::sin(aTip - spread),
                       cx + r * std::cos(aTip + spread), cy + r * std::sin(aTip + spread),
                       cx + ri * std::cos(aIn1), cy + ri * std::sin(aIn1));
    }
    cairo_close_path(cr);
}

// Two mirrored curves run from the bottom point up the left side to the notch at cy - 0.3 s, then
// down the right.
void heart(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.45);
    cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.1, cx - s * 0.45, cy - s * 0.75, cx, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.75, cx + s * 0.9, cy - s * 0.1, cx, cy + s * 0.45);
    cairo_close_path(cr);
}

void teardrop(cairo_t* cr, double cx, double cy, double r, double length, double angleDeg) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rad(angleDeg));
    cairo_new_sub_path(cr);
    cairo_move_to(cr, length, 0);
    cairo_curve_to(cr, length * 0.6, -r * 0.6, r * 0.4, -r * 1.05, 0, -r);
    // The negative direction takes the arc round the side away from the tip; cairo_arc would pass
    // through the tip side.
    cairo_arc_negative(cr, 0, 0, r, -kPi / 2, kPi / 2);
    cairo_curve_to(cr, r * 0.4, r * 1.05, length * 0.6, r * 0.6, length, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void petal(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double len = std::hypot(dx, dy);
    // Coinciding ends give no direction to offset from, and would divide by zero below.
    if (len <= 0) return;
    // A cubic bulges to three quarters of its control offset, so 0.66 gives about half the width
    // on each side: width 10 gives 6.6 and a bulge of 4.95.
    const double nx = -dy / len * width * 0.66, ny = dx / len * width * 0.66;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + dx * 0.25 + nx, y0 + dy * 0.25 + ny, x0 + dx * 0.75 + nx, y0 + dy * 0.75 + ny, x1, y1);
    cairo_curve_to(cr, x0 + dx * 0.75 - nx, y0 + dy * 0.75 - ny, x0 + dx * 0.25 - nx, y0 + dy * 0.25 - ny, x0, y0);
    cairo_close_path(cr);
}

Shape roundedRectShape(double x, double y, double w, double h, double r) {
    return [=](cairo_t* cr) { roundedRect(cr, x, y, w, h, r); };
}
Shape ellipseShape(double cx, double cy, double rx, double ry) {
    return [=](cairo_t* cr) { ellipse(cr, cx, cy, rx, ry); };
}
Shape circleShape(double cx, double cy, double r) { return [=](cairo_t* cr) { circle(cr, cx, cy, r); }; }

}  // namespace kit
