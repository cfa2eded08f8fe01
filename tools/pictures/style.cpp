/*
 * Draws the glossy buttons and the ribbon with cairo. Each builder makes a canvas with 16 pixels
 * of padding on every side, so outline and shadow have room, paints from back to front and returns
 * the trimmed picture. The three button shapes share buttonBody for their look and differ in the
 * outlines they pass to it. Labels take their style from displayText and are then fitted to the
 * width, while icons are painted by the caller's callback.
 */
#include "tools/pictures/style.h"

#include "tools/kit/gloss.h"
#include "tools/kit/ornaments.h"
#include "tools/kit/shapes.h"

namespace art {

using namespace kit;

std::string displayFont(const AssetWriter& out) { return out.path("GROBOLD.ttf"); }
std::string sansFont(const AssetWriter& out) { return out.path("fonts/arial.ttf"); }

// Outline and shadow are fractions of the size, so the look holds at any scale: size 50 gives an
// outline of 6, a shadow offset of 3 and a blur of 5.
TextStyle displayText(const AssetWriter& out, double size) {
    TextStyle t;
    t.fontFile = displayFont(out);
    t.size = size;
    t.outline = size * 0.12;
    t.shadowDy = size * 0.06;
    t.shadowBlur = size * 0.1;
    return t;
}

namespace {
// The pressable look: darker rim ring, bright face, top sheen, soft shadow.
void buttonBody(cairo_t* cr, const Shape& outer, const Shape& inner, Rgba color) {
    // The outer shape must go first: the smaller face covers its middle and leaves only the dark
    // ring showing.
    glossy(cr, outer, radial(lighter(color, 0.1), darker(color, 0.35)), {6, palette::outline, 0, 7, 10, 0.4, 0});
    glossy(cr, inner, radial(lighter(color, 0.45), color), {0, palette::outline, 0, 0, 0, 0, 0.6});
}
}  // namespace

Picture roundButton(int size, Rgba color, const Icon& icon) {
    const int pad = 16;
    Picture pic(size + pad * 2, size + pad * 2);
    // For size 100 the canvas is 132 wide, the centre is at 66 and the radius is 47. The face is 2
    // pixels higher than the rim, so the ring is thicker at the bottom, about 10.5 pixels against
    // 6.5 at the top.
    const double c = pad + size / 2.0, r = size / 2.0 - 3;
    buttonBody(pic.cr(), circleShape(c, c, r), circleShape(c, c - 2, r * 0.82), color);
    icon(pic.cr(), c, c, size * 0.5);
    return pic.trimmed(3);
}

Picture squareButton(int size, Rgba color, const Icon& icon) {
    const int pad = 16;
    Picture pic(size + pad * 2, size + pad * 2);
    const double x = pad + 3, s = size - 6;
    // The face leaves 9% of the side free at left and right, 8% above and 12% below, which gives
    // the same heavier lower rim as the round button.
    buttonBody(pic.cr(), roundedRectShape(x, x, s, s, s * 0.24),
                roundedRectShape(x + s * 0.09, x + s * 0.08, s * 0.82, s * 0.8, s * 0.18), color);
    icon(pic.cr(), pad + size / 2.0, pad + size / 2.0, size * 0.5);
    return pic.trimmed(3);
}

Picture pillButton(const AssetWriter& out, int w, int h, Rgba color, const std::string& label) {
    const int pad = 16;
    Picture pic(w + pad * 2, h + pad * 2);
    // The face is 20 less than w and 22 less than h, so both arguments must be larger than that.
    // Radii of half the height make the ends semicircles.
    const double x = pad + 3, y = pad + 3, bw = w - 6, bh = h - 6;
    buttonBody(pic.cr(), roundedRectShape(x, y, bw, bh, bh / 2),
                roundedRectShape(x + 7, y + 6, bw - 14, bh - 16, (bh - 16) / 2), color);
    TextStyle t = displayText(out, h * 0.46);
    // Only the letter size is refitted here; outline and shadow keep the values derived from h *
    // 0.46.
    t.size = fitTextSize(t, label, bw * 0.78);
    drawText(pic.cr(), t, label, pad + w / 2.0, pad + h / 2.0 - 2);
    return pic.trimmed(3);
}

Picture ribbon(const AssetWriter& out, int w, int h, Rgba color, const std::string& label) {
    const int pad = 16;
    Picture pic(w + pad * 2, h + pad * 2);
    cairo_t* cr = pic.cr();
    const double x0 = pad, y0 = pad, tail = h * 0.5;
    // Folded tails at both ends, darker, behind the band.
    for (int side = 0; side < 2; ++side) {
        Shape t = [=](cairo_t* c) {
            // Side 1 mirrors side 0 through dir. With w 360 and h 78, tail is 39: the left tail
            // spans x 16 to 78.4 and the band starts at 55, so about 23 pixels stay tucked under
            // it.
            const double ex = side == 0 ? x0 : x0 + w;
            const double dir = side == 0 ? 1 : -1;
            cairo_new_sub_path(c);
            cairo_move_to(c, ex + dir * tail * 1.6, y0 + h * 0.3);
            cairo_line_to(c, ex, y0 + h * 0.3);
            cairo_line_to(c, ex + dir * tail * 0.5, y0 + h * 0.65);
            cairo_line_to(c, ex, y0 + h);
            cairo_line_to(c, ex + dir * tail * 1.6, y0 + h);
            cairo_close_path(c);
        };
        glossy(cr, t, vertical(darker(color, 0.15), darker(color, 0.4)), {5, palette::outline, 0, 5, 8, 0.3, 0});
    }
    Shape band = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x0 + tail, y0);
        // Both control points lie 0.12 h below the ends, so the edge sags by 0.09 h in the middle,
        // about 7 pixels at h 78. The lower edge repeats this 0.72 h further down, keeping the
        // band equally thick.
        cairo_curve_to(c, x0 + w * 0.35, y0 + h * 0.12, x0 + w * 0.65, y0 + h * 0.12, x0 + w - tail, y0);
        cairo_line_to(c, x0 + w - tail, y0 + h * 0.72);
        cairo_curve_to(c, x0 + w * 0.65, y0 + h * 0.84, x0 + w * 0.35, y0 + h * 0.84, x0 + tail, y0 + h * 0.72);
        cairo_close_path(c);
    };
    glossy(cr, band, vertical(lighter(color, 0.3), color), {5, palette::outline, 0, 5, 8, 0.35, 0.5});
    // A gold stitch line along the band.
    cairo_save(cr);
    // The current path is not part of what cairo_save stores, so it is cleared here to keep
    // earlier outlines out of the stroke.
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + tail + 8, y0 + h * 0.1);
    cairo_curve_to(cr, x0 + w * 0.35, y0 + h * 0.2, x0 + w * 0.65, y0 + h * 0.2, x0 + w - tail - 8, y0 + h * 0.1);
    cairo_move_to(cr, x0 + tail + 8, y0 + h * 0.62);
    cairo_curve_to(cr, x0 + w * 0.35, y0 + h * 0.74, x0 + w * 0.65, y0 + h * 0.74, x0 + w - tail - 8, y0 + h * 0.62);
    const double dash[] = {8, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_source_rgba(cr, palette::gold.r, palette::gold.g, palette::gold.b, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    TextStyle t = displayText(out, h * 0.4);
    // The limit is the band between the tails less 10 pixels at each end, 262 for a 360 by 78
    // ribbon.
    t.size = fitTextSize(t, label, w - tail * 2 - 20);
    drawText(cr, t, label, x0 + w / 2.0, y0 + h * 0.4);
    return pic.trimmed(3);
}

}  // namespace art
