// The dress-up room behind the bride, and the thumbs of the category column at the left.
#include "stages/dressup/dressup_layout.h"
#include "stages/makeup/makeup_layout.h"
#include "tools/bride_model.h"
#include "tools/items/item_table.h"
#include "tools/full_length_bride.h"
#include "tools/kit/gloss.h"
#include "tools/kit/ornaments.h"
#include "tools/kit/picture.h"
#include "tools/kit/shapes.h"
#include "tools/pictures/dressup_groups.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace art {

using namespace kit;

namespace {

// Draws the dress-up room as one full picture, then a small card for each category of the column.
// The room is layered from back to front: wall, arch, pillars, drapes, garlands and finally the
// floor, which covers the lower ends of what was drawn before. Each card comes from one shared
// routine that draws the plate, clips to it and calls an icon function with the card's centre. The
// icons draw relative to that centre, so they must fit the clipped opening.
constexpr double kPi = std::numbers::pi;

// A string of marigolds hanging from (x0, y0) to (x1, y1) with a sag.
void garland(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int flowers) {
    // The loop includes both ends, so 18 gives 19 flowers, and the count must be above zero
    // because it divides. The term 4t(1 - t) is 0 at the ends and 1 halfway, which makes sag the
    // drop at the middle: ends at y 18 and 40 with a sag of 34 put the middle at 63.
    for (int i = 0; i <= flowers; ++i) {
        const double t = double(i) / flowers;
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t + sag * 4 * t * (1 - t);
        const Rgba c = i % 3 == 2 ? hex(0xff6a2a) : palette::marigold;
        glossy(cr, circleShape(x, y, 9), radial(lighter(c, 0.45), c), {2, hex(0xb85a10), 0, 0, 0, 0, 0.3});
    }
}

// A soft rose-and-peach wedding room: a carved arch framing the bride, drapes at both sides,
// marigold garlands, and a round rangoli on the floor where she stands.
void background(AssetWriter& out) {
    constexpr int kW = 768, kH = 1024;
    Picture pic(kW, kH);
    cairo_t* cr = pic.cr();
    cairo_rectangle(cr, 0, 0, kW, kH);
    setFillSource(cr, vertical(hex(0xffe9ef), hex(0xfff3e2)));
    cairo_fill(cr);
    // A faint lattice of small diamonds on the wall.
    jali(cr, kW, 860, 56, 20, hex(0xffffff, 0.5), 2);
    // The arch behind the bride, with a glow where she stands.
    const double ax = full_length::kCentreX;
    // Built around ax so that it follows the bride's centre, and kept as a Shape because the same
    // outline is drawn and then used as the clip for the glow and mandala.
    Shape arch = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, ax - 215, 880);
        cairo_line_to(c, ax - 215, 300);
        cairo_curve_to(c, ax - 215, 170, ax - 90, 120, ax, 60);
        cairo_curve_to(c, ax + 90, 120, ax + 215, 170, ax + 215, 300);
        cairo_line_to(c, ax + 215, 880);
        cairo_close_path(c);
    };
    glossy(cr, arch, vertical(hex(0xfff6f0), hex(0xffd8e2)), {16, hex(0xe6b656), 0, 6, 14, 0.22, 0});
    cairo_save(cr);
    cairo_new_path(cr);
    arch(cr);
    cairo_clip(cr);
    // The glow's radius of 330 is wider than the arch's half-width of 215, so the clip is what
    // stops it at the sides.
    paintRadial(cr, ax, 480, 330, {{0, hex(0xffffff, 0.9)}, {0.6, hex(0xfff0f4, 0.4)}, {1, hex(0xffe0ea, 0)}});
    mandala(cr, ax, 250, 120, hex(0xffd0dc), hex(0xffe6b0), 0.6);
    cairo_restore(cr);
    // Carved pillars beside the arch.
    for (double side : {-1.0, 1.0}) {
        // At 232 from the centre with a half-width of 20, each pillar overlaps the arch's edge at
        // 215 by 3 units and leaves no strip of wall between them.
        const double x = ax + side * 232;
        glossy(cr, roundedRectShape(x - 20, 170, 40, 720, 12), vertical(hex(0xffe8b0), hex(0xe0a850)),
               {4, palette::outline, 0, 4, 6, 0.25, 0.35});
        for (int i = 0; i < 6; ++i) paisley(cr, x, 240 + i * 112, 28, side * 20, hex(0xfff2c8), palette::goldDark, 2);
    }
    // Drapes swept aside at both edges, behind the column and the side panel.
    for (double side : {-1.0, 1.0}) {
        // Every x below is edge - side * distance, which measures inward from either edge: a
        // distance of 170 gives 170 on the left and 598 on the right.
        const double edge = side < 0 ? 0 : kW;
        Shape drape = [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, edge, 0);
            cairo_line_to(c, edge - side * 170, 0);
            cairo_curve_to(c, edge - side * 120, 260, edge - side * 40, 400, edge - side * 30, 520);
            cairo_curve_to(c, edge - side * 60, 700, edge - side * 90, 900, edge - side * 70, kH);
            cairo_line_to(c, edge, kH);
            cairo_close_path(c);
        };
        glossy(cr, drape, vertical(hex(0xf46a9a), hex(0xc8306a)), {5, palette::outline, side * 4, 4, 10, 0.3, 0.3});
        cairo_save(cr);
        cairo_new_path(cr);
        drape(cr);
        cairo_clip(cr);
        // Three fold lines start 40, 80 and 120 from the edge and gather to 8, 16 and 24 at y 520,
        // inside the drape's waist of 30 where the tie-back sits. Each needs a new path, or the
        // stroke would join what came before.
        for (int i = 1; i < 4; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, edge - side * 40 * i, 0);
            cairo_curve_to(cr, edge - side * 30 * i, 300, edge - side * 8 * i, 420, edge - side * 8 * i, 520);
            cairo_set_source_rgba(cr, 0.55, 0.1, 0.3, 0.25);
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        // The gold tie-back.
        glossy(cr, ellipseShape(edge - side * 34, 522, 34, 12), vertical(hex(0xffe08a), hex(0xc8902c)),
               {3, palette::outline, 0, 3, 4, 0.3, 0.4});
    }
    // Garlands across the top, under the banner's strip.
    garland(cr, 0, 18, ax - 30, 40, 34, 18);
    garland(cr, ax + 30, 40, kW, 18, 34, 18);
    for (double x : {ax - 170, ax + 170}) {
        for (int i = 0; i < 6; ++i) glossy(cr, circleShape(x, 140 + i * 20, 8), radial(hex(0xfff0a0), palette::marigold), {2, hex(0xb85a10), 0, 0, 0, 0, 0.3});
        glossy(cr, [=](cairo_t* c) { teardrop(c, x, 268, 9, 18, 90); }, radial(hex(0xff9ab8), palette::magenta), {2, palette::outline, 0, 0, 0, 0, 0.4});
    }
    // The floor, and a rangoli under the bride's feet.
    cairo_rectangle(cr, 0, 880, kW, kH - 880);
    // Painted after the arch, pillars and drapes so that it cuts them all off at y 880; the
    // pillars run on to 890 and the drapes to the bottom.
    setFillSource(cr, vertical(hex(0xf8d8c8), hex(0xeebca8)));
    cairo_fill(cr);
    scallopBorder(cr, 0, kW, 880, 12, hex(0xe6b656), 4);
    cairo_save(cr);
    // kHemY counts up from the bottom, so it is subtracted from kH; the extra 10 sets the rangoli
    // slightly below the hem. Translate has to come before the scale, otherwise this vertical
    // offset would shrink to 0.3 of its length as well.
    cairo_translate(cr, ax, kH - full_length::kHemY + 10);
    cairo_scale(cr, 1, 0.3);
    mandala(cr, 0, 0, 240, hex(0xffb0c8), hex(0xffe08a), 0.85);
    cairo_restore(cr);
    pic.save(out, "dressup_BG.png");
}

// ---- the category column ----------------------------------------------------------------------

constexpr int kColumnThumb = 96;  // the column's thumbs are 105 apart
constexpr int kColumnPad = 8;
// The card of every column thumb: its corner, size and corner radius on the untrimmed canvas.
constexpr double kCardAt = kColumnPad + 2, kCardSize = kColumnThumb - 4, kCardRadius = 22;

// The card alone, untrimmed: every thumb's card, and so its trimmed box, is the same.
Picture columnCard(Rgba color) {
    Picture pic(kColumnThumb + 2 * kColumnPad, kColumnThumb + 2 * kColumnPad);
    cairo_t* cr = pic.cr();
    glossy(cr, roundedRectShape(kCardAt, kCardAt, kCardSize, kCardSize, kCardRadius),
           radial(lighter(color, 0.2), darker(color, 0.3)), {5, palette::outline, 0, 5, 7, 0.35, 0});
    glossy(cr, roundedRectShape(kCardAt + 8, kCardAt + 7, kCardSize - 16, kCardSize - 16, 16),
           radial(hex(0xffffff), lighter(color, 0.6)), {0, palette::outline, 0, 0, 0, 0, 0.5});
    return pic;
}

void columnThumb(AssetWriter& out, const char* name, Rgba color, const std::function<void(cairo_t*, double, double)>& icon) {
    Picture pic = columnCard(color);
    cairo_t* cr = pic.cr();
    // The icon stays inside the card's face.
    cairo_save(cr);
    cairo_new_path(cr);
    roundedRect(cr, kCardAt + 6, kCardAt + 5, kCardSize - 12, kCardSize - 12, 17);
    cairo_clip(cr);
    icon(cr, kColumnPad + kColumnThumb / 2.0, kColumnPad + kColumnThumb / 2.0);
    cairo_restore(cr);
    pic.trimmed(2).save(out, name);
}

// The selected category's mark, which the stage puts behind the thumb at its centre: a gold rim
// just outside the card with a soft warm glow beyond. Its canvas is the trimmed thumb's box grown
// by the glow on every side, so the two share a centre.
void selectionFrame(AssetWriter& out) {
    constexpr int kGlow = 16;
    const Box card = columnCard(palette::gold).visibleBox();
    const double dx = kGlow + 2 - card.x, dy = kGlow + 2 - card.y;
    Picture pic(card.w + 4 + 2 * kGlow, card.h + 4 + 2 * kGlow);
    cairo_t* cr = pic.cr();
    const auto ring = [&](double grow) {
        cairo_new_path(cr);
        roundedRect(cr, kCardAt + dx - grow, kCardAt + dy - grow, kCardSize + 2 * grow, kCardSize + 2 * grow, kCardRadius + grow);
    };
    {
        Picture glow(pic.width(), pic.height());
        cairo_t* g = glow.cr();
        cairo_new_path(g);
        roundedRect(g, kCardAt + dx - 9, kCardAt + dy - 9, kCardSize + 18, kCardSize + 18, kCardRadius + 9);
        cairo_set_source_rgba(g, 1, 0.93, 0.6, 0.95);
        cairo_set_line_width(g, 12);
        cairo_stroke(g);
        blurSurface(glow.surface(), 5);
        cairo_set_source_surface(cr, glow.surface(), 0, 0);
        cairo_paint(cr);
    }
    ring(6);
    cairo_set_source_rgb(cr, palette::outline.r, palette::outline.g, palette::outline.b);
    cairo_set_line_width(cr, 11);
    cairo_stroke(cr);
    ring(6);
    setFillSource(cr, vertical(hex(0xfff0a0), palette::goldDark));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    ring(7.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    pic.save(out, dressupLayout::kSelectedFrame);
}

// A dress of the set, shrunk into the thumb: the red lehenga, the emerald saree.
void garmentIcon(cairo_t* cr, double cx, double cy, int set) {
    constexpr double k = 0.11;
    // The offsets bring the garment's middle, (425, 463) on the stage, to the frame's origin. At
    // 0.11 its extent of about 442 by 658 shrinks to about 49 by 72, which fits the card's
    // opening.
    const bride::Frame shrink{k, -425 * k, -463 * k};
    full_length::drawGarment(cr, {shrink, {-cx, cy, 0, 0}}, full_length::dressLook(set, set == 1 ? 1 : 3));
}

// The bride's head in her own hairstyle, shrunk into the thumb.
void headIcon(cairo_t* cr, double cx, double cy) {
    constexpr double k = 0.15;
    const bride::Frame shrink{k, -385 * k, -640 * k};
    // Head and hair share one pen so that they stay aligned, and the head is drawn first because
    // the hair lies over it.
    const bride::Pen pen{shrink, {-cx, cy, 0, 0}};
    items::drawBareHead(cr, pen);
    items::drawOnBride(cr, pen, makeupLayout::kHair, dressupLayout::kHairCount);
}

void goldBead(cairo_t* cr, double x, double y, double r) {
    glossy(cr, circleShape(x, y, r), radial(hex(0xfff2b0), palette::goldDark), {1.6, palette::outline, 0, 1, 2, 0.25, 0.4});
}

void gem(cairo_t* cr, double x, double y, double r, Rgba c) {
    glossy(cr, circleShape(x, y, r), radial(lighter(c, 0.6), c), {1.6, palette::outline, 0, 1, 2, 0.25, 0.6});
}

void bindiIcon(cairo_t* cr, double cx, double cy) {
    glossy(cr, circleShape(cx, cy, 24), radial(lighter(palette::skinLight, 0.3), palette::skin), {3, palette::outline, 0, 2, 3, 0.25, 0.3});
    for (int i = 0; i < 8; ++i) {
        // Eight beads stand 45 degrees apart. At distance 14 with radius 3 they reach in to 11,
        // clear of the central gem's radius of 9.
        const double a = i * kPi / 4;
        goldBead(cr, cx + std::cos(a) * 14, cy + std::sin(a) * 14, 3);
    }
    gem(cr, cx, cy, 9, palette::bridalRed);
}

void tikkaIcon(cairo_t* cr, double cx, double cy) {
    // No new path is needed here, because the clip in columnThumb has just emptied the current
    // one.
    cairo_move_to(cr, cx, cy - 34);
    cairo_line_to(cr, cx, cy - 8);
    cairo_set_source_rgb(cr, palette::goldDark.r, palette::goldDark.g, palette::goldDark.b);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) goldBead(cr, cx, cy - 32 + i * 7, 2.6);
    glossy(cr, [=](cairo_t* c) { teardrop(c, cx, cy + 6, 15, 22, 90); }, radial(hex(0xfff2b0), palette::goldDark), {2.5, palette::outline, 0, 2, 3, 0.3, 0.4});
    gem(cr, cx, cy + 8, 7, palette::emerald);
    for (int i = -1; i <= 1; ++i) gem(cr, cx + i * 9, cy + 30, 3.5, hex(0xffffff));
}

void earringIcon(cairo_t* cr, double cx, double cy) {
    goldBead(cr, cx, cy - 26, 6);
    // The tip at cy - 20 meets the bottom of the bead above, whose centre is at cy - 26 with
    // radius 6.
    Shape bell = [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx, cy - 20);
        cairo_curve_to(c, cx + 24, cy - 14, cx + 26, cy + 10, cx + 22, cy + 16);
        cairo_line_to(c, cx - 22, cy + 16);
        cairo_curve_to(c, cx - 26, cy + 10, cx - 24, cy - 14, cx, cy - 20);
        cairo_close_path(c);
    };
    glossy(cr, bell, radial(hex(0xfff2b0), palette::goldDark), {2.5, palette::outline, 0, 2, 3, 0.3, 0.45});
    gem(cr, cx, cy - 2, 6, palette::bridalRed);
    for (int i = -2; i <= 2; ++i) gem(cr, cx + i * 9, cy + 24, 3.6, hex(0xffffff));
}

void noseRingIcon(cairo_t* cr, double cx, double cy) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 24, 0, 2 * kPi);
    cairo_set_source_rgb(cr, palette::outline.r, palette::outline.g, palette::outline.b);
    cairo_set_line_width(cr, 8);
    // Preserving the path lets the same circle be stroked twice: gold 4.5 wide over an outline 8
    // wide leaves a 1.75 rim on either side.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, palette::gold.r, palette::gold.g, palette::gold.b);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
        // Angles run from 27 to 153 degrees in steps of 31.5. Since y grows downward, the gems sit
        // along the lower half of the ring.
        const double a = kPi * (0.15 + 0.7 * i / 4);
        gem(cr, cx + std::cos(a) * 24, cy + std::sin(a) * 24, 3.6, i % 2 ? hex(0xffffff) : palette::bridalRed);
    }
    // An offset of 17 both ways is about 24 from the centre, which puts this gem on the ring
    // itself.
    gem(cr, cx - 17, cy - 17, 5, palette::pink);
}

void necklaceIcon(cairo_t* cr, double cx, double cy) {
    for (int i = 0; i < 13; ++i) {
        // Thirteen beads, 12 degrees apart from 18 to 162, follow the lower part of an ellipse.
        // The lowest lands at cy + 12, where the pendant drawn afterwards covers it.
        const double a = kPi * (0.1 + 0.8 * i / 12);
        goldBead(cr, cx + std::cos(a) * 32, cy - 14 + std::sin(a) * 26, 4);
    }
    glossy(cr, [=](cairo_t* c) { teardrop(c, cx, cy + 14, 12, 18, 90); }, radial(hex(0xfff2b0), palette::goldDark), {2.5, palette::outline, 0, 2, 3, 0.3, 0.4});
    gem(cr, cx, cy + 15, 6.5, palette::bridalRed);
}

void column(AssetWriter& out) {
    using namespace dressupLayout;
    const Rgba pink = hex(0xff8fbf), gold = hex(0xf2c14e), teal = hex(0x6fd0c8), violet = hex(0xc8a0f0);
    columnThumb(out, kCategories[kDressSet1].columnThumb, pink, [](cairo_t* c, double x, double y) { garmentIcon(c, x, y, 1); });
    columnThumb(out, kCategories[kDressSet2].columnThumb, gold, [](cairo_t* c, double x, double y) { garmentIcon(c, x, y, 2); });
    columnThumb(out, kCategories[kHair].columnThumb, violet, headIcon);
    columnThumb(out, kCategories[kBindi].columnThumb, teal, bindiIcon);
    columnThumb(out, kCategories[kTikka].columnThumb, pink, tikkaIcon);
    columnThumb(out, kCategories[kEarring].columnThumb, gold, earringIcon);
    columnThumb(out, kCategories[kNoseRing].columnThumb, violet, noseRingIcon);
    columnThumb(out, kCategories[kNecklace].columnThumb, teal, necklaceIcon);
    selectionFrame(out);
}

}  // namespace

void dressupScene(AssetWriter& out) {
    background(out);
    column(out);
}

}  // namespace art
