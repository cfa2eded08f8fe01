/*
 * Draws makeup products straight in pixels, with y growing downwards and no pen: a lipstick, its
 * cap, a powder pan and a brush. Each function derives its proportions from one or two sizes, so a
 * product scales as a whole apart from some fixed line widths and insets. Parts are painted so
 * that later ones cover the joins of earlier ones, and clips are kept inside a save and restore.
 */
#include "tools/items/products.h"

#include "tools/kit/gloss.h"
#include "tools/kit/shapes.h"

#include <cmath>
#include <numbers>

namespace items {

namespace {
namespace pal = kit::palette;
using kit::Rgba;
void source(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }
const kit::Gloss kNoShadow{3, pal::outline, 0, 0, 0, 0, 0.5};
}  // namespace

void drawLipstick(cairo_t* cr, double cx, double bottom, double height, Rgba shade) {
    // For a height of 100 the case is 30 wide and 50 high, the band 8 high, and the bullet takes
    // the remaining 42.
    const double w = height * 0.3, baseH = height * 0.5, bandH = height * 0.08;
    const double bw = w * 0.74, bulletBottom = bottom - baseH - bandH;
    // The bullet, cut on a slant, its tip on the left.
    kit::glossy(cr, [&](cairo_t* c) {
        cairo_new_sub_path(c);
        // The bullet runs 2 pixels past its own bottom so that the band, drawn later, covers the
        // join. The band does the same under the case.
        cairo_move_to(c, cx - bw / 2, bulletBottom + 2);
        cairo_line_to(c, cx - bw / 2, bottom - height + bw * 0.25);
        // Falls from the tip on the left to 0.9 bw below the top on the right, which makes the
        // slant.
        cairo_curve_to(c, cx - bw / 2, bottom - height - 2, cx - bw * 0.1, bottom - height - 2, cx + bw / 2, bottom - height + bw * 0.9);
        cairo_line_to(c, cx + bw / 2, bulletBottom + 2);
        cairo_close_path(c);
    }, kit::vertical(kit::lighter(shade, 0.25), kit::darker(shade, 0.2)), {3, pal::outline, 0, 0, 0, 0, 0.45});
    cairo_save(cr);
    cairo_new_path(cr);
    kit::ellipse(cr, cx - bw * 0.22, bottom - height + bw * 0.9, bw * 0.12, height * 0.1);
    source(cr, kit::withAlpha(pal::white, 0.6));
    cairo_fill(cr);
    cairo_restore(cr);
    // The gold band and the ridged case.
    kit::glossy(cr, kit::roundedRectShape(cx - w * 0.45, bulletBottom, w * 0.9, bandH + 2, 2),
                kit::vertical(kit::lighter(pal::gold, 0.4), pal::goldDark), kNoShadow);
    kit::glossy(cr, kit::roundedRectShape(cx - w / 2, bottom - baseH, w, baseH, w * 0.16),
                kit::vertical(kit::lighter(shade, 0.1), kit::darker(shade, 0.45)), kNoShadow);
    cairo_save(cr);
    for (int i = 0; i < 3; ++i) {
        // Rings at a quarter, half and three quarters of the case's height.
        const double y = bottom - baseH * (0.25 + 0.25 * i);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - w / 2 + 3, y);
        cairo_line_to(cr, cx + w / 2 - 3, y);
        source(cr, kit::withAlpha(pal::gold, 0.9));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    kit::roundedRect(cr, cx - w * 0.34, bottom - baseH + 6, w * 0.14, baseH - 12, 3);
    source(cr, kit::withAlpha(pal::white, 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawLipstickCap(cairo_t* cr, double cx, double bottom, double height) {
    const double w = height * 0.3, capH = height * 0.46;
    kit::glossy(cr, kit::roundedRectShape(cx - w / 2, bottom - capH, w, capH, w * 0.2),
                kit::vertical(kit::lighter(pal::gold, 0.45), pal::goldDark), kNoShadow);
    cairo_save(cr);
    cairo_new_path(cr);
    kit::circle(cr, cx, bottom - capH * 0.55, w * 0.2);
    kit::setFillSource(cr, kit::radial(kit::lighter(pal::bridalRed, 0.4), pal::deepRed));
    // Keeps the circle's path so that the outline below can stroke it.
    cairo_fill_preserve(cr);
    source(cr, pal::outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// `shimmer` is used only when `flower` is false; the pressed flower is shaded from the powder's
// own colour.
void drawPan(cairo_t* cr, double cx, double cy, double r, Rgba colour, Rgba shimmer, bool flower) {
    kit::glossy(cr, kit::circleShape(cx, cy, r), kit::radial(kit::lighter(pal::gold, 0.5), pal::goldDark),
                {3.5, pal::outline, 0, 3, 4, 0.3, 0.4});
    const double ir = r * 0.8;
    kit::fillOutline(cr, kit::circleShape(cx, cy, ir), kit::radial(kit::lighter(colour, 0.35), kit::darker(colour, 0.1)), 2);
    cairo_save(cr);
    cairo_new_path(cr);
    kit::circle(cr, cx, cy, ir);
    // Holds the petals, sparkles and gloss inside the powder so they never spill onto the gold
    // rim, which is 0.2 r wide.
    cairo_clip(cr);
    if (flower) {
        for (int i = 0; i < 6; ++i) {
            const double a = i * std::numbers::pi / 3;
            cairo_new_path(cr);
            kit::petal(cr, cx, cy, cx + std::cos(a) * ir * 0.7, cy + std::sin(a) * ir * 0.7, ir * 0.32);
            source(cr, kit::withAlpha(kit::darker(colour, 0.18), 0.5));
            cairo_fill(cr);
        }
    } else {
        for (int i = 0; i < 14; ++i) {
            // Steps of 2.4 radians with a scrambled distance scatter the dots without a random
            // generator, so a pan looks the same on every draw. (i * 37) % 10 runs 0, 7, 4, 1 and
            // so on, giving distances of 0.2 to 0.83 ir.
            const double a = i * 2.4, d = ir * (0.2 + 0.7 * ((i * 37) % 10) / 10.0);
            cairo_new_path(cr);
            kit::circle(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, r * 0.045 + 0.6);
            source(cr, kit::withAlpha(shimmer, 0.95));
            cairo_fill(cr);
        }
    }
    // One gloss crescent over the powder.
    cairo_new_path(cr);
    kit::ellipse(cr, cx - ir * 0.3, cy - ir * 0.45, ir * 0.45, ir * 0.2);
    source(cr, kit::withAlpha(pal::white, 0.45));
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawBrush(cairo_t* cr, double cx, double tuftY, double endY, double tuft, Rgba handle, Rgba loaded) {
    // All measures below the tuft follow from its size: for a tuft of 20 the ferrule runs from
    // tuftY + 11 to tuftY + 25. endY has to lie well below that for the handle to taper.
    const double ferruleTop = tuftY + tuft * 0.55, ferruleBottom = ferruleTop + tuft * 0.7;
    // The handle tapers to a round end.
    kit::glossy(cr, [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - tuft * 0.3, ferruleBottom - 2);
        cairo_curve_to(c, cx - tuft * 0.26, endY - tuft * 0.6, cx - tuft * 0.2, endY, cx, endY);
        cairo_curve_to(c, cx + tuft * 0.2, endY, cx + tuft * 0.26, endY - tuft * 0.6, cx + tuft * 0.3, ferruleBottom - 2);
        cairo_close_path(c);
    }, kit::vertical(kit::lighter(handle, 0.25), kit::darker(handle, 0.2)), kNoShadow);
    kit::glossy(cr, kit::roundedRectShape(cx - tuft * 0.34, ferruleTop, tuft * 0.68, ferruleBottom - ferruleTop, 3),
                kit::vertical(kit::lighter(pal::gold, 0.45), pal::goldDark), kNoShadow);
    // The tuft: a soft dome, darker where it meets the ferrule.
    auto tuftShape = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - tuft * 0.32, ferruleTop + 1);
        cairo_curve_to(c, cx - tuft * 0.6, tuftY, cx - tuft * 0.5, tuftY - tuft * 0.7, cx, tuftY - tuft * 0.72);
        cairo_curve_to(c, cx + tuft * 0.5, tuftY - tuft * 0.7, cx + tuft * 0.6, tuftY, cx + tuft * 0.32, ferruleTop + 1);
        cairo_close_path(c);
    };
    kit::glossy(cr, tuftShape, kit::vertical(kit::hex(0xf4dcc0), kit::hex(0x8a5a3a)), {3, pal::outline, 0, 0, 0, 0, 0.35});
    // A fully transparent `loaded` means a clean brush, and the tuft keeps its plain bristle
    // colours.
    if (loaded.a > 0) {
        cairo_save(cr);
        cairo_new_path(cr);
        tuftShape(cr);
        cairo_clip(cr);
        cairo_new_path(cr);
        kit::ellipse(cr, cx, tuftY - tuft * 0.45, tuft * 0.5, tuft * 0.38);
        source(cr, kit::withAlpha(loaded, 0.85));
        cairo_fill(cr);
        cairo_restore(cr);
        // The colour has painted over the inner half of the tuft's outline, so it is stroked
        // again. This has to follow the restore, since the clip would cut off the outer half of
        // the line.
        cairo_save(cr);
        cairo_new_path(cr);
        tuftShape(cr);
        source(cr, pal::outline);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

}  // namespace items
