/*
 * Draws white button glyphs as vector paths on the caller's cairo context. Each icon works out its
 * points as fractions of `s` around (cx, cy), so one shape serves any size, and passes them to
 * `white` as a callable that adds the path to be filled and outlined. The speaker and music icons
 * can also get the red bar of `strike`, which has to come after the glyph to lie over it.
 */
#include "tools/pictures/icons.h"

#include "tools/kit/gloss.h"
#include "tools/kit/shapes.h"

#include <cmath>
#include <numbers>

namespace art {

using namespace kit;

namespace {
constexpr double kPi = std::numbers::pi;
const Fill kWhite = vertical(palette::white, hex(0xf3e8ff));

void white(cairo_t* cr, const Shape& s, double outline) { fillOutline(cr, s, kWhite, outline); }

// A red bar across an icon that is switched off.
void strike(cairo_t* cr, double cx, double cy, double s) {
    outlinedLine(cr, cx - s * 0.45, cy - s * 0.45, cx + s * 0.45, cy + s * 0.45, s * 0.12, s * 0.2, {0.93, 0.16, 0.2, 1});
}
}  // namespace

void playIcon(cairo_t* cr, double cx, double cy, double s) {
    white(cr, [=](cairo_t* c) {
        cairo_new_sub_path(c);
        // The box runs from -0.3 s to 0.45 s, off centre to the right, because a triangle's weight
        // lies near its upright side: the centroid lands at cx - 0.05 s, where a centred box would
        // put it at cx - 0.125 s.
        cairo_move_to(c, cx - s * 0.3, cy - s * 0.45);
        cairo_line_to(c, cx + s * 0.45, cy);
        cairo_line_to(c, cx - s * 0.3, cy + s * 0.45);
        cairo_close_path(c);
    }, s * 0.08);
}

void speakerIcon(cairo_t* cr, double cx, double cy, double s, bool muted) {
    // Shifted left to make room for the sound waves, whose dark rim reaches cx + 0.56 s.
    const double x = cx - s * 0.12;
    white(cr, [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x - s * 0.4, cy - s * 0.16);
        cairo_line_to(c, x - s * 0.18, cy - s * 0.16);
        cairo_line_to(c, x + s * 0.12, cy - s * 0.42);
        cairo_line_to(c, x + s * 0.12, cy + s * 0.42);
        cairo_line_to(c, x - s * 0.18, cy + s * 0.16);
        cairo_line_to(c, x - s * 0.4, cy + s * 0.16);
        cairo_close_path(c);
    }, s * 0.07);
    if (muted) {
        strike(cr, cx + s * 0.05, cy, s * 0.9);
        return;
    }
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each wave is stroked twice along one preserved path, dark at 0.16 s and then white at 0.08
    // s, which leaves a rim of 0.04 s on both sides. The radii are 0.34 s and 0.5 s, so the two
    // dark bands just touch.
    for (int i = 1; i <= 2; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, x + s * 0.1, cy, s * (0.18 + 0.16 * i), -kPi / 4, kPi / 4);
        cairo_set_source_rgb(cr, palette::outline.r, palette::outline.g, palette::outline.b);
        cairo_set_line_width(cr, s * 0.16);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, s * 0.08);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void musicIcon(cairo_t* cr, double cx, double cy, double s, bool off) {
    // Two beamed eighth notes.
    white(cr, [=](cairo_t* c) {
        ellipse(c, cx - s * 0.25, cy + s * 0.28, s * 0.16, s * 0.12);
        ellipse(c, cx + s * 0.25, cy + s * 0.2, s * 0.16, s * 0.12);
        // A new sub-path keeps cairo from joining the second note head to the stems with a stray
        // line.
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - s * 0.14, cy + s * 0.28);
        cairo_line_to(c, cx - s * 0.14, cy - s * 0.3);
        cairo_line_to(c, cx + s * 0.36, cy - s * 0.42);
        cairo_line_to(c, cx + s * 0.36, cy + s * 0.2);
        cairo_line_to(c, cx + s * 0.28, cy + s * 0.2);
        cairo_line_to(c, cx + s * 0.28, cy - s * 0.26);
        cairo_line_to(c, cx - s * 0.06, cy - s * 0.18);
        cairo_line_to(c, cx - s * 0.06, cy + s * 0.28);
        cairo_close_path(c);
    }, s * 0.07);
    if (off) strike(cr, cx, cy, s * 0.95);
}

void houseIcon(cairo_t* cr, double cx, double cy, double s) {
    white(cr, [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx, cy - s * 0.45);
        cairo_line_to(c, cx + s * 0.48, cy - s * 0.02);
        cairo_line_to(c, cx + s * 0.34, cy - s * 0.02);
        cairo_line_to(c, cx + s * 0.34, cy + s * 0.42);
        // The door is a notch in the one outline, 0.2 s wide and 0.28 s high, so the button shows
        // through it.
        cairo_line_to(c, cx + s * 0.1, cy + s * 0.42);
        cairo_line_to(c, cx + s * 0.1, cy + s * 0.14);
        cairo_line_to(c, cx - s * 0.1, cy + s * 0.14);
        cairo_line_to(c, cx - s * 0.1, cy + s * 0.42);
        cairo_line_to(c, cx - s * 0.34, cy + s * 0.42);
        cairo_line_to(c, cx - s * 0.34, cy - s * 0.02);
        cairo_line_to(c, cx - s * 0.48, cy - s * 0.02);
        cairo_close_path(c);
    }, s * 0.07);
}

void arrowIcon(cairo_t* cr, double cx, double cy, double s, bool right) {
    // Mirrors the x offsets only; the tip is at cx + 0.45 s or cx - 0.45 s.
    const double d = right ? 1 : -1;
    white(cr, [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx + d * s * 0.45, cy);
        cairo_line_to(c, cx + d * s * 0.02, cy - s * 0.42);
        cairo_line_to(c, cx + d * s * 0.02, cy - s * 0.16);
        cairo_line_to(c, cx - d * s * 0.4, cy - s * 0.16);
        cairo_line_to(c, cx - d * s * 0.4, cy + s * 0.16);
        cairo_line_to(c, cx + d * s * 0.02, cy + s * 0.16);
        cairo_line_to(c, cx + d * s * 0.02, cy + s * 0.42);
        cairo_close_path(c);
    }, s * 0.08);
}

void gearIcon(cairo_t* cr, double cx, double cy, double s) {
    white(cr, [=](cairo_t* c) {
        cairo_new_sub_path(c);
        const int teeth = 8;
        // Sixteen arcs of 22.5 degrees alternate between tooth and gap radius. cairo_arc first
        // draws a line from the current point to its start, and those lines form the sides of the
        // teeth.
        for (int i = 0; i < teeth * 2; ++i) {
            const double a0 = i * kPi / teeth, a1 = (i + 1) * kPi / teeth;
            const double r = (i % 2 == 0) ? s * 0.46 : s * 0.34;
            cairo_arc(c, cx, cy, r, a0, a1);
        }
        cairo_close_path(c);
        cairo_new_sub_path(c);
        // Runs against the direction of the teeth, so that under cairo's default winding rule the
        // two cancel and the middle stays open.
        cairo_arc_negative(c, cx, cy, s * 0.15, 2 * kPi, 0);
        cairo_close_path(c);
    }, s * 0.07);
}

void stagesIcon(cairo_t* cr, double cx, double cy, double s) {
    for (int i = 0; i < 4; ++i) {
        // These are top left corners: tiles span -0.42 s to -0.04 s and 0.04 s to 0.42 s, a gap of
        // 0.08 s.
        const double x = cx + ((i % 2) ? 0.04 : -0.42) * s, y = cy + ((i / 2) ? 0.04 : -0.42) * s;
        white(cr, roundedRectShape(x, y, s * 0.38, s * 0.38, s * 0.08), s * 0.06);
    }
}

void appsIcon(cairo_t* cr, double cx, double cy, double s) {
    for (int i = 0; i < 4; ++i) {
        // Here the offsets are circle centres, not corners.
        const double x = cx + ((i % 2) ? 0.22 : -0.22) * s, y = cy + ((i / 2) ? 0.22 : -0.22) * s;
        white(cr, circleShape(x, y, s * 0.18), s * 0.06);
    }
}

void videoIcon(cairo_t* cr, double cx, double cy, double s) {
    white(cr, roundedRectShape(cx - s * 0.5, cy - s * 0.34, s, s * 0.68, s * 0.18), s * 0.06);
    fillOutline(cr, [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - s * 0.13, cy - s * 0.18);
        cairo_line_to(c, cx + s * 0.2, cy);
        cairo_line_to(c, cx - s * 0.13, cy + s * 0.18);
        cairo_close_path(c);
    }, flat(hex(0xe8283c)), 0);
}

}  // namespace art
