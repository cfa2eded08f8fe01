// The makeup stage around the bride: the dressing-room background, the side panel that frames the
// item column with its arrows, the fold button, and the tool panel's buttons, drawn as the real
// tools (comb, lens case, lash box, palette and brush, brow pencil, liner, blush compact and brush,
// lipsticks, ring box, tikka, earring and necklace cases, bindi sheet).
//
// The painting tools are also the pictures dragged over the face: each is drawn so its working end
// lies where the stage lays the colour, relative to the point the finger holds.
#include "stages/makeup/makeup_layout.h"
#include "tools/bride_model.h"
#include "tools/items/item_table.h"
#include "tools/items/products.h"
#include "tools/kit/gloss.h"
#include "tools/kit/ornaments.h"
#include "tools/kit/picture.h"
#include "tools/kit/shapes.h"
#include "tools/pictures/icons.h"
#include "tools/pictures/makeup_groups.h"
#include "tools/pictures/style.h"

#include <cmath>
#include <numbers>
#include <string>

namespace art {

using namespace kit;

namespace {

namespace ml = makeupLayout;
namespace pal = kit::palette;
constexpr double kPi = std::numbers::pi;
const Gloss kSoft{4, pal::outline, 0, 4, 5, 0.3, 0.45};
const Gloss kFlat{3, pal::outline, 0, 0, 0, 0, 0.4};

void source(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// ---- Painting tools: sizes fixed by where their working end must be -------------------------------

// A brush picture is held at its anchor; its tuft is centred where the stage lays the colour.
Picture brush(int w, int h, const ml::PaintingTool& tool, double tuft, Rgba handle) {
    Picture pic(w, h);
    const double anchorY = h * (1 - tool.anchor.y);  // pixels from the top
    items::drawBrush(pic.cr(), w / 2.0, anchorY - tool.dabRaise, h - 3.0, tuft, handle, Rgba{0, 0, 0, 0});
    return pic;
}

// A lipstick picture is held at its centre, raised by the copy offset; the colour lands `dabRaise`
// above the stroke point, so the slanted tip is centred that far above the picture's centre.
constexpr int kLipstickW = 44, kLipstickH = 116;
Picture lipstick(Rgba shade) {
    const ml::PaintingTool& tool = ml::kPaintingTools[2];
    Picture pic(kLipstickW, kLipstickH);
    const double bottom = kLipstickH - 3.0;
    const double tip = kLipstickH / 2.0 - (tool.dabRaise - tool.copyRaise);  // from the top
    // drawLipstick's tip is centred a tenth of the height below the top.
    items::drawLipstick(pic.cr(), kLipstickW / 2.0, bottom, (bottom - tip) / 0.9, shade);
    return pic;
}

// ---- Tool buttons ---------------------------------------------------------------------------------

// A tool drawn at `scale` in a picture of w x h (before scaling), trimmed to what it shows.
template <class Draw>
Picture object(int w, int h, double scale, Draw draw) {
    Picture pic(static_cast<int>(w * scale), static_cast<int>(h * scale));
    cairo_scale(pic.cr(), scale, scale);
    draw(pic.cr(), w / 2.0, h / 2.0);
    return pic.trimmed(3);
}

void comb(cairo_t* cr, double cx, double cy) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.35);
    // Teeth first, then the spine over them.
    cairo_new_path(cr);
    for (int i = 0; i < 15; ++i) roundedRect(cr, -52 + i * 7.2, -4, 4.6, 34 - (i == 0 || i == 14 ? 6 : 0), 2.3);
    setFillSource(cr, vertical(hex(0xff9ccc), hex(0xd62a8a)));
    cairo_fill_preserve(cr);
    source(cr, pal::outline);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    glossy(cr, roundedRectShape(-58, -22, 116, 24, 12), vertical(hex(0xffb8dc), hex(0xd62a8a)), kFlat);
    for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        circle(cr, i * 26, -10, 5);
        setFillSource(cr, radial(hex(0xfff4b0), pal::goldDark));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void lensCase(cairo_t* cr, double cx, double cy) {
    glossy(cr, roundedRectShape(cx - 52, cy - 10, 104, 24, 12), vertical(hex(0x9ae0f0), hex(0x3a9ab8)), kSoft);
    for (double side : {-1.0, 1.0}) {
        const double x = cx + side * 28;
        glossy(cr, circleShape(x, cy - 4, 24), radial(hex(0xe4fbff), hex(0x55b8f0)), kFlat);
        fillOutline(cr, circleShape(x, cy - 4, 15), radial(side < 0 ? hex(0x9ad0ff) : hex(0xa8e888), side < 0 ? hex(0x3a7ad0) : hex(0x3a9a50)), 2.5);
        fillOutline(cr, circleShape(x, cy - 4, 6), flat(hex(0x1a0a04)), 0);
        fillOutline(cr, circleShape(x - 5, cy - 9, 4), flat(pal::white), 0);
    }
}

void lashBox(cairo_t* cr, double cx, double cy) {
    glossy(cr, roundedRectShape(cx - 54, cy - 32, 108, 64, 16), vertical(hex(0xffc2dc), hex(0xe06aa0)), kSoft);
    fillOutline(cr, roundedRectShape(cx - 44, cy - 22, 88, 44, 11), vertical(hex(0xfff6fa), hex(0xf6d6e6)), 2.5);
    // A pair of lashes on their strips.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double side : {-1.0, 1.0}) {
        const double x = cx + side * 21, y = cy + 6;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 16, y);
        cairo_curve_to(cr, x - 8, y - 8, x + 8, y - 8, x + 16, y);
        source(cr, hex(0x1c0e0a));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        for (int i = 0; i < 7; ++i) {
            const double t = i / 6.0, lx = x - 15 + 30 * t, ly = y - 3 - 5 * std::sin(t * kPi);
            cairo_new_path(cr);
            cairo_move_to(cr, lx, ly);
            cairo_curve_to(cr, lx + side * 2, ly - 7, lx + side * 6, ly - 12, lx + side * 9, ly - 14);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

void palette6(cairo_t* cr, double cx, double cy) {
    glossy(cr, roundedRectShape(cx - 50, cy - 36, 100, 72, 14), vertical(hex(0xfff0c0), hex(0xc8902c)), kSoft);
    const Rgba pans[6] = {hex(0xe0a838), hex(0xe87aa0), hex(0x8e1f38), hex(0xd62a8a), hex(0x1f9e6a), hex(0x8a4fd8)};
    for (int i = 0; i < 6; ++i)
        items::drawPan(cr, cx - 30 + (i % 3) * 30, cy - 15 + (i / 3) * 30, 13, pans[i], hex(0xfff0c0), false);
}

void pencil(cairo_t* cr, double cx, double cy, Rgba body) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.55);
    const double half = 56;
    glossy(cr, roundedRectShape(-half + 22, -8, 2 * half - 22, 16, 6), vertical(lighter(body, 0.35), darker(body, 0.2)), kFlat);
    glossy(cr, roundedRectShape(half - 20, -9, 16, 18, 4), vertical(lighter(pal::gold, 0.4), pal::goldDark), kFlat);
    // The point: a wooden cone with a dark lead.
    glossy(cr, [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, -half + 22, -8);
        cairo_line_to(c, -half - 2, 0);
        cairo_line_to(c, -half + 22, 8);
        cairo_close_path(c);
    }, vertical(hex(0xf4d0a0), hex(0xc8905a)), kFlat);
    cairo_new_path(cr);
    cairo_move_to(cr, -half + 8, -3.5);
    cairo_line_to(cr, -half - 2, 0);
    cairo_line_to(cr, -half + 8, 3.5);
    cairo_close_path(cr);
    source(cr, hex(0x1c0e0a));
    cairo_fill(cr);
    cairo_restore(cr);
}

// A liquid liner: a small black bottle with a gold cap and its fine wand leaning on it.
void linerBottle(cairo_t* cr, double cx, double cy) {
    cairo_save(cr);
    cairo_translate(cr, cx + 22, cy + 4);
    cairo_rotate(cr, 0.5);
    glossy(cr, roundedRectShape(-4, -52, 8, 70, 4), vertical(hex(0x4a4058), hex(0x1a1420)), kFlat);
    glossy(cr, roundedRectShape(-7, 12, 14, 26, 5), vertical(lighter(pal::gold, 0.4), pal::goldDark), kFlat);
    cairo_new_path(cr);
    cairo_move_to(cr, -3, -52);
    cairo_line_to(cr, 0, -64);
    cairo_line_to(cr, 3, -52);
    cairo_close_path(cr);
    source(cr, hex(0x1c0e0a));
    cairo_fill(cr);
    cairo_restore(cr);
    glossy(cr, roundedRectShape(cx - 34, cy - 6, 40, 44, 12), vertical(hex(0x5a4a6a), hex(0x120c18)), kSoft);
    glossy(cr, roundedRectShape(cx - 28, cy - 26, 28, 24, 6), vertical(lighter(pal::gold, 0.45), pal::goldDark), kFlat);
    cairo_new_path(cr);
    roundedRect(cr, cx - 28, cy + 6, 8, 24, 4);
    source(cr, withAlpha(pal::white, 0.35));
    cairo_fill(cr);
}

void compact(cairo_t* cr, double cx, double cy) {
    // The open lid behind, with its mirror, and the pan in front.
    glossy(cr, ellipseShape(cx, cy - 18, 34, 20), radial(hex(0xffd8ea), hex(0xd0509a)), kSoft);
    fillOutline(cr, ellipseShape(cx, cy - 19, 26, 13), radial(hex(0xffffff), hex(0xc8e4f0)), 2.5);
    glossy(cr, circleShape(cx, cy + 14, 34), radial(hex(0xffc8e0), hex(0xc0407a)), kSoft);
    items::drawPan(cr, cx, cy + 12, 25, hex(0xf0709a), pal::white, true);
}

// A jewellery case: an open box with velvet, its lid behind; `inside` draws the piece on the velvet.
template <class Inside>
void jewelCase(cairo_t* cr, double cx, double cy, double w, double h, Rgba velvet, Inside inside) {
    glossy(cr, roundedRectShape(cx - w / 2 + 4, cy - h / 2, w - 8, h * 0.42, 10), vertical(lighter(velvet, 0.2), darker(velvet, 0.3)), kSoft);
    fillOutline(cr, roundedRectShape(cx - w / 2 + 12, cy - h / 2 + 7, w - 24, h * 0.42 - 14, 6), radial(lighter(velvet, 0.35), velvet), 2);
    glossy(cr, roundedRectShape(cx - w / 2, cy - h * 0.08, w, h * 0.58, 12), vertical(lighter(velvet, 0.15), darker(velvet, 0.35)), kSoft);
    fillOutline(cr, roundedRectShape(cx - w / 2 + 8, cy - h * 0.08 + 6, w - 16, h * 0.24, 8), radial(lighter(velvet, 0.3), darker(velvet, 0.1)), 2);
    cairo_save(cr);
    cairo_new_path(cr);
    roundedRect(cr, cx - w / 2 - 10, cy - h / 2 - 10, w + 20, h + 20, 10);
    cairo_clip(cr);
    inside();
    cairo_restore(cr);
    // A gold clasp on the front.
    glossy(cr, roundedRectShape(cx - 9, cy + h * 0.28, 18, 12, 4), vertical(lighter(pal::gold, 0.4), pal::goldDark), kFlat);
}

// An item drawn from the item table, scaled to sit at (x, y) in a picture.
void itemAt(cairo_t* cr, int category, int item, double mx, double my, double scale, double x, double y) {
    cairo_surface_t* target = cairo_get_target(cr);
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    // A pen whose stage is the picture: model (mx, my) lands on pixel (x, y).
    const bride::Pen pen{bride::Frame{scale, x - mx * scale, (h - y) - my * scale}, bride::Placement{w / 2.0, h / 2.0, w, h}};
    items::drawOnBride(cr, pen, category, item);
}

void bindiSheet(cairo_t* cr, double cx, double cy) {
    glossy(cr, roundedRectShape(cx - 50, cy - 38, 100, 76, 10), vertical(hex(0xfff8f0), hex(0xf0dcc8)), kSoft);
    const int looks[6] = {1, 3, 5, 7, 2, 8};
    for (int i = 0; i < 6; ++i)
        itemAt(cr, ml::kBindi, looks[i], 386.5, 695.7, 1.05, cx - 30 + (i % 3) * 30, cy - 13 + (i / 3) * 30);
}

// ---- Frame pieces -------------------------------------------------------------------------------

// The side panel: a gilded strip down its left edge and a soft well on the right for the column.
constexpr int kSidePanelW = 146, kSidePanelH = 712;
void sidePanel(AssetWriter& out) {
    Picture pic(kSidePanelW, kSidePanelH);
    cairo_t* cr = pic.cr();
    // The panel runs past the screen's right edge, so only its left side is rounded.
    const double x0 = 6, y0 = 6, w = kSidePanelW, h = kSidePanelH - 12;
    Shape body = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, x0 + 40, y0);
        cairo_line_to(c, x0 + w, y0);
        cairo_line_to(c, x0 + w, y0 + h);
        cairo_line_to(c, x0 + 40, y0 + h);
        cairo_curve_to(c, x0, y0 + h, x0, y0 + h - 40, x0, y0 + h - 60);
        cairo_line_to(c, x0, y0 + 60);
        cairo_curve_to(c, x0, y0 + 40, x0, y0, x0 + 40, y0);
        cairo_close_path(c);
    };
    glossy(cr, body, vertical(hex(0xf8d88a), hex(0xc8902c)), {6, pal::outline, -2, 0, 6, 0.25, 0});
    Shape well = roundedRectShape(30, 22, w, h - 32, 28);
    fillOutline(cr, well, vertical(hex(0xfff2f6), hex(0xf8d0e2)), 4);
    cairo_save(cr);
    cairo_new_path(cr);
    well(cr);
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i) mandala(cr, 92, 80 + i * 112, 40, hex(0xffe6f0), hex(0xf4bcd4), 0.7);
    cairo_restore(cr);
    // Paisleys and beads down the gilded strip.
    for (int i = 0; i < 9; ++i) {
        cairo_new_path(cr);
        circle(cr, 18, 60 + i * 74, 4);
        source(cr, pal::magenta);
        cairo_fill(cr);
        paisley(cr, 18, 96 + i * 74, 22, i % 2 ? 20 : -20, hex(0xfff0c0), pal::goldDark, 2);
    }
    pic.save(out, "Mackup_SidePanel.png");
}

// A pill button with a chevron pointing up or down.
Picture sideArrow(bool up) {
    constexpr int kW = 84, kH = 66;
    Picture pic(kW, kH);
    cairo_t* cr = pic.cr();
    glossy(cr, roundedRectShape(5, 4, kW - 10, kH - 12, (kH - 12) / 2.0), radial(hex(0xff9ccc), hex(0xc81e78)),
           {4.5, pal::outline, 0, 4, 4, 0.35, 0.55});
    const double cx = kW / 2.0, cy = kH / 2.0 - 2, s = up ? -1 : 1;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 16, cy - s * 8);
        cairo_line_to(cr, cx, cy + s * 8);
        cairo_line_to(cr, cx + 16, cy - s * 8);
        source(cr, pass ? pal::white : pal::outline);
        cairo_set_line_width(cr, pass ? 7 : 12);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    return pic;
}

Picture foldButton(bool down) {
    return roundButton(70, hex(0xd62a8a), [down](cairo_t* c, double x, double y, double s) {
        cairo_save(c);
        cairo_translate(c, x, y);
        cairo_rotate(c, down ? kPi / 2 : -kPi / 2);
        arrowIcon(c, 0, 0, s, true);
        cairo_restore(c);
    });
}

// A pastel dressing room: a rose wall with a lattice, a gilded mirror arch behind the bride, strings
// of marigolds and curtains at the sides.
void background(AssetWriter& out) {
    constexpr int kW = 768, kH = 1024;
    Picture pic(kW, kH);
    cairo_t* cr = pic.cr();
    cairo_pattern_t* wall = cairo_pattern_create_linear(0, 0, 0, kH);
    cairo_pattern_add_color_stop_rgb(wall, 0, 0.99, 0.88, 0.92);
    cairo_pattern_add_color_stop_rgb(wall, 1, 0.95, 0.9, 0.99);
    cairo_set_source(cr, wall);
    cairo_paint(cr);
    cairo_pattern_destroy(wall);
    cairo_save(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_set_line_width(cr, 2);
    for (int y = 0; y < kH; y += 56)
        for (int x = (y / 56 % 2) * 28; x < kW + 56; x += 56) {
            cairo_new_path(cr);
            circle(cr, x, y, 10);
            cairo_stroke(cr);
        }
    cairo_restore(cr);
    // The mirror arch behind the head.
    Shape arch = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 120, 900);
        cairo_line_to(c, 120, 330);
        cairo_curve_to(c, 120, 150, 290, 70, 396, 40);
        cairo_curve_to(c, 502, 70, 672, 150, 672, 330);
        cairo_line_to(c, 672, 900);
        cairo_close_path(c);
    };
    glossy(cr, arch, vertical(hex(0xfdf6ff), hex(0xf2dcf4)), {14, hex(0xe3b860), 0, 6, 14, 0.2, 0});
    cairo_save(cr);
    cairo_new_path(cr);
    arch(cr);
    cairo_clip(cr);
    mandala(cr, 396, 380, 250, hex(0xf8e4f4), hex(0xf0cce8), 0.8);
    cairo_restore(cr);
    // Bulbs round the mirror; none beside the crown, where one would sit on the edge of her hair and
    // read as a pearl in it.
    for (int i = 0; i < 15; ++i) {
        if (i == 5 || i == 9) continue;
        const double t = i / 14.0;
        double x, y;
        if (t < 0.25) x = 120, y = 880 - t / 0.25 * 540;
        else if (t > 0.75) x = 672, y = 340 + (t - 0.75) / 0.25 * 540;
        else {
            const double a = kPi * (1 - (t - 0.25) / 0.5);
            x = 396 + std::cos(a) * 276, y = 330 - std::sin(a) * 270;
        }
        paintRadial(cr, x, y, 22, {{0, hex(0xfffbe0, 0.9)}, {1, hex(0xfff0b0, 0)}});
        glossy(cr, circleShape(x, y, 8), radial(hex(0xffffff), hex(0xffd870)), {2.5, pal::goldDark, 0, 0, 0, 0, 0.5});
    }
    // Marigold strings hanging from the top corners, and curtains at the sides.
    for (double side : {-1.0, 1.0}) {
        const double edge = side < 0 ? 0 : kW;
        Shape curtain = [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, edge, 0);
            cairo_line_to(c, edge - side * 110, 0);
            cairo_curve_to(c, edge - side * 60, 300, edge - side * 110, 650, edge - side * 40, kH);
            cairo_line_to(c, edge, kH);
            cairo_close_path(c);
        };
        glossy(cr, curtain, vertical(hex(0xf47aa8), hex(0xc8306a)), {5, pal::outline, 0, 0, 10, 0.25, 0.3});
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 9; ++i) {
                const double x = edge - side * (40 + k * 34), y = 30 + i * 34 + k * 10;
                glossy(cr, circleShape(x, y, 14), radial(hex(0xffd050), i % 2 ? hex(0xe07a10) : hex(0xf09a18)), {2.5, pal::outline, 0, 0, 0, 0, 0.4});
            }
    }
    scallopBorder(cr, 0, kW, 8, 16, hex(0xf2c14e), 4);
    pic.save(out, "makeupBg.png");
}

}  // namespace

void makeupPanel(AssetWriter& out) {
    background(out);
    sidePanel(out);
    sideArrow(false).save(out, "Mackup_SideNext.png");
    sideArrow(true).save(out, "Mackup_Side_Prev.png");
    foldButton(true).save(out, ml::kFoldDownPicture);
    foldButton(false).save(out, ml::kFoldUpPicture);

    object(140, 90, 1.3, [](cairo_t* c, double x, double y) { comb(c, x, y); }).save(out, "Panel_Hair.png");
    object(130, 80, 1.6, [](cairo_t* c, double x, double y) { lensCase(c, x, y); }).save(out, "Panel_Eyeball.png");
    object(124, 84, 1.3, [](cairo_t* c, double x, double y) { lashBox(c, x, y); }).save(out, "Panel_BOx.png");
    object(116, 92, 1.0, [](cairo_t* c, double x, double y) { palette6(c, x, y); }).save(out, "Panel_EyelShadowBox.png");
    brush(44, 124, ml::kPaintingTools[1], 30, hex(0xd62a8a)).save(out, "Panel_EyelShadowuse.png");
    object(130, 100, 1.3, [](cairo_t* c, double x, double y) { pencil(c, x, y, hex(0x7a4a2a)); }).save(out, "Panel_Eyebrow.png");
    object(110, 110, 1.3, [](cairo_t* c, double x, double y) { linerBottle(c, x, y); }).save(out, "Panel_Eyeliner.png");
    object(104, 110, 1.2, [](cairo_t* c, double x, double y) { compact(c, x, y); }).save(out, "Panel_blushBox.png");
    brush(60, 120, ml::kPaintingTools[0], 46, hex(0xb0306a)).save(out, "Panel_blush_use.png");
    for (int shade = 1; shade <= ml::noneItem(ml::kLipstick); ++shade)
        lipstick(items::kLipLooks[shade].colour).save(out, ml::pictureName(ml::kLipstickPattern, shade));
    {
        // The glow behind the lipstick on the panel.
        Picture pic(80, 100);
        paintRadial(pic.cr(), 40, 50, 46, {{0, hex(0xfff4c0, 0.85)}, {0.6, hex(0xffb0d8, 0.45)}, {1, hex(0xffb0d8, 0)}});
        pic.save(out, ml::kLipstickShadePicture);
    }
    object(124, 104, 1.3, [](cairo_t* c, double x, double y) {
        jewelCase(c, x, y, 100, 84, hex(0xc8203a), [&] { itemAt(c, ml::kNoseRing, 10, 426, 525, 0.9, x, y + 2); });
    }).save(out, "Panel_Nosering.png");
    object(124, 104, 1.3, [](cairo_t* c, double x, double y) {
        jewelCase(c, x, y, 100, 84, hex(0x1f7e5a), [&] { itemAt(c, ml::kTikka, 1, 385, 772, 0.8, x, y + 2); });
    }).save(out, "Panel_Tikka.png");
    object(130, 104, 1.3, [](cairo_t* c, double x, double y) {
        jewelCase(c, x, y, 108, 84, hex(0x8a2a9a), [&] {
            for (double side : {-1.0, 1.0}) itemAt(c, ml::kEarring, 1, side < 0 ? 228 : 542, 545, 0.6, x + side * 24, y + 8);
        });
    }).save(out, "Panel_Earring.png");
    object(140, 110, 1.3, [](cairo_t* c, double x, double y) {
        jewelCase(c, x, y, 118, 90, hex(0xa01838), [&] { itemAt(c, ml::kNecklace, 2, 385, 270, 0.36, x, y + 6); });
    }).save(out, "Panel_Necklace.png");
    object(124, 100, 1.3, [](cairo_t* c, double x, double y) { bindiSheet(c, x, y); }).save(out, "Panel_Bindi.png");
}

}  // namespace art
