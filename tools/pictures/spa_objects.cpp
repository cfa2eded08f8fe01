/*
 * Draws the spa's props as cairo vector art, each function painting from back to front so that
 * later calls cover the joints and edges of earlier ones. Outlines are written as callables that
 * only lay down a path, which lets the same shape be filled by the kit's glossy and fillOutline
 * helpers and also serve as a clip. Sizes come from a scale, a width or a radius, so one routine
 * serves both small and large pictures. The bowl and the brush take their paste colour from one
 * shared lookup. Nothing is remembered between calls except what stays set on the cairo context,
 * such as source colour and line width.
 */
#include "tools/pictures/spa_objects.h"

#include "tools/kit/gloss.h"
#include "tools/kit/ornaments.h"
#include "tools/kit/shapes.h"

#include <cmath>
#include <numbers>

namespace spa {

using namespace kit;

namespace {
constexpr double kPi = std::numbers::pi;

void source(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The first value is held at 2 or more, so a small drawing keeps a visible edge: s = 0.4 would
// give 1.6 and gets 2. The other scaled values go on shrinking with s.
Gloss style(double s, double shadow = 0.3) { return {std::max(2.0, 4 * s), palette::outline, 0, 4 * s, 6 * s, shadow, 0.5}; }

// A thick round stroke with the house outline: handles, tweezer arms.
void rod(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgba c, double outline) {
    // The cap style, width and colour set here end with the restore. Round caps carry the rod past
    // both end points by half its width plus the outline.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    source(cr, palette::outline);
    // One path is stroked in layers, the widest first. With w = 26 and outline = 3.5 the dark
    // stroke is 33 wide, so 3.5 shows on each side of the coloured one. The preserve calls keep
    // the path alive for the next layer.
    cairo_set_line_width(cr, w + 2 * outline);
    cairo_stroke_preserve(cr);
    source(cr, c);
    cairo_set_line_width(cr, w);
    cairo_stroke_preserve(cr);
    source(cr, withAlpha(palette::white, 0.45));
    cairo_set_line_width(cr, w * 0.3);
    cairo_translate(cr, -w * 0.15, -w * 0.15);
    cairo_stroke(cr);
    cairo_restore(cr);
}
}  // namespace

// Any number other than 1 or 2 gets the rose colour, so mask 3 relies on the default and an
// out-of-range value still paints.
Rgba maskColour(int mask) {
    switch (mask) {
        case 1: return hex(0x7fb86a);
        case 2: return hex(0xf5c23a);
        default: return hex(0xf7a3c0);
    }
}

void soapBar(cairo_t* cr, double cx, double cy, double s) {
    glossy(cr, roundedRectShape(cx - 55 * s, cy - 34 * s, 110 * s, 68 * s, 30 * s), radial(hex(0xffd0e6), hex(0xf06fa8)), style(s));
    // An embossed lotus in the middle of the bar.
    lotus(cr, cx, cy + 12 * s, 48 * s, hex(0xffe6f2), hex(0xf58ab8), 2 * s);
}

void soapDish(cairo_t* cr, double cx, double cy, double s) {
    glossy(cr, ellipseShape(cx, cy + 18 * s, 66 * s, 22 * s), radial(hex(0xe8fbff), hex(0x7ac8dc)), style(s));
    // The hollow is centred 4 * s higher than the dish, leaving a rim of 14 * s in front and 6 * s
    // behind, which reads as a view from slightly above.
    fillOutline(cr, ellipseShape(cx, cy + 14 * s, 52 * s, 12 * s), flat(hex(0xbfeaf4)), 2.5 * s);
}

void bubbles(cairo_t* cr, double cx, double cy, double s) {
    // Each row holds an x offset, a y offset and a radius, all in units of s. Later rows overlap
    // earlier ones.
    const double spots[][3] = {{-30, -6, 12}, {-8, -16, 16}, {18, -8, 13}, {36, 2, 9}, {0, 2, 10}, {-40, 6, 8}, {20, -30, 8}};
    for (const auto& b : spots) {
        const double x = cx + b[0] * s, y = cy + b[1] * s, r = b[2] * s;
        // cairo_arc draws a line from any current point, so the path must be empty here. The
        // stroke and fill that finish each bubble clear it for the next one.
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.45, 0.66, 0.85, 0.9);
        cairo_set_line_width(cr, 2 * s);
        cairo_stroke(cr);
        // The glint reaches about 0.78 r from the centre (0.35 r on both axes, plus its own 0.28
        // r), so it stays inside the bubble.
        cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.28, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
    }
}

void shower(cairo_t* cr, double cx, double cy, double s, double handle) {
    // The handle's length is not multiplied by s, unlike everything else here. It is drawn first
    // so the plate hides its upper end; a length under about 58 * s would leave it mostly behind
    // the plate.
    rod(cr, cx, cy + 40 * s, cx, cy + handle, 26 * s, hex(0xd8e4ec), 3.5 * s);
    glossy(cr, circleShape(cx, cy, 58 * s), radial(hex(0xffffff), hex(0x9fb4c4)), style(s));
    fillOutline(cr, circleShape(cx, cy, 44 * s), radial(hex(0xe6f6ff), hex(0x8fd0ee)), 3 * s);
    // Spray holes in rings.
    source(cr, hex(0x3a6a8a, 0.8));
    circle(cr, cx, cy, 3.2 * s);
    cairo_fill(cr);
    for (int ring = 1; ring <= 3; ++ring)
        for (int i = 0; i < ring * 6; ++i) {
            // Ring n has 6n holes at radius 11n * s, so spacing along each ring is the same, about
            // 11.5 * s. The extra 0.3 radians per ring keeps the holes from lining up in spokes.
            const double a = i * 2 * kPi / (ring * 6) + ring * 0.3;
            circle(cr, cx + std::cos(a) * ring * 11 * s, cy + std::sin(a) * ring * 11 * s, 3 * s);
            cairo_fill(cr);
        }
    highlight(cr, circleShape(cx, cy, 58 * s), 0.5);
}

void towelFolded(cairo_t* cr, double cx, double cy, double s) {
    const Rgba colours[] = {hex(0x8fd8e8), hex(0xffb8d0), hex(0xfff0c0)};
    for (int i = 0; i < 3; ++i) {
        // Layers are stacked from the bottom up, at 22, -2 and -26 times s from cy. Each is 28 * s
        // tall but only 24 * s above the last, so it covers the top edge of the one below. Only
        // the lowest casts a shadow.
        const double y = cy + (22 - i * 24) * s;
        glossy(cr, roundedRectShape(cx - 66 * s, y - 13 * s, 132 * s, 28 * s, 12 * s), vertical(lighter(colours[i], 0.4), colours[i]),
               style(s, i == 0 ? 0.3 : 0));
        // Woven border stripe.
        cairo_move_to(cr, cx + 40 * s, y - 11 * s);
        // The layer runs from y - 13 * s to y + 15 * s, so the stripe stops 2 * s short of both
        // edges.
        cairo_line_to(cr, cx + 40 * s, y + 13 * s);
        source(cr, darker(colours[i], 0.2));
        cairo_set_line_width(cr, 4 * s);
        cairo_stroke(cr);
    }
}

void towelBunched(cairo_t* cr, double cx, double cy, double s) {
    auto shape = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - 80 * s, cy - 30 * s);
        cairo_curve_to(c, cx - 40 * s, cy - 62 * s, cx + 30 * s, cy - 48 * s, cx + 80 * s, cy - 40 * s);
        cairo_curve_to(c, cx + 92 * s, cy, cx + 84 * s, cy + 40 * s, cx + 70 * s, cy + 58 * s);
        cairo_curve_to(c, cx + 10 * s, cy + 68 * s, cx - 50 * s, cy + 60 * s, cx - 84 * s, cy + 44 * s);
        cairo_curve_to(c, cx - 94 * s, cy + 10 * s, cx - 90 * s, cy - 16 * s, cx - 80 * s, cy - 30 * s);
        cairo_close_path(c);
    };
    glossy(cr, shape, radial(hex(0xd6f4fb), hex(0x78c8dc)), style(s));
    // Soft folds and the woven border.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    source(cr, hex(0x4a9ab0, 0.6));
    cairo_set_line_width(cr, 4 * s);
    for (int i = 0; i < 3; ++i) {
        // The same curve is repeated 45 * s further right each time, starting at -60, -15 and 30
        // times s from cx.
        cairo_move_to(cr, cx - 60 * s + i * 45 * s, cy - 20 * s);
        cairo_curve_to(cr, cx - 40 * s + i * 45 * s, cy, cx - 50 * s + i * 45 * s, cy + 25 * s, cx - 30 * s + i * 45 * s, cy + 45 * s);
        cairo_stroke(cr);
    }
    // No clip holds this border in, so its ends are placed by hand close to the towel's sides.
    // Change the silhouette and these points must move with it.
    cairo_move_to(cr, cx - 82 * s, cy + 30 * s);
    cairo_curve_to(cr, cx - 40 * s, cy + 46 * s, cx + 30 * s, cy + 50 * s, cx + 76 * s, cy + 42 * s);
    source(cr, hex(0xff8fbf));
    cairo_set_line_width(cr, 7 * s);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void maskBowl(cairo_t* cr, double cx, double cy, double s, int mask) {
    const Rgba paste = maskColour(mask);
    auto bowl = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - 50 * s, cy - 10 * s);
        cairo_curve_to(c, cx - 46 * s, cy + 30 * s, cx - 24 * s, cy + 36 * s, cx, cy + 36 * s);
        cairo_curve_to(c, cx + 24 * s, cy + 36 * s, cx + 46 * s, cy + 30 * s, cx + 50 * s, cy - 10 * s);
        cairo_close_path(c);
    };
    glossy(cr, bowl, radial(hex(0xfff2d8), hex(0xd9a45a)), style(s));
    // The mouth shares the bowl's top line and its 50 * s half width, so it closes the flat top of
    // the body. The paste is smaller, leaving a ring of inner wall in view.
    fillOutline(cr, ellipseShape(cx, cy - 10 * s, 50 * s, 14 * s), radial(hex(0xf0d0a0), hex(0xb87a3a)), 3.5 * s);
    fillOutline(cr, ellipseShape(cx, cy - 9 * s, 40 * s, 9 * s), radial(lighter(paste, 0.45), paste), 2 * s);
    // A mandala band painted on the bowl.
    cairo_save(cr);
    // cairo_clip takes whatever path is current, so leftovers are dropped before the bowl's
    // outline is laid down again.
    cairo_new_path(cr);
    bowl(cr);
    cairo_clip(cr);
    for (int i = -3; i <= 3; ++i) {
        // The dots rise by 1.5 * s per step from the middle, so the band bends with the bowl: the
        // outermost sit 36 * s to the side and 4.5 * s higher.
        circle(cr, cx + i * 12 * s, cy + 14 * s - std::abs(i) * 1.5 * s, 3.5 * s);
        // For negative odd i the remainder is -1, which still counts as true, so the colours
        // alternate evenly on both sides.
        source(cr, i % 2 ? palette::magenta : palette::emerald);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void maskBrush(cairo_t* cr, double x, double tipY, double endY, double width, int mask) {
    const double len = endY - tipY;
    const double s = width / 40;
    // Lengths follow the distance from tip to end, while thickness follows width. A brush 124 long
    // has its ferrule from 32.24 to 44.64 below the tip. endY must lie below tipY.
    const double ferruleTop = tipY + len * 0.26, ferruleBottom = tipY + len * 0.36;
    // Handle: a tapered wooden stick with a gold band.
    auto handle = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x - 11 * s, ferruleBottom);
        cairo_line_to(c, x + 11 * s, ferruleBottom);
        cairo_line_to(c, x + 7 * s, endY - 7 * s);
        // With y pointing down, the sweep from 0 to pi passes underneath, rounding off the handle
        // so that it ends exactly at endY.
        cairo_arc(c, x, endY - 7 * s, 7 * s, 0, kPi);
        cairo_close_path(c);
    };
    glossy(cr, handle, vertical(hex(0xff9ac4), hex(0xd0407a)), style(s, 0.25));
    // Bristles: a flat fan loaded with paste at the tip.
    auto bristles = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        // The base runs 2 units under the ferrule, which is painted last and hides where bristles
        // and handle meet it.
        cairo_move_to(c, x - 12 * s, ferruleTop + 2);
        cairo_curve_to(c, x - 22 * s, tipY + len * 0.12, x - 18 * s, tipY + 2 * s, x, tipY);
        cairo_curve_to(c, x + 18 * s, tipY + 2 * s, x + 22 * s, tipY + len * 0.12, x + 12 * s, ferruleTop + 2);
        cairo_close_path(c);
    };
    glossy(cr, bristles, vertical(hex(0xfff4e0), hex(0xe8c89a)), style(s, 0));
    cairo_save(cr);
    cairo_new_path(cr);
    bristles(cr);
    cairo_clip(cr);
    const Rgba paste = maskColour(mask);
    // The ellipse is wider than the bristles and starts above the tip; the clip trims it to their
    // outline, so the paste looks soaked in.
    fillOutline(cr, ellipseShape(x, tipY + 6 * s, 22 * s, 14 * s), radial(lighter(paste, 0.4), paste), 0);
    cairo_restore(cr);
    glossy(cr, roundedRectShape(x - 14 * s, ferruleTop, 28 * s, ferruleBottom - ferruleTop, 4 * s),
           vertical(lighter(palette::gold, 0.5), palette::goldDark), style(s, 0));
}

void eyePad(cairo_t* cr, double cx, double cy, double s, int side) {
    // A crescent that hugs the lower lid, thicker towards the nose.
    const double d = side;
    auto shape = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - d * 42 * s, cy - 12 * s);
        cairo_curve_to(c, cx - d * 20 * s, cy + 2 * s, cx + d * 20 * s, cy + 2 * s, cx + d * 44 * s, cy - 14 * s);
        cairo_curve_to(c, cx + d * 46 * s, cy + 6 * s, cx + d * 24 * s, cy + 26 * s, cx, cy + 26 * s);
        cairo_curve_to(c, cx - d * 28 * s, cy + 26 * s, cx - d * 48 * s, cy + 10 * s, cx - d * 42 * s, cy - 12 * s);
        cairo_close_path(c);
    };
    glossy(cr, shape, radial(hex(0xfff0fa), hex(0xf2a0d0, 0.95)), style(s, 0.25));
    // Gold flecks in the gel.
    for (int i = 0; i < 6; ++i) {
        // These offsets do not use d, so the flecks sit at the same places on both pads.
        circle(cr, cx + (i - 2.5) * 11 * s, cy + (10 + (i % 2) * 6) * s, 2 * s);
        source(cr, hex(0xe8b040, 0.8));
        cairo_fill(cr);
    }
}

void tweezers(cairo_t* cr, double tx, double ty, double ex, double ey, double width, bool open) {
    const double dx = ex - tx, dy = ey - ty, len = std::hypot(dx, dy);
    // This is the unit vector across the tweezers, used to push the arms apart. The two end points
    // must differ, because len is the divisor.
    const double nx = -dy / len, ny = dx / len;
    // Only the tips move between the poses. At width 16 each arm's tip is 14.4 off the centre line
    // when open and 1.92 when closed; as the arms are 7.2 thick, closed tips overlap.
    const double spread = open ? width * 0.9 : width * 0.12;
    const Rgba steel = hex(0xe6c24a);
    for (int arm : {-1, 1}) {
        const double ox = nx * arm * spread, oy = ny * arm * spread;
        rod(cr, tx + ox, ty + oy, ex + nx * arm * width * 0.35, ey + ny * arm * width * 0.35, width * 0.45, steel, width * 0.1);
    }
    // Grip ridges and the joined end.
    glossy(cr, circleShape(ex, ey, width * 0.45), radial(hex(0xfff0a0), palette::goldDark), {width * 0.1, palette::outline, 0, 0, 0, 0, 0.5});
    for (int i = 0; i < 3; ++i) {
        const double t = 0.55 + i * 0.08;
        circle(cr, tx + dx * t, ty + dy * t, width * 0.12);
        source(cr, hex(0xd0407a));
        cairo_fill(cr);
    }
}

void pimpleTool(cairo_t* cr, double tx, double ty, double ex, double ey, double width) {
    const double dx = ex - tx, dy = ey - ty, len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len;
    const double loopR = width * 0.42;
    // Thin steel stem from the loop, then a fat grip.
    rod(cr, tx + ux * loopR, ty + uy * loopR, tx + dx * 0.45, ty + dy * 0.45, width * 0.25, hex(0xdde6ee), width * 0.08);
    rod(cr, tx + dx * 0.45, ty + dy * 0.45, ex, ey, width * 0.75, hex(0x7ad0e0), width * 0.1);
    for (int i = 0; i < 4; ++i) {
        const double t = 0.58 + i * 0.1;
        circle(cr, tx + dx * t, ty + dy * t, width * 0.14);
        source(cr, hex(0xffffff, 0.8));
        cairo_fill(cr);
    }
    cairo_arc(cr, tx, ty, loopR, 0, 2 * kPi);
    source(cr, palette::outline);
    // The loop is stroked but not filled, so the face shows through it. The dark stroke leaves
    // 0.085 of the width on either side of the steel one, close to the stem's 0.08 outline.
    cairo_set_line_width(cr, width * 0.32);
    cairo_stroke_preserve(cr);
    source(cr, hex(0xdde6ee));
    cairo_set_line_width(cr, width * 0.15);
    cairo_stroke(cr);
}

void cucumberSlice(cairo_t* cr, double cx, double cy, double r) {
    // The radius is turned into the scale that style expects, so r = 54 gives 1.08.
    const double s = r / 50;
    glossy(cr, circleShape(cx, cy, r), radial(hex(0x6fbf4a), hex(0x2e7a2a)), style(s));
    fillOutline(cr, circleShape(cx, cy, r * 0.86), radial(hex(0xf4ffd8), hex(0xb8e08a)), 0);
    fillOutline(cr, circleShape(cx, cy, r * 0.55), radial(hex(0xe8f8c0), hex(0xc8e89a)), 0);
    // Seeds in a ring.
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * kPi / 10;
        cairo_save(cr);
        cairo_translate(cr, cx + std::cos(a) * r * 0.4, cy + std::sin(a) * r * 0.4);
        cairo_rotate(cr, a);
        cairo_scale(cr, r * 0.09, r * 0.05);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        // Restoring before the fill is fine because the path is not part of cairo's saved state.
        // The unit circle has already become an ellipse pointing outwards, reaching 0.49 r and so
        // staying inside the 0.55 r core.
        cairo_restore(cr);
        source(cr, hex(0xfffbe8));
        cairo_fill(cr);
    }
    highlight(cr, circleShape(cx, cy, r), 0.45);
}

void steamer(cairo_t* cr, double cx, double top, double bottom, double s) {
    // The vertical layout follows top and bottom, while widths follow s. The body needs to be
    // taller than roughly 65 * s, or the window would run into the power light.
    const double bodyTop = top + (bottom - top) * 0.45;
    // Nozzle arm rising from the body to the outlet.
    rod(cr, cx, top + 12 * s, cx, bodyTop + 10 * s, 16 * s, hex(0xf4f8fb), 3.5 * s);
    glossy(cr, [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - 14 * s, top + 20 * s);
        cairo_line_to(c, cx - 20 * s, top);
        cairo_line_to(c, cx + 20 * s, top);
        cairo_line_to(c, cx + 14 * s, top + 20 * s);
        cairo_close_path(c);
    }, vertical(hex(0xffffff), hex(0xb0d8e8)), style(s, 0));
    // Round body with a water window and a power light.
    glossy(cr, roundedRectShape(cx - 48 * s, bodyTop, 96 * s, bottom - bodyTop, 30 * s), radial(hex(0xfdf6ff), hex(0xd6a8e0)), style(s));
    fillOutline(cr, roundedRectShape(cx - 26 * s, bodyTop + 16 * s, 52 * s, (bottom - bodyTop) * 0.45, 10 * s),
                 vertical(hex(0xc8f0ff), hex(0x6ac0e8)), 3 * s);
    glossy(cr, circleShape(cx, bottom - 14 * s, 6 * s), radial(hex(0xc8ffc8), hex(0x28b040)), {2 * s, palette::outline, 0, 0, 0, 0, 0.6});
}

void plate(cairo_t* cr, double cx, double cy, double w, double h, Rgba rim) {
    glossy(cr, ellipseShape(cx, cy, w / 2, h / 2), radial(lighter(rim, 0.6), rim), {4, palette::outline, 0, 5, 7, 0.3, 0.35});
    // Raising the well by 4% of h makes the front rim deeper than the back: for h = 64, about 11.5
    // against 6.4.
    fillOutline(cr, ellipseShape(cx, cy - h * 0.04, w * 0.4, h * 0.36), radial(hex(0xffffff), hex(0xf2ecf4)), 2.5);
    // A ring of small painted dots on the rim.
    for (int i = 0; i < 18; ++i) {
        const double a = i * 2 * kPi / 18;
        // The dots sit between the well's edge at 0.4 w and the plate's at 0.5 w. Their size is
        // fixed and does not grow with the plate.
        circle(cr, cx + std::cos(a) * w * 0.45, cy + std::sin(a) * h * 0.44, 2.6);
        source(cr, withAlpha(palette::white, 0.85));
        cairo_fill(cr);
    }
}

}  // namespace spa
