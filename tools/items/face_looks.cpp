// Looks painted on the face: lenses, lashes, eyeshadow, brows, liner, blush and lips, drawn along
// the eye, brow, cheek and lip lines of the bride model.
#include "tools/items/look_drawing.h"

#include "tools/items/pen_paint.h"

#include <cmath>
#include <numbers>

namespace items {

namespace {

namespace pal = kit::palette;
using bride::Pen;
constexpr double kPi = std::numbers::pi;
constexpr double kEyeY = bride::joints::kEyeY;

// A point on the upper lid at t (0 inner corner .. 1 outer corner) of the eye at ex, facing `out`.
struct LidPoint {
    double x, y, nx, ny;  // position and outward normal
};
// Evaluates the same cubic that lidCurve draws, so lashes, liner and sparkles sit on the drawn
// lid; the control points in both must change together. With `out` 1 and t 0.5 the point is (ex,
// kEyeY + 22.75). The returned normal has unit length, so callers can multiply it by a distance in
// model units.
LidPoint upperLid(double ex, double out, double t) {
    // The lid is the cubic (ex - 40o, y) (ex - 22o, y + 30) (ex + 22o, y + 30) (ex + 40o, y + 2).
    const double xs[4] = {ex - out * 40, ex - out * 22, ex + out * 22, ex + out * 40};
    const double ys[4] = {kEyeY, kEyeY + 30, kEyeY + 30, kEyeY + 2};
    const double u = 1 - t;
    const double x = u * u * u * xs[0] + 3 * u * u * t * xs[1] + 3 * u * t * t * xs[2] + t * t * t * xs[3];
    const double y = u * u * u * ys[0] + 3 * u * u * t * ys[1] + 3 * u * t * t * ys[2] + t * t * t * ys[3];
    // The curve's derivative gives the tangent. With `out` at 1 or -1, dx stays non-zero for t
    // from 0 to 1, so the division by l is sound.
    const double dx = 3 * u * u * (xs[1] - xs[0]) + 6 * u * t * (xs[2] - xs[1]) + 3 * t * t * (xs[3] - xs[2]);
    const double dy = 3 * u * u * (ys[1] - ys[0]) + 6 * u * t * (ys[2] - ys[1]) + 3 * t * t * (ys[3] - ys[2]);
    const double l = std::hypot(dx, dy);
    // The normal that points away from the eye (upwards).
    double nx = -dy / l, ny = dx / l;
    // When `out` is -1 the lid runs towards smaller x and the turned tangent points down, so it is
    // flipped for that eye.
    if (ny < 0) nx = -nx, ny = -ny;
    return {x, y, nx, ny};
}

void lidCurve(cairo_t* cr, const Pen& p, double ex, double out) {
    p.move(cr, ex - out * 40, kEyeY);
    p.curve(cr, ex - out * 22, kEyeY + 30, ex + out * 22, kEyeY + 30, ex + out * 40, kEyeY + 2);
}

// Symmetric about ex, so it needs no outward direction, unlike the upper lid, whose outer corner
// sits 2 higher.
void lowerLidCurve(cairo_t* cr, const Pen& p, double ex) {
    p.move(cr, ex - 32, kEyeY - 8);
    p.curve(cr, ex - 12, kEyeY - 21, ex + 12, kEyeY - 21, ex + 32, kEyeY - 8);
}

// Runs `each` for both eyes with the eye's centre x and its outward direction.
template <class F>
void bothEyes(F each) {
    // Offsets multiplied by the second argument mirror between the eyes; plain offsets fall on the
    // same side in both.
    each(bride::kEyeCentreX[0], -1.0);
    each(bride::kEyeCentreX[1], 1.0);
}

}  // namespace

void drawLens(cairo_t* cr, const Pen& p, const LensLook& look) {
    cairo_save(cr);
    // cairo_clip uses the whole current path, so anything left over from earlier drawing would
    // widen the clip.
    cairo_new_path(cr);
    bride::addAreaPath(cr, p, bride::Area::Eyes);
    cairo_clip(cr);
    bothEyes([&](double ex, double) {
        const double y = kEyeY + 2;
        filled(cr, p, kit::radial(look.iris, look.rim), [&](cairo_t* c) { p.ellipse(c, ex, y, 21, 21); }, 2.5);
        softSpot(cr, p, ex + 3, y - 9, 15, 9, kit::withAlpha(look.glow, 0.8));
        if (look.starburst) {
            for (int i = 0; i < 12; ++i) {
                // Twelve steps of 30 degrees make a full turn. The rays run from radius 10 to 18,
                // between the pupil's edge at 9.5 and the ring centred on 19.5.
                const double a = i * kPi / 6;
                stroked(cr, p, kit::withAlpha(look.glow, 0.7), 2.2, [&](cairo_t* c) {
                    p.move(c, ex + std::cos(a) * 10, y + std::sin(a) * 10);
                    p.line(c, ex + std::cos(a) * 18, y + std::sin(a) * 18);
                });
            }
        }
        // A dark limbal ring keeps every colour reading as an eye.
        stroked(cr, p, kit::withAlpha(look.rim, 0.9), 3, [&](cairo_t* c) {
            cairo_new_sub_path(c);
            p.ellipse(c, ex, y, 19.5, 19.5);
        });
        filled(cr, p, kit::flat(kit::hex(0x1a0a04)), [&](cairo_t* c) { p.ellipse(c, ex, y, 9.5, 9.5); }, 0);
        // Both highlights are drawn last, over the pupil, and are not mirrored, so the two eyes
        // look lit from the same side.
        filled(cr, p, kit::flat(pal::white), [&](cairo_t* c) { p.ellipse(c, ex - 7, y + 8, 6.5, 6.5); }, 0);
        filled(cr, p, kit::flat(pal::white), [&](cairo_t* c) { p.ellipse(c, ex + 7, y - 8, 3, 3); }, 0);
    });
    cairo_restore(cr);
}

void drawLashes(cairo_t* cr, const Pen& p, const LashLook& look) {
    const Rgba ink = kit::hex(0x1c0e0a);
    bothEyes([&](double ex, double out) {
        // With a count of 5, t runs 0.3, 0.465, 0.63, 0.795, 0.96. A single lash goes straight to
        // 0.96, which also avoids dividing by zero; a count of 0 draws no upper lashes.
        for (int i = 0; i < look.count; ++i) {
            // Lashes grow from the middle of the lid to its outer corner, longest near the corner.
            const double t = 0.3 + 0.66 * (look.count == 1 ? 1 : double(i) / (look.count - 1));
            const LidPoint b = upperLid(ex, out, t);
            // At length 1 the reach is 26 * 0.72 = 18.7 for t 0.3 and 26 * 0.984 = 25.6 for t
            // 0.96; the wing stretches that last one to about 34.5.
            double reach = (8 + 18 * look.length) * (0.6 + 0.4 * t);
            if (look.wing && i == look.count - 1) reach *= 1.35;
            // Curl trades height for sideways sweep: from 0 to 1 the outward shift doubles from
            // 0.35 to 0.7 of the reach, while the rise along the normal drops to 0.75 of it.
            const double tipX = b.x + b.nx * reach + out * reach * (0.35 + 0.35 * look.curl);
            const double tipY = b.y + b.ny * reach * (1 - 0.25 * look.curl);
            stroked(cr, p, ink, 3.6, [&](cairo_t* c) {
                p.move(c, b.x, b.y);
                p.curve(c, b.x + b.nx * reach * 0.6, b.y + b.ny * reach * 0.6, tipX - out * reach * 0.1,
                        tipY - reach * 0.1 * look.curl, tipX, tipY);
            });
        }
        if (look.lower) {
            for (int i = 0; i < 4; ++i) {
                // The roots climb 2.8 for every 9 units outward, following the lower lid up
                // towards the outer corner.
                const double x = ex + out * (2 + i * 9), y = kEyeY - 19 + i * 2.8;
                stroked(cr, p, kit::withAlpha(ink, 0.85), 2.4, [&](cairo_t* c) {
                    p.move(c, x, y);
                    p.line(c, x + out * (3 + 2 * look.length), y - 6 - 4 * look.length);
                });
            }
        }
    });
}

// The lid from the lash line up to under the brow, a little past the outer corner: the eyeshadow's
// shape, `grow` units larger all round for its soft rim.
void lidArea(cairo_t* cr, const Pen& p, double ex, double out, double reach, double grow) {
    const double top = kEyeY + 36 + 12 * reach + grow;
    cairo_new_sub_path(cr);
    p.move(cr, ex - out * (42 + grow), kEyeY - 2);
    p.curve(cr, ex - out * 22, kEyeY + 26, ex + out * 22, kEyeY + 26, ex + out * (40 + grow * 0.5), kEyeY);
    // A tapered wing past the outer corner, then the soft arch under the brow.
    p.curve(cr, ex + out * (48 + grow), kEyeY + 4, ex + out * (54 + grow), kEyeY + 10, ex + out * (56 + grow), kEyeY + 18);
    p.curve(cr, ex + out * (46 + grow), top + 2, ex - out * 10, top + 6, ex - out * (38 + grow), top - 12);
    p.curve(cr, ex - out * (46 + grow), top - 22, ex - out * (46 + grow), kEyeY + 8, ex - out * (42 + grow), kEyeY - 2);
    cairo_close_path(cr);
}

void drawShadow(cairo_t* cr, const Pen& p, const ShadowLook& look) {
    cairo_push_group(cr);
    bothEyes([&](double ex, double out) {
        // Strongest along the lashes, fading towards the brow; a soft rim round it.
        auto lid = [&](double grow, double alpha) {
            cairo_save(cr);
            cairo_new_path(cr);
            lidArea(cr, p, ex, out, look.reach, grow);
            cairo_pattern_t* g = cairo_pattern_create_linear(0, p.py(kEyeY + 20), 0, p.py(kEyeY + 50 + 12 * look.reach));
            cairo_pattern_add_color_stop_rgba(g, 0, look.colour.r, look.colour.g, look.colour.b, alpha);
            cairo_pattern_add_color_stop_rgba(g, 1, look.colour.r, look.colour.g, look.colour.b, alpha * 0.45);
            cairo_set_source(cr, g);
            cairo_fill(cr);
            cairo_pattern_destroy(g);
            cairo_restore(cr);
        };
        lid(9, 0.18);
        lid(5, 0.3);
        lid(0, 0.92);
        softSpot(cr, p, ex + out * 34, kEyeY + 26, 26, 18, kit::withAlpha(kit::darker(look.colour, 0.2), 0.75));
        softSpot(cr, p, ex - out * 4, kEyeY + 32, 22, 10, kit::withAlpha(look.shimmer, 0.7));
        // Glitter specks over the lid.
        for (int i = 0; i < 7; ++i) {
            const double x = ex + out * (-26 + i * 9), y = kEyeY + 30 + 7 * std::sin(i * 1.7);
            softSpot(cr, p, x, y, 2.6, 2.6, kit::withAlpha(pal::white, 0.85));
        }
    });
    // The eye itself stays clear.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_new_path(cr);
    bride::addAreaPath(cr, p, bride::Area::Eyes);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void drawBrows(cairo_t* cr, const Pen& p, const BrowLook& look) {
    const double inner[2] = {334, 426}, outer[2] = {248, 520};
    for (int e = 0; e < 2; ++e) {
        const double out = e == 0 ? -1 : 1;
        // `tail` scales the brow's length from its fixed inner end: at 1 the left brow runs from
        // 334 to 248, at 0.5 it stops at 291.
        const double x0 = inner[e], x1 = x0 + (outer[e] - x0) * look.tail;
        const double peakX = x0 + (x1 - x0) * (0.6 + 0.1 * look.angle);
        const double base = 681, top = base + look.thickness * 0.5 + look.arch;
        // A higher angle shortens the curve handles beside the peak, the first from 30 to 6 units,
        // turning a round arch into a corner.
        const double sharp = look.angle;
        // The outline runs over the upper edge to the tail and back beneath. It serves as both
        // fill and clip, so the hairs cannot stray outside the brow.
        auto shape = [&](cairo_t* c) {
            cairo_new_sub_path(c);
            p.move(c, x0, base - look.thickness * 0.5);
            p.curve(c, x0, base + look.thickness * 0.7, peakX - out * (30 - 24 * sharp), top, peakX, top);
            p.curve(c, peakX + out * (14 - 10 * sharp), top, x1 - out * 6, base + 8, x1, base - 2);
            p.curve(c, x1 - out * 10, base + 2, peakX + out * (12 - 8 * sharp), top - look.thickness * 0.55,
                    peakX, top - look.thickness * 0.6);
            p.curve(c, peakX - out * (26 - 20 * sharp), top - look.thickness * 0.6, x0 + out * 8,
                    base - look.thickness * 0.2, x0, base - look.thickness * 0.5);
            cairo_close_path(c);
        };
        filled(cr, p, kit::vertical(kit::lighter(look.colour, 0.12), look.colour), shape, 1.2);
        // Fine hairs lighter along the top edge give the brow a soft texture.
        cairo_save(cr);
        cairo_new_path(cr);
        shape(cr);
        cairo_clip(cr);
        for (int i = 1; i < 9; ++i) {
            const double x = x0 + (x1 - x0) * i / 9.0;
            stroked(cr, p, kit::withAlpha(kit::lighter(look.colour, 0.35), 0.55), 1.6, [&](cairo_t* c) {
                p.move(c, x, base - 4);
                // Hairs lean outward and overshoot the peak height by 4; the clip trims them to
                // the brow's edge.
                p.line(c, x + out * 7, top + 4);
            });
        }
        cairo_restore(cr);
    }
}

void drawLiner(cairo_t* cr, const Pen& p, const LinerLook& look) {
    bothEyes([&](double ex, double out) {
        // The crease above the lid and the lower lid line belong to every look.
        stroked(cr, p, kit::withAlpha(pal::skinShade, 0.9), 3, [&](cairo_t* c) {
            p.move(c, ex - out * 30, kEyeY + 34);
            p.curve(c, ex - out * 10, kEyeY + 42, ex + out * 14, kEyeY + 42, ex + out * 34, kEyeY + 30);
        });
        stroked(cr, p, kit::withAlpha(pal::skinShade, 0.8), 2.5, [&](cairo_t* c) { lowerLidCurve(c, p, ex); });
        // The line thickens towards the outer corner and ends in the wing.
        stroked(cr, p, look.colour, 4.5, [&](cairo_t* c) { lidCurve(c, p, ex, out); });
        filled(cr, p, kit::flat(look.colour), [&](cairo_t* c) {
            // The wedge starts at a, swells by `width` along the normal at m, reaches the wing
            // tip, then returns just under the lid line. A wing of 10 puts the tip 10 out and 7.2
            // above the corner z.
            const LidPoint a = upperLid(ex, out, 0.35), m = upperLid(ex, out, 0.75), z = upperLid(ex, out, 1.0);
            const double w = look.width;
            cairo_new_sub_path(c);
            p.move(c, a.x, a.y);
            p.curve(c, m.x, m.y, m.x + m.nx * w, m.y + m.ny * w, z.x + out * look.wing, z.y + look.wing * 0.62 + 1);
            p.curve(c, z.x + out * look.wing * 0.5, z.y + look.wing * 0.2, z.x, z.y - 1, m.x, m.y - 1.5);
            p.curve(c, m.x - out * 10, m.y - 2, a.x + out * 4, a.y - 1.5, a.x, a.y);
            cairo_close_path(c);
        }, 0);
        if (look.lower)
            stroked(cr, p, kit::withAlpha(look.colour, 0.9), 3.2, [&](cairo_t* c) {
                p.move(c, ex - 12, kEyeY - 18);
                p.curve(c, ex + out * 4, kEyeY - 20, ex + out * 22, kEyeY - 16, ex + out * 38, kEyeY);
            });
        if (look.sparkle)
            for (int i = 0; i < 6; ++i) {
                // Sparkles sit at t 0.2 to 0.95 in steps of 0.15, lifted 4 along the normal to
                // clear the middle of the liner stroke.
                const LidPoint b = upperLid(ex, out, 0.2 + i * 0.15);
                softSpot(cr, p, b.x + b.nx * 4, b.y + b.ny * 4, 3.2, 3.2, kit::withAlpha(kit::hex(0xfff2a0), 0.95));
            }
    });
}

void drawBlush(cairo_t* cr, const Pen& p, const BlushLook& look) {
    for (double x : {290.0, 480.0}) {
        softSpot(cr, p, x, 512, 50, 32, kit::withAlpha(look.colour, look.strength));
        // 385 is midway between the cheeks, so the highlight shifts outward on each: to 284 and
        // 486.
        softSpot(cr, p, x + (x < 385 ? -6 : 6), 520, 16, 9, kit::withAlpha(pal::white, 0.22));
    }
}

void drawLips(cairo_t* cr, const Pen& p, const LipLook& look) {
    const double x = bride::mouth::kCentreX, y = bride::mouth::kCentreY;
    filled(cr, p, kit::vertical(kit::lighter(look.colour, 0.12), kit::darker(look.colour, 0.18)),
           [&](cairo_t* c) { bride::addAreaPath(c, p, bride::Area::Lips); }, 3.5);
    // The model's smile parts the lips over her teeth.
    bride::drawMouthOpening(cr, p, kit::darker(look.colour, 0.45));
    softSpot(cr, p, x - 8, y - 16, 15, 4, kit::withAlpha(pal::white, look.gloss));
    softSpot(cr, p, x + 14, y + 17, 7, 3, kit::withAlpha(pal::white, look.gloss * 0.6));
}

}  // namespace items
