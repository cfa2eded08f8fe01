/*
 * Draws the bride as vector shapes in model units with y upward, which a Pen turns into picture
 * coordinates. Path functions only add outlines; the draw functions fill, stroke, clip or erase
 * along them, so the same curve can serve the painted shape, the mask and the area handed to
 * callers. drawPart maps a Part to its drawing and guards the context's state. drawBride stacks
 * parts back to front on one context, while renderPart puts one part on a picture of its own.
 */
#include "tools/bride_model.h"

#include "tools/full_length_bride.h"

#include "tools/kit/gloss.h"
#include "tools/kit/ornaments.h"

#include <cmath>
#include <numbers>

namespace bride {

using kit::Rgba;
namespace pal = kit::palette;

void Pen::ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) const {
    kit::ellipse(cr, px(cx), py(cy), len(rx), len(ry));
}

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kOutline = 5.5;  // outline width in model units
// Twice the centre line's x, so kMirror - x reflects a point: x and its mirror image average to
// kCentreX.
constexpr double kMirror = 2 * joints::kCentreX;
// Where the lehenga's waistband begins under the midriff: the full-length torso stops there.
constexpr double kWaistTopY = -129;

void source(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// A filled shape with the house outline; `build` adds the path in model units.
template <class F>
void filled(cairo_t* cr, const Pen& pen, const kit::Fill& fill, F build, double outline = kOutline) {
    kit::fillOutline(cr, [&](cairo_t* c) { build(c); }, fill, pen.len(outline));
}

// A limb: a round-capped stroke with an outline, through the given model points.
void limb(cairo_t* cr, const Pen& pen, std::initializer_list<std::pair<double, double>> pts, double width, Rgba color) {
    // The path is built twice because cairo_stroke clears it. The outline goes down whole before
    // the colour, so no dark line crosses the limb at a bend.
    auto path = [&] {
        cairo_new_path(cr);
        bool first = true;
        for (auto [x, y] : pts) {
            if (first) pen.move(cr, x, y); else pen.line(cr, x, y);
            first = false;
        }
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    path();
    source(cr, pal::outline);
    cairo_set_line_width(cr, pen.len(width + 2 * kOutline));
    cairo_stroke(cr);
    path();
    source(cr, color);
    cairo_set_line_width(cr, pen.len(width));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A stroke `width` model units wide along the cubic from (x0, y0) through two controls to (x3, y3).
void strokeCubic(cairo_t* cr, const Pen& pen, const double (&pts)[8], Rgba c, double width) {
    // Drops any path left over, then strokes with the caller's line cap. Source and width stay
    // changed afterwards, as there is no save here, so callers that draw on must set them again or
    // want the same ones.
    cairo_new_path(cr);
    pen.move(cr, pts[0], pts[1]);
    pen.curve(cr, pts[2], pts[3], pts[4], pts[5], pts[6], pts[7]);
    source(cr, c);
    cairo_set_line_width(cr, pen.len(width));
    cairo_stroke(cr);
}

// A soft round glow (blush, shading) without outline.
void softSpot(cairo_t* cr, const Pen& pen, double x, double y, double rx, double ry, Rgba c) {
    // Draws a unit circle under a scaled matrix, so one radial gradient serves every ellipse. rx
    // and ry must not be 0, as cairo rejects a scale of 0. The path must be empty on entry, or
    // cairo_arc would join the old point to the circle with a line.
    cairo_save(cr);
    cairo_translate(cr, pen.px(x), pen.py(y));
    cairo_scale(cr, pen.len(rx), pen.len(ry));
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

const kit::Fill kSkin = kit::radial(pal::skinLight, pal::skin);
const kit::Fill kHair = kit::radial(kit::lighter(pal::hair, 0.12), pal::hair);
const kit::Fill kRedCloth = kit::vertical(kit::lighter(pal::bridalRed, 0.1), pal::deepRed);
const kit::Fill kGold = kit::radial(kit::lighter(pal::gold, 0.5), pal::goldDark);

// ---- head ----------------------------------------------------------------

void facePath(cairo_t* cr, const Pen& p) {
    // Starts a sub-path without clearing, so that the face can be combined with other outlines in
    // one path. Runs from the top down the right side, round the chin and up the left, symmetric
    // about x 385.
    cairo_new_sub_path(cr);
    p.move(cr, 385, 800);
    p.curve(cr, 470, 800, 535, 740, 535, 640);
    // A full, rounded jaw: the spa's rub points and pimples reach x 247..517 down to y 398.
    p.curve(cr, 535, 520, 520, 440, 455, 412);
    // The chin dips below its end points: halfway the curve is at (2 * 412 + 6 * 390) / 8 = 395.5,
    // just under the 398 the spa needs.
    p.curve(cr, 425, 390, 345, 390, 315, 412);
    p.curve(cr, 250, 440, 235, 520, 235, 640);
    p.curve(cr, 235, 740, 300, 800, 385, 800);
    cairo_close_path(cr);
}

// side is -1 or +1 and multiplies each x offset, so the right ear is the left one mirrored. The
// inner edge reaches towards the face, which faceSkin paints afterwards.
void earPath(cairo_t* cr, const Pen& p, double side) {
    const double x = joints::kCentreX + side * 158;
    cairo_new_sub_path(cr);
    p.move(cr, x - side * 12, 680);
    p.curve(cr, x + side * 30, 690, x + side * 32, 600, x + side * 5, 585);
    p.curve(cr, x - side * 10, 578, x - side * 16, 600, x - side * 14, 620);
    cairo_close_path(cr);
}

void ear(cairo_t* cr, const Pen& p, double side) {
    // side -1 left, +1 right; the lobe hangs near y 590.
    const double x = joints::kCentreX + side * 158;
    filled(cr, p, kSkin, [&](cairo_t* c) { earPath(c, p, side); });
    strokeCubic(cr, p, {x + side * 2, 665, x + side * 18, 650, x + side * 14, 615, x + side * 2, 605},
                pal::skinShade, 5);
}

void jhumka(cairo_t* cr, const Pen& p, double side) {
    const double x = joints::kCentreX + side * 160;
    filled(cr, p, kGold, [&](cairo_t* c) { p.ellipse(c, x, 578, 9, 9); }, 3);
    filled(cr, p, kGold, [&](cairo_t* c) {
        cairo_new_sub_path(c);
        p.move(c, x, 572);
        p.curve(c, x + 30, 560, x + 32, 530, x + 28, 522);
        p.line(c, x - 28, 522);
        p.curve(c, x - 32, 530, x - 30, 560, x, 572);
        cairo_close_path(c);
    }, 3.5);
    // Beads stand at x - 24 to x + 24 in steps of 12, so their centres stay within the bell's rim
    // of 28 either side.
    for (int i = -2; i <= 2; ++i) filled(cr, p, kit::radial(pal::white, pal::pink), [&](cairo_t* c) { p.ellipse(c, x + i * 12, 512, 5, 5); }, 2);
}

void nose(cairo_t* cr, const Pen& p) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeCubic(cr, p, {398, 600, 404, 580, 410, 560, 405, 548}, kit::withAlpha(pal::skinShade, 0.8), 5);
    strokeCubic(cr, p, {372, 552, 380, 538, 400, 536, 412, 548}, pal::skinShade, 5.5);
    cairo_restore(cr);
    softSpot(cr, p, 392, 560, 12, 8, kit::withAlpha(pal::white, 0.35));
}

// A cubic from the left corner to the right one (or back) whose middle lies `middle` from the
// centre: a cubic through both corners reaches (2 lift + 6 c) / 8 there, with c its controls' y.
void cornerToCorner(cairo_t* cr, const Pen& p, double middle, double spread, bool rightwards) {
    namespace m = mouth;
    // Solves that formula for c. With a middle of -10 and a lift of 6, c = (-80 - 12) / 6 =
    // -15.33, and (12 - 92) / 8 gives -10 again. The current point must already be at the corner
    // opposite the one d leads to.
    const double c = (8 * middle - 2 * m::kCornerLift) / 6, d = rightwards ? 1 : -1;
    const double x = m::kCentreX, y = m::kCentreY, w = m::kHalfWidth;
    p.curve(cr, x - d * w * spread, y + c, x + d * w * spread, y + c, x + d * w, y + m::kCornerLift);
}

// The smiling mouth's outline: the upper lip's bow from corner to corner, then the lower lip back.
void lipsPath(cairo_t* cr, const Pen& p) {
    namespace m = mouth;
    const double x = m::kCentreX, y = m::kCentreY, w = m::kHalfWidth, lift = m::kCornerLift;
    // The two peaks stand 8 units either side of the centre. Between them the lip dips to (2 *
    // (bow + 5) + 6 * (bow + 1)) / 8 = bow + 2, three units below the peaks.
    const double bow = m::kUpperLip, peak = bow + 5;
    cairo_new_sub_path(cr);
    p.move(cr, x - w, y + lift);
    p.curve(cr, x - w * 0.78, y + lift + 7, x - w * 0.42, y + peak + 3, x - 8, y + peak);
    p.curve(cr, x - 4, y + bow + 1, x + 4, y + bow + 1, x + 8, y + peak);
    p.curve(cr, x + w * 0.42, y + peak + 3, x + w * 0.78, y + lift + 7, x + w, y + lift);
    // Returns along the lower lip from the right corner. Its middle lies kLowerLip below the
    // opening's lower edge, which addMouthOpening puts at -kOpening, so changing kOpening moves
    // both.
    cornerToCorner(cr, p, -(m::kOpening + m::kLowerLip), 0.72, false);
    cairo_close_path(cr);
}

void lips(cairo_t* cr, const Pen& p) {
    const kit::Fill lip = kit::vertical(kit::lighter(pal::lip, 0.15), kit::darker(pal::lip, 0.15));
    filled(cr, p, lip, [&](cairo_t* c) { lipsPath(c, p); }, 3.5);
    drawMouthOpening(cr, p, kit::darker(pal::lip, 0.45));
    softSpot(cr, p, mouth::kCentreX - 6, mouth::kCentreY - 17, 14, 4, kit::withAlpha(pal::white, 0.55));
}

// The small creases a smile lifts beside the corners of the mouth.
void smileCreases(cairo_t* cr, const Pen& p) {
    namespace m = mouth;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double side : {-1.0, 1.0}) {
        const double cx = m::kCentreX + side * (m::kHalfWidth + 5), cy = m::kCentreY + m::kCornerLift;
        strokeCubic(cr, p, {cx - side * 2, cy + 9, cx + side * 4, cy + 4, cx + side * 4, cy - 4, cx - side * 1, cy - 9},
                    kit::withAlpha(pal::skinShade, 0.75), 3.5);
    }
    cairo_restore(cr);
}

// Ears, face and the blush on the cheeks.
void faceSkin(cairo_t* cr, const Pen& p, double blush) {
    // Ears go first, so the face covers their inner edges and the outline there.
    ear(cr, p, -1);
    ear(cr, p, 1);
    filled(cr, p, kSkin, [&](cairo_t* c) { facePath(c, p); });
    softSpot(cr, p, 290, 512, 40, 26, kit::withAlpha(pal::cheek, blush));
    softSpot(cr, p, 480, 512, 40, 26, kit::withAlpha(pal::cheek, blush));
    softSpot(cr, p, 345, 740, 55, 30, kit::withAlpha(pal::white, 0.18));
}

// A smile lifts the cheeks under the eyes: a soft arch below each lower lid, and a warm glow.
void smilingCheeks(cairo_t* cr, const Pen& p) {
    const double y = joints::kEyeY;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double ex : kEyeCentreX) {
        softSpot(cr, p, ex, y - 40, 38, 14, kit::withAlpha(pal::cheek, 0.25));
        // The arch peaks at y - 22.5, from (2 * -27 + 6 * -21) / 8, which leaves 5 units to the
        // middle of lowerLid's line at y - 17.5.
        strokeCubic(cr, p, {ex - 26, y - 27, ex - 10, y - 21, ex + 10, y - 21, ex + 26, y - 27},
                    kit::withAlpha(pal::skinShade, 0.5), 3);
    }
    cairo_restore(cr);
}

// Builds the finished head without eyes, brows or front hair, which are parts of their own painted
// over it. The red dot and the earrings come last, on top of the skin.
void drawHead(cairo_t* cr, const Pen& p) {
    faceSkin(cr, p, 0.55);
    smilingCheeks(cr, p);
    nose(cr, p);
    smileCreases(cr, p);
    lips(cr, p);
    filled(cr, p, kit::radial(kit::lighter(pal::bridalRed, 0.3), pal::deepRed), [&](cairo_t* c) { p.ellipse(c, 386.5, 695.7, 8, 8); }, 2.5);
    jhumka(cr, p, -1);
    jhumka(cr, p, 1);
}

// ---- eyes and brows ------------------------------------------------------

constexpr const double (&kEyeX)[2] = kEyeCentreX;

// The eye opening, grown outwards by `grow` model units.
void almondPath(cairo_t* cr, const Pen& p, double ex, double grow) {
    // The corners move out by grow and the controls by 1.2 times as much in y, so the middle of
    // each lid moves 0.9 * grow. For a grow of 7 the corners go from 40 to 47 and the upper lid's
    // middle from 22 to 28.3 above kEyeY.
    const double y = joints::kEyeY;
    const double g = grow;
    cairo_new_sub_path(cr);
    p.move(cr, ex - 40 - g, y);
    p.curve(cr, ex - 22 - g, y + 28 + g * 1.2, ex + 22 + g, y + 30 + g * 1.2, ex + 40 + g, y + 2);
    p.curve(cr, ex + 22 + g, y - 20 - g * 1.2, ex - 22 - g, y - 22 - g * 1.2, ex - 40 - g, y);
    cairo_close_path(cr);
}

// The pupil and its two catch-lights, over an iris centred in the eye.
void pupil(cairo_t* cr, const Pen& p, double ex) {
    const double y = joints::kEyeY;
    filled(cr, p, kit::flat(kit::hex(0x1a0a04)), [&](cairo_t* c) { p.ellipse(c, ex, y + 2, 9.5, 9.5); }, 0);
    filled(cr, p, kit::flat(pal::white), [&](cairo_t* c) { p.ellipse(c, ex - 7, y + 10, 6.5, 6.5); }, 0);
    filled(cr, p, kit::flat(pal::white), [&](cairo_t* c) { p.ellipse(c, ex + 7, y - 6, 3, 3); }, 0);
}

// The thin shaded line of the lower lid.
void lowerLid(cairo_t* cr, const Pen& p, double ex) {
    const double y = joints::kEyeY;
    strokeCubic(cr, p, {ex - 30, y - 10, ex - 10, y - 20, ex + 10, y - 20, ex + 30, y - 10},
                kit::withAlpha(pal::skinShade, 0.8), 2.5);
}

// outward is -1 for the left eye and +1 for the right, and points the wing and lashes away from
// the nose.
void eyeOpen(cairo_t* cr, const Pen& p, double ex, double outward) {
    const double y = joints::kEyeY;
    cairo_save(cr);
    cairo_new_path(cr);
    almondPath(cr, p, ex, 0);
    source(cr, pal::white);
    // Preserving the path lets the same almond become the clip. The iris reaches from y - 19 to y
    // + 23 while the opening ends at about y - 15.5 and y + 22, so the clip trims it at both lids.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    filled(cr, p, kit::radial(kit::hex(0x8a5228), kit::hex(0x3a1a08)), [&](cairo_t* c) { p.ellipse(c, ex, y + 2, 21, 21); }, 2.5);
    pupil(cr, p, ex);
    cairo_restore(cr);
    // Lid line, a small wing of liner at the outer corner and three lashes.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    // The almond's left corner is at y and its right corner at y + 2, so the start height depends
    // on which side is the inner one.
    p.move(cr, ex - outward * 40, y + (outward > 0 ? 0 : 2));
    p.curve(cr, ex - outward * 22, y + 30, ex + outward * 22, y + 30, ex + outward * 40, y + 2);
    p.line(cr, ex + outward * 50, y + 12);
    source(cr, kit::hex(0x24120c));
    cairo_set_line_width(cr, p.len(6));
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        // t runs 0.55, 0.72, 0.89 across the eye, giving roots 4, 17.6 and 31.2 units outward of
        // its centre. The sine lowers the outer roots with the lid: 27.9 above y for the first,
        // 21.4 for the last.
        const double t = 0.55 + i * 0.17;
        const double lx = ex + outward * (-40 + 80 * t), ly = y + 18 + 10 * std::sin(t * kPi);
        cairo_new_path(cr);
        p.move(cr, lx, ly);
        p.curve(cr, lx + outward * 6, ly + 10, lx + outward * 14, ly + 14, lx + outward * 18, ly + 12);
        cairo_set_line_width(cr, p.len(4));
        cairo_stroke(cr);
    }
    lowerLid(cr, p, ex);
    cairo_restore(cr);
}

// Draws only shade, lid line and lashes and no skin, so covered eyes need skin under it: the
// finished head has it, and drawClosedLids lays its own.
void eyeClosed(cairo_t* cr, const Pen& p, double ex, double outward) {
    const double y = joints::kEyeY;
    softSpot(cr, p, ex, y + 6, 42, 18, kit::withAlpha(pal::skinShade, 0.35));
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Sags to y - 9.5 in the middle. The lashes below reuse the dark source this call leaves set.
    strokeCubic(cr, p, {ex - 40, y + 4, ex - 20, y - 14, ex + 20, y - 14, ex + 40, y + 4}, kit::hex(0x24120c), 6);
    for (int i = 0; i < 3; ++i) {
        const double t = 0.55 + i * 0.17;
        const double lx = ex + outward * (-40 + 80 * t), ly = y - 9 * std::sin(t * kPi) + 2;
        cairo_new_path(cr);
        p.move(cr, lx, ly);
        p.curve(cr, lx + outward * 4, ly - 8, lx + outward * 8, ly - 12, lx + outward * 12, ly - 14);
        cairo_set_line_width(cr, p.len(4));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void brow(cairo_t* cr, const Pen& p, double x0, double x1, double outward) {
    // Thick at the inner end, tapering to the outer end.
    const double inner = outward > 0 ? x0 : x1, outer = outward > 0 ? x1 : x0;
    const double mid = (x0 + x1) / 2;
    filled(cr, p, kit::flat(kit::hex(0x2a1810)), [&](cairo_t* c) {
        cairo_new_sub_path(c);
        p.move(c, inner, 680);
        p.curve(c, mid - outward * 10, 702, mid + outward * 10, 704, outer, 684);
        p.curve(c, mid + outward * 10, 696, mid - outward * 10, 692, inner, 670);
        cairo_close_path(c);
    }, 1.5);
}

// ---- hair ----------------------------------------------------------------

void hairSheen(cairo_t* cr, const Pen& p, double x0, double y0, double xm, double ym, double x1, double y1) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeCubic(cr, p, {x0, y0, xm, ym, xm, ym, x1, y1}, kit::withAlpha(pal::hairSheen, 0.8), 12);
    cairo_restore(cr);
}

// The hair behind the head. Above the temples it stays inside the outline of every style's crown,
// so a picture cut off above the forehead and an uncut one show the same head of hair.
void drawHairBack(cairo_t* cr, const Pen& p) {
    filled(cr, p, kHair, [&](cairo_t* c) {
        cairo_new_sub_path(c);
        p.move(c, 385, 880);
        p.curve(c, 540, 882, 604, 760, 600, 600);
        p.curve(c, 592, 460, 610, 330, 560, 250);
        p.line(c, 210, 250);
        p.curve(c, 160, 330, 178, 460, 170, 600);
        p.curve(c, 166, 760, 230, 882, 385, 880);
        cairo_close_path(c);
    });
}

void hairFrontPath(cairo_t* cr, const Pen& p) {
    cairo_new_sub_path(cr);
    // Runs along the hairline first, from the left temple over the forehead at y 790 to the right
    // temple, then back over the crown, so the face stays outside the shape.
    p.move(cr, 230, 650);
    p.curve(cr, 238, 762, 320, 808, 385, 790);
    p.curve(cr, 450, 808, 532, 762, 540, 650);
    p.curve(cr, 572, 690, 578, 810, 500, 868);
    p.curve(cr, 450, 900, 320, 900, 270, 868);
    p.curve(cr, 192, 810, 198, 690, 230, 650);
    cairo_close_path(cr);
}

void drawHairFront(cairo_t* cr, const Pen& p) {
    filled(cr, p, kHair, [&](cairo_t* c) { hairFrontPath(c, p); });
    hairSheen(cr, p, 300, 850, 345, 878, 380, 872);
    hairSheen(cr, p, 470, 856, 500, 840, 525, 800);
    // Parting and the tikka hanging to the forehead.
    cairo_save(cr);
    cairo_new_path(cr);
    p.move(cr, 385, 790);
    p.line(cr, 385, 890);
    source(cr, kit::withAlpha(pal::deepRed, 0.9));
    cairo_set_line_width(cr, p.len(5));
    cairo_stroke(cr);
    cairo_new_path(cr);
    p.move(cr, 385, 885);
    p.line(cr, 385, 770);
    source(cr, pal::goldDark);
    cairo_set_line_width(cr, p.len(3.5));
    cairo_stroke(cr);
    cairo_restore(cr);
    filled(cr, p, kGold, [&](cairo_t* c) {
        cairo_new_sub_path(c);
        p.move(c, 385, 775);
        p.curve(c, 408, 768, 408, 748, 385, 738);
        p.curve(c, 362, 748, 362, 768, 385, 775);
        cairo_close_path(c);
    }, 3);
    filled(cr, p, kit::radial(pal::pink, pal::magenta), [&](cairo_t* c) { p.ellipse(c, 385, 757, 6, 6); }, 0);
}

// ---- body ----------------------------------------------------------------

void necklace(cairo_t* cr, const Pen& p) {
    cairo_save(cr);
    cairo_new_path(cr);
    p.move(cr, 330, 345);
    p.curve(cr, 340, 300, 430, 300, 440, 345);
    source(cr, pal::outline);
    cairo_set_line_width(cr, p.len(20));
    // The path is kept for a second stroke: 20 wide in the outline colour, then 13 wide in gold,
    // leaving 3.5 units of outline on each side.
    cairo_stroke_preserve(cr);
    source(cr, pal::gold);
    cairo_set_line_width(cr, p.len(13));
    cairo_stroke(cr);
    strokeCubic(cr, p, {300, 330, 310, 200, 460, 200, 470, 330}, pal::goldDark, 6);
    cairo_restore(cr);
    for (int i = 0; i < 9; ++i) {
        // The angles run from 207 to 333 degrees, the lower arc with y upward. The fifth gem is at
        // 270 degrees, so at (385, 302).
        const double a = kPi * (1.15 + 0.7 * i / 8.0);
        filled(cr, p, kit::radial(kit::lighter(pal::emerald, 0.4), pal::emerald),
               [&](cairo_t* c) { p.ellipse(c, 385 + std::cos(a) * 50, 338 + std::sin(a) * 36, 6, 6); }, 2);
    }
    filled(cr, p, kGold, [&](cairo_t* c) {
        cairo_new_sub_path(c);
        p.move(c, 385, 238);
        p.curve(c, 420, 230, 418, 192, 385, 170);
        p.curve(c, 352, 192, 350, 230, 385, 238);
        cairo_close_path(c);
    }, 3.5);
    filled(cr, p, kit::radial(pal::pink, pal::bridalRed), [&](cairo_t* c) { p.ellipse(c, 385, 210, 10, 12); }, 2);
}

// The torso of the bare body; Part::Torso draws the full-length one instead. It reaches up to y
// 470, behind the chin, so no gap opens between neck and head.
void drawTorso(cairo_t* cr, const Pen& p) {
    // Neck, shoulders and midriff skin.
    filled(cr, p, kSkin, [&](cairo_t* c) {
        cairo_new_sub_path(c);
        p.move(c, 338, 470);
        p.line(c, 334, 340);
        p.curve(c, 300, 300, 240, 290, 210, 270);
        p.curve(c, 180, 250, 185, 160, 205, 120);
        p.curve(c, 215, 0, 235, -100, 240, -190);
        p.line(c, 530, -190);
        p.curve(c, 535, -100, 555, 0, 565, 120);
        p.curve(c, 585, 160, 590, 250, 560, 270);
        p.curve(c, 530, 290, 470, 300, 436, 340);
        p.line(c, 432, 470);
        cairo_close_path(c);
    });
    softSpot(cr, p, 385, 420, 50, 22, kit::withAlpha(pal::skinShade, 0.5));
    // The choli: a sweetheart neckline with a gold border.
    auto choli = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        p.move(c, 200, 200);
        p.curve(c, 260, 215, 330, 250, 385, 205);
        p.curve(c, 440, 250, 510, 215, 570, 200);
        p.curve(c, 575, 130, 568, 70, 560, 30);
        p.curve(c, 470, 5, 300, 5, 210, 30);
        p.curve(c, 202, 70, 195, 130, 200, 200);
        cairo_close_path(c);
    };
    kit::glossy(cr, choli, kRedCloth, {p.len(kOutline), pal::outline, 0, 0, 0, 0, 0.35});
    cairo_save(cr);
    cairo_new_path(cr);
    p.move(cr, 205, 190);
    p.curve(cr, 260, 205, 330, 240, 385, 195);
    p.curve(cr, 440, 240, 510, 205, 565, 190);
    p.move(cr, 215, 40);
    p.curve(cr, 300, 18, 470, 18, 555, 40);
    source(cr, pal::gold);
    cairo_set_line_width(cr, p.len(9));
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        kit::paisley(cr, p.px(250 + i * 67), p.py(100), p.len(36), 20, kit::withAlpha(pal::gold, 0.9), pal::goldDark, p.len(2.5));
        cairo_restore(cr);
    }
    softSpot(cr, p, 385, -90, 30, 20, kit::withAlpha(pal::skinShade, 0.35));
}

void drawSkirt(cairo_t* cr, const Pen& p) {
    // Feet peeking out below the hem, with anklets.
    for (double side : {-1.0, 1.0}) {
        const double x = 385 + side * 60;
        // The foot's centre lies 24 above kFeetY with a half height of 24, so the sole rests on
        // kFeetY. Painting the feet before the skirt lets it hang over them.
        filled(cr, p, kSkin, [&](cairo_t* c) { p.ellipse(c, x + side * 14, joints::kFeetY + 24, 46, 24); });
        filled(cr, p, kGold, [&](cairo_t* c) { p.ellipse(c, x + side * 4, joints::kFeetY + 52, 36, 9); }, 3);
    }
    auto skirt = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        p.move(c, 232, -140);
        p.line(c, 538, -140);
        p.curve(c, 640, -500, 800, -1000, 855, -1300);
        p.curve(c, 600, -1360, 170, -1360, -85, -1300);
        p.curve(c, -30, -1000, 130, -500, 232, -140);
        cairo_close_path(c);
    };
    kit::glossy(cr, skirt, kit::vertical(kit::lighter(pal::magenta, 0.05), kit::darker(pal::bridalRed, 0.2)),
                {p.len(kOutline), pal::outline, 0, 0, 0, 0, 0.3});
    cairo_save(cr);
    cairo_new_path(cr);
    // The same outline now clips, so pleats, motifs and hem may be drawn larger than the skirt and
    // still end at its edge.
    skirt(cr);
    cairo_clip(cr);
    // Soft pleats fanning from the waist.
    for (double i = -4; i <= 4; ++i) {
        // The multiplier of i grows from 30 at the waist to 108 at the bottom, so the nine lines
        // fan out: the outermost goes from x 505 to 817.
        strokeCubic(cr, p, {385 + i * 30, -150, 385 + i * 55, -600, 385 + i * 90, -1000, 385 + i * 108, -1400},
                    kit::withAlpha(pal::deepRed, 0.25), 10);
    }
    // Gold buti motifs and a broad embroidered hem.
    for (int row = 0; row < 3; ++row)
        for (int i = -row - 1; i <= row + 1; ++i) {
            // Rows hold 3, 5 and 7 motifs at y -450, -700 and -950. The gap widens from 140 to 160
            // with the skirt, and the middle row shifts by 40, which breaks up the columns.
            const double y = -450 - row * 250;
            const double x = 385 + i * (140 + row * 10) + (row % 2) * 40;
            kit::paisley(cr, p.px(x), p.py(y), p.len(60), (i % 2) ? 25 : -25, kit::withAlpha(pal::gold, 0.85), pal::goldDark, p.len(3));
        }
    cairo_new_path(cr);
    p.move(cr, -120, -1200);
    p.curve(cr, 170, -1260, 600, -1260, 890, -1200);
    p.line(cr, 890, -1420);
    p.line(cr, -120, -1420);
    cairo_close_path(cr);
    kit::setFillSource(cr, kit::vertical(pal::gold, pal::goldDark));
    cairo_fill(cr);
    // The lotuses follow the hem's sag: the middle one is at y -1290, the outer ones 8 * 4 = 32
    // higher at -1258.
    for (int i = 0; i < 9; ++i)
        kit::lotus(cr, p.px(-20 + i * 100), p.py(-1290 + 8 * std::abs(i - 4)), p.len(70), pal::pink, pal::magenta, p.len(3));
    cairo_restore(cr);
    // The waistband.
    filled(cr, p, kGold, [&](cairo_t* c) {
        cairo_new_sub_path(c);
        p.move(c, 228, -120);
        p.curve(c, 330, -140, 440, -140, 542, -120);
        p.line(c, 548, -170);
        p.curve(c, 440, -190, 330, -190, 222, -170);
        cairo_close_path(c);
    }, 4);
}

void drawArm(cairo_t* cr, const Pen& p, double side) {
    // Model points are given for the viewer's left arm and mirrored for the right.
    auto X = [&](double x) { return side < 0 ? x : kMirror - x; };
    limb(cr, p, {{X(208), 220}, {X(172), -60}, {X(194), -320}}, 64, pal::skin);
    // Bangles up the forearm.
    for (int i = 0; i < 5; ++i) {
        // t places a bangle between elbow (0) and wrist (1), from 0.55 to 0.91. The first lies at
        // y -60 - 143 = -203, the last at -296.6.
        const double t = 0.55 + i * 0.09;
        const double bx = X(170 + 22 * t), by = -60 - 260 * t;
        const Rgba c = (i % 2 == 0) ? pal::bridalRed : pal::gold;
        filled(cr, p, kit::vertical(kit::lighter(c, 0.3), c), [&](cairo_t* cc) { p.ellipse(cc, bx, by, 36, 9); }, 3);
    }
    filled(cr, p, kSkin, [&](cairo_t* c) {  // hand, fingers together
        cairo_new_sub_path(c);
        p.move(c, X(170), -330);
        p.curve(c, X(160), -380, X(175), -430, X(198), -432);
        p.curve(c, X(222), -430, X(232), -390, X(222), -330);
        cairo_close_path(c);
    });
    // Sleeve cap over the shoulder.
    kit::glossy(cr, [&](cairo_t* c) { p.ellipse(c, X(205), 205, 58, 68); }, kRedCloth,
                {p.len(kOutline), pal::outline, 0, 0, 0, 0, 0.3});
    cairo_save(cr);
    cairo_new_path(cr);
    p.move(cr, X(152), 160);
    p.curve(cr, X(180), 135, X(235), 135, X(258), 160);
    source(cr, pal::gold);
    cairo_set_line_width(cr, p.len(9));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}
// ---- close-up parts --------------------------------------------------------

void drawEyeWhites(cairo_t* cr, const Pen& p) {
    for (double ex : kEyeX) {
        cairo_new_path(cr);
        // Grown by 4, while the opening cut in the face is grown by 0, so the whites run under the
        // skin's edge and leave no gap.
        almondPath(cr, p, ex, 4);
        kit::setFillSource(cr, kit::radial(pal::white, kit::hex(0xeadfe6)));
        cairo_fill(cr);
        // The upper lid casts a soft shade on the white.
        softSpot(cr, p, ex, joints::kEyeY + 22, 42, 14, kit::hex(0xb89aa0, 0.45));
    }
}

void drawIrises(cairo_t* cr, const Pen& p) {
    const double y = joints::kEyeY;
    for (double ex : kEyeX) {
        cairo_save(cr);
        cairo_new_path(cr);
        // The same growth as the whites, so no part of the iris shows outside them.
        almondPath(cr, p, ex, 4);
        cairo_clip(cr);
        filled(cr, p, kit::radial(kit::hex(0x9a6030), kit::hex(0x3a1a08)), [&](cairo_t* c) { p.ellipse(c, ex, y + 2, 21, 21); }, 2.5);
        softSpot(cr, p, ex + 4, y - 8, 14, 8, kit::hex(0xd8a060, 0.6));
        pupil(cr, p, ex);
        cairo_restore(cr);
    }
}

// Face skin, ears, nose and cheeks: the head without lips, eyes or jewellery.
void drawBareHead(cairo_t* cr, const Pen& p) {
    faceSkin(cr, p, 0.5);
    // drawClosedLids repeats this shade with the same numbers; change both together or closed lids
    // will stand out from the face.
    for (double ex : kEyeX) softSpot(cr, p, ex, joints::kEyeY + 4, 52, 34, kit::withAlpha(pal::skinShade, 0.25));
    smilingCheeks(cr, p);
    nose(cr, p);
    // A faint shade where the lips meet the skin, so the face reads without the lip layer.
    softSpot(cr, p, mouth::kCentreX, mouth::kCentreY + 3, 48, 20, kit::withAlpha(pal::skinShade, 0.3));
    smileCreases(cr, p);
}

// Opens the eyes in whatever was drawn: the whites and irises lie beneath.
void clearEyes(cairo_t* cr, const Pen& p) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cr);
    for (double ex : kEyeX) almondPath(cr, p, ex, 0);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Paints back to front. clearEyes must come last, as it has to cut through the back hair as well
// as the face.
void drawBareBody(cairo_t* cr, const Pen& p) {
    drawHairBack(cr, p);
    drawTorso(cr, p);
    drawArm(cr, p, -1);
    drawArm(cr, p, 1);
    drawBareHead(cr, p);
    clearEyes(cr, p);
}

void drawLiner(cairo_t* cr, const Pen& p) {
    const double y = joints::kEyeY;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 0; i < 2; ++i) {
        const double ex = kEyeX[i], out = i == 0 ? -1 : 1;
        cairo_new_path(cr);
        p.move(cr, ex - out * 40, y + (out > 0 ? 0 : 2));
        p.curve(cr, ex - out * 22, y + 30, ex + out * 22, y + 30, ex + out * 40, y + 2);
        p.line(cr, ex + out * 52, y + 13);
        // Set anew for each eye, since the crease and lower lid change the source and width.
        source(cr, kit::hex(0x24120c));
        cairo_set_line_width(cr, p.len(6.5));
        cairo_stroke(cr);
        // The crease above the lid.
        strokeCubic(cr, p, {ex - out * 30, y + 34, ex - out * 10, y + 42, ex + out * 14, y + 42, ex + out * 34, y + 30},
                    kit::withAlpha(pal::skinShade, 0.9), 3);
        lowerLid(cr, p, ex);
    }
    cairo_restore(cr);
}

void drawLashes(cairo_t* cr, const Pen& p) {
    const double y = joints::kEyeY;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    source(cr, kit::hex(0x24120c));
    for (int e = 0; e < 2; ++e) {
        const double ex = kEyeX[e], out = e == 0 ? -1 : 1;
        for (int i = 0; i < 4; ++i) {
            // Roots are 4 units inward, then 8, 20 and 32 outward of the eye's centre. reach grows
            // from 0.8 to 1.1, so the outer lashes are the longest.
            const double t = 0.45 + i * 0.15;
            const double lx = ex + out * (-40 + 80 * t), ly = y + 18 + 10 * std::sin(t * kPi);
            const double reach = 0.8 + 0.1 * i;
            cairo_new_path(cr);
            p.move(cr, lx, ly);
            p.curve(cr, lx + out * 6 * reach, ly + 11 * reach, lx + out * 14 * reach, ly + 15 * reach, lx + out * 19 * reach, ly + 12 * reach);
            cairo_set_line_width(cr, p.len(4.2));
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

void drawClosedLids(cairo_t* cr, const Pen& p) {
    // The lid skin is the face fill itself, clipped to the eyes, so it matches the layer beneath.
    cairo_save(cr);
    cairo_new_path(cr);
    // Grown by 7, beyond the opening on all sides, so the lid patch overlaps the face and covers
    // the whole opening.
    for (double ex : kEyeX) almondPath(cr, p, ex, 7);
    cairo_clip(cr);
    cairo_new_path(cr);
    facePath(cr, p);
    kit::setFillSource(cr, kSkin);
    cairo_fill(cr);
    for (double ex : kEyeX) softSpot(cr, p, ex, joints::kEyeY + 4, 52, 34, kit::withAlpha(pal::skinShade, 0.25));
    cairo_restore(cr);
    // Outside the clip, so the lid line and lashes can run past the patch.
    for (int e = 0; e < 2; ++e) eyeClosed(cr, p, kEyeX[e], e == 0 ? -1 : 1);
}

void drawHairFrame(cairo_t* cr, const Pen& p) {
    drawHairBack(cr, p);
    // The face, ears and neck stand in front of the back hair.
    cairo_save(cr);
    // With DEST_OUT an opaque source erases what is under the fill and paints nothing, so only
    // alpha matters in the source set below.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_new_path(cr);
    facePath(cr, p);
    earPath(cr, p, -1);
    earPath(cr, p, 1);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_new_path(cr);
    p.move(cr, 334, 560);
    p.line(cr, 436, 560);
    p.line(cr, 436, 300);
    p.line(cr, 334, 300);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    // Painted after the restore, so the normal operator is back and the front hair is not cut.
    drawHairFront(cr, p);
}

}  // namespace

// Adds the gap between the lips without clearing or painting. The upper edge passes through the
// mouth's centre, the lower one kOpening beneath it, and both end in the corners lipsPath uses.
void addMouthOpening(cairo_t* cr, const Pen& pen) {
    cairo_new_sub_path(cr);
    pen.move(cr, mouth::kCentreX - mouth::kHalfWidth, mouth::kCentreY + mouth::kCornerLift);
    cornerToCorner(cr, pen, 0, 0.55, true);
    cornerToCorner(cr, pen, -mouth::kOpening, 0.6, false);
    cairo_close_path(cr);
}

void drawMouthOpening(cairo_t* cr, const Pen& pen, kit::Rgba line) {
    cairo_save(cr);
    cairo_new_path(cr);
    addMouthOpening(cr, pen);
    kit::setFillSource(cr, kit::vertical(kit::hex(0xe9dcd6), pal::white));
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    source(cr, line);
    cairo_set_line_width(cr, pen.len(2.5));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Only adds to the current path, so the caller clears it first and decides whether to fill or
// clip. The outlines are the ones the parts here are painted with, so an area stays in step with
// its drawing.
void addAreaPath(cairo_t* cr, const Pen& pen, Area area) {
    switch (area) {
        case Area::Face: facePath(cr, pen); break;
        case Area::Eyes:
            for (double ex : kEyeX) almondPath(cr, pen, ex, 0);
            break;
        case Area::Lips: lipsPath(cr, pen); break;
        case Area::HairFront: hairFrontPath(cr, pen); break;
        case Area::Ears:
            earPath(cr, pen, -1);
            earPath(cr, pen, 1);
            break;
    }
}

// The save and restore keep colours, widths, caps and clips of one part from reaching the next.
// cairo_save does not cover the path.
void drawPart(cairo_t* cr, const Pen& pen, Part part) {
    cairo_save(cr);
    switch (part) {
        case Part::HairBack: drawHairBack(cr, pen); break;
        case Part::Skirt: drawSkirt(cr, pen); break;
        case Part::Torso:
            // drawBride paints the torso after the skirt, so it ends at kWaistTopY to leave the
            // waistband in view.
            full_length::drawModelTorso(cr, pen, kWaistTopY);
            necklace(cr, pen);
            break;
        case Part::ArmLeft: full_length::drawModelArm(cr, pen, -1); break;
        case Part::ArmRight: full_length::drawModelArm(cr, pen, 1); break;
        case Part::Head: drawHead(cr, pen); break;
        case Part::EyesOpen:
            eyeOpen(cr, pen, kEyeX[0], -1);
            eyeOpen(cr, pen, kEyeX[1], 1);
            break;
        case Part::EyesClosed:
            eyeClosed(cr, pen, kEyeX[0], -1);
            eyeClosed(cr, pen, kEyeX[1], 1);
            break;
        case Part::Brows:
            brow(cr, pen, 248, 334, -1);
            brow(cr, pen, 426, 520, 1);
            break;
        case Part::HairFront: drawHairFront(cr, pen); break;
        case Part::EyeWhites: drawEyeWhites(cr, pen); break;
        case Part::Irises: drawIrises(cr, pen); break;
        case Part::BareBody: drawBareBody(cr, pen); break;
        case Part::EyeLiner: drawLiner(cr, pen); break;
        case Part::Lashes: drawLashes(cr, pen); break;
        case Part::ClosedLids: drawClosedLids(cr, pen); break;
        case Part::Lips: lips(cr, pen); break;
        case Part::HairFrame: drawHairFrame(cr, pen); break;
        case Part::BareHead:
            drawBareHead(cr, pen);
            clearEyes(cr, pen);
            break;
    }
    cairo_restore(cr);
}

// The array is the stacking order: the back hair lies under everything and the front hair goes
// over the edges of the face. eyesClosed swaps one part and leaves the rest alike.
void drawBride(cairo_t* cr, const Pen& pen, bool eyesClosed) {
    const Part order[] = {Part::HairBack, Part::Skirt, Part::Torso, Part::ArmLeft, Part::ArmRight,
                          Part::Head, eyesClosed ? Part::EyesClosed : Part::EyesOpen, Part::Brows, Part::HairFront};
    for (Part part : order) drawPart(cr, pen, part);
}

Frame fullLengthFrame(double centreX, double feetY, double height) {
    constexpr double kTop = 905;  // top of the hair in model units
    // The scale fits the span from feet to hair top into height: a span of 2000 units at a height
    // of 1000 would give 0.5. The crown's own curve peaks at 892, so 905 leaves some room.
    const double s = height / (kTop - joints::kFeetY);
    return {s, centreX - joints::kCentreX * s, feetY - joints::kFeetY * s};
}

// The placement gives the picture its size, while the frame sets the scale, so one frame with
// different placements yields pieces that fit together.
kit::Picture renderPart(Part part, const Frame& frame, const Placement& place) {
    kit::Picture pic(place.w, place.h);
    drawPart(pic.cr(), Pen{frame, place}, part);
    return pic;
}

}  // namespace bride
