// The finale's and the album's pictures: the camera on the mehndi halves, the album button on the
// title, the keep, back, bin and answer buttons, the finale's backdrop and the confetti pieces.
#include <cmath>
#include <numbers>

#include "tools/kit/gloss.h"
#include "tools/kit/ornaments.h"
#include "tools/kit/picture.h"
#include "tools/kit/shapes.h"
#include "tools/pictures/groups.h"
#include "tools/pictures/icons.h"
#include "tools/pictures/style.h"

namespace art {

using namespace kit;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kW = 768, kH = 1024;
const Fill kWhite = vertical(palette::white, hex(0xf3e8ff));

void white(cairo_t* cr, const Shape& s, double outline) { fillOutline(cr, s, kWhite, outline); }

// A camera: body, lens and the flash on its shoulder.
void cameraIcon(cairo_t* cr, double cx, double cy, double s) {
    white(cr, roundedRectShape(cx - s * 0.2, cy - s * 0.42, s * 0.4, s * 0.2, s * 0.06), s * 0.06);
    white(cr, roundedRectShape(cx - s * 0.5, cy - s * 0.3, s, s * 0.68, s * 0.14), s * 0.07);
    fillOutline(cr, circleShape(cx, cy + s * 0.04, s * 0.24), radial(hex(0x9ad4ff), hex(0x2a6fb8)), s * 0.06);
    fillOutline(cr, circleShape(cx - s * 0.07, cy - s * 0.03, s * 0.07), flat(hex(0xffffff, 0.85)), 0);
    fillOutline(cr, circleShape(cx + s * 0.35, cy - s * 0.18, s * 0.05), flat(palette::marigold), s * 0.03);
}

// An album: a picture frame with a hill and the sun, a second frame peeping behind it.
void albumIcon(cairo_t* cr, double cx, double cy, double s) {
    white(cr, roundedRectShape(cx - s * 0.34, cy - s * 0.5, s * 0.76, s * 0.82, s * 0.1), s * 0.06);
    white(cr, roundedRectShape(cx - s * 0.44, cy - s * 0.36, s * 0.76, s * 0.82, s * 0.1), s * 0.06);
    fillOutline(cr, [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - s * 0.34, cy + s * 0.36);
        cairo_line_to(c, cx - s * 0.14, cy + s * 0.06);
        cairo_line_to(c, cx + s * 0.02, cy + s * 0.22);
        cairo_line_to(c, cx + s * 0.1, cy + s * 0.12);
        cairo_line_to(c, cx + s * 0.22, cy + s * 0.36);
        cairo_close_path(c);
    }, flat(palette::emerald), s * 0.04);
    fillOutline(cr, circleShape(cx + s * 0.08, cy - s * 0.14, s * 0.09), flat(palette::marigold), s * 0.04);
}

// A small bin with its lid.
void binIcon(cairo_t* cr, double cx, double cy, double s) {
    white(cr, [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - s * 0.34, cy - s * 0.22);
        cairo_line_to(c, cx + s * 0.34, cy - s * 0.22);
        cairo_line_to(c, cx + s * 0.26, cy + s * 0.48);
        cairo_line_to(c, cx - s * 0.26, cy + s * 0.48);
        cairo_close_path(c);
    }, s * 0.07);
    white(cr, roundedRectShape(cx - s * 0.44, cy - s * 0.38, s * 0.88, s * 0.14, s * 0.05), s * 0.06);
    white(cr, roundedRectShape(cx - s * 0.12, cy - s * 0.5, s * 0.24, s * 0.14, s * 0.05), s * 0.05);
    for (int i = -1; i <= 1; ++i)
        outlinedLine(cr, cx + i * s * 0.13, cy - s * 0.08, cx + i * s * 0.11, cy + s * 0.36, s * 0.05, s * 0.05, palette::outline);
}

// Keep: a heart with a downward arrow into it.
void keepIcon(cairo_t* cr, double cx, double cy, double s) {
    fillOutline(cr, [=](cairo_t* c) { heart(c, cx, cy + s * 0.06, s * 0.92); }, vertical(hex(0xfff0f6), hex(0xffc2da)), s * 0.07);
    outlinedLine(cr, cx, cy - s * 0.22, cx, cy + s * 0.14, s * 0.1, s * 0.18, palette::magenta);
    fillOutline(cr, [=](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, cx - s * 0.17, cy + s * 0.08);
        cairo_line_to(c, cx + s * 0.17, cy + s * 0.08);
        cairo_line_to(c, cx, cy + s * 0.3);
        cairo_close_path(c);
    }, flat(palette::magenta), s * 0.04);
}

void tickIcon(cairo_t* cr, double cx, double cy, double s) {
    outlinedLine(cr, cx - s * 0.36, cy, cx - s * 0.1, cy + s * 0.28, s * 0.16, s * 0.26, palette::white);
    outlinedLine(cr, cx - s * 0.1, cy + s * 0.28, cx + s * 0.4, cy - s * 0.32, s * 0.16, s * 0.26, palette::white);
}

void crossIcon(cairo_t* cr, double cx, double cy, double s) {
    outlinedLine(cr, cx - s * 0.32, cy - s * 0.32, cx + s * 0.32, cy + s * 0.32, s * 0.16, s * 0.26, palette::white);
    outlinedLine(cr, cx + s * 0.32, cy - s * 0.32, cx - s * 0.32, cy + s * 0.32, s * 0.16, s * 0.26, palette::white);
}

// The finale's stage: a warm glow behind the bride, rays, a mandala, marigold strings from the top
// and a stage floor, so that the bride and her henna stand out in the middle.
void finaleBackdrop(AssetWriter& out) {
    Picture pic(kW, kH);
    cairo_t* cr = pic.cr();
    paintRadial(cr, 330, 470, 900, {{0, hex(0xfff6df)}, {0.55, hex(0xffd1a8)}, {1, hex(0xf28aa8)}});
    cairo_save(cr);
    for (int i = 0; i < 36; i += 2) {
        const double a0 = i * 2 * kPi / 36, a1 = (i + 1) * 2 * kPi / 36;
        cairo_move_to(cr, 330, 470);
        cairo_arc(cr, 330, 470, 1400, a0, a1);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.14);
    cairo_fill(cr);
    cairo_restore(cr);
    mandala(cr, 330, 470, 360, hex(0xffe2b8), hex(0xf5a25d), 0.55);
    // Marigold strings hanging in swags from the top edge.
    for (int swag = 0; swag < 4; ++swag) {
        const double x0 = swag * kW / 4.0, x1 = x0 + kW / 4.0;
        for (int k = 0; k <= 12; ++k) {
            const double t = k / 12.0, x = x0 + (x1 - x0) * t, y = 22 + 46 * std::sin(t * kPi);
            fillOutline(cr, circleShape(x, y, 13), radial(hex(0xffc84a), palette::marigold), 2.5, palette::goldDark);
        }
    }
    // The stage floor.
    fillOutline(cr, roundedRectShape(-20, kH - 150, kW + 40, 200, 40), vertical(hex(0xc2185b), hex(0x8e0f48)), 4);
    scallopBorder(cr, 0, kW, kH - 150, 18, palette::gold, 3);
    for (int k = 0; k < 6; ++k) lotus(cr, 64 + k * 128, kH - 70, 46, hex(0xffd6e6), hex(0xf07aa6));
    pic.save(out, "finale_backdrop.png");
}

// The album's page: soft paper with a border of vines.
void albumBackdrop(AssetWriter& out) {
    Picture pic(kW, kH);
    cairo_t* cr = pic.cr();
    paintRadial(cr, kW / 2.0, kH / 2.0, 800, {{0, hex(0xfffaf0)}, {1, hex(0xf8dcc8)}});
    cairo_set_line_width(cr, 10);
    cairo_set_source_rgba(cr, palette::goldDark.r, palette::goldDark.g, palette::goldDark.b, 0.6);
    roundedRect(cr, 16, 16, kW - 32, kH - 32, 28);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) paisley(cr, k % 2 ? kW - 54 : 54, k / 2 ? kH - 60 : 60, 70, 45 + 90 * k, hex(0xffe0ea), hex(0xf08aae), 2);
    pic.save(out, "album_backdrop.png");
}

// A frame behind each picture of the album's grid, and a faded one for an empty album.
void albumFrames(AssetWriter& out) {
    Picture frame(132, 172);
    fillOutline(frame.cr(), roundedRectShape(4, 4, 124, 164, 12), vertical(palette::white, palette::cream), 4, palette::goldDark);
    frame.save(out, "album_frame.png");
}

// Confetti pieces: a ribbon, a disc, a star and a petal, each in a colour of the palette.
void confetti(AssetWriter& out) {
    const Rgba colors[] = {palette::magenta, palette::marigold, palette::teal, palette::violet, palette::gold, palette::pink};
    int n = 1;
    for (const Rgba c : colors) {
        Picture pic(28, 28);
        cairo_t* cr = pic.cr();
        const Fill fill = vertical(lighter(c, 0.3), c);
        switch (n % 4) {
            case 0: fillOutline(cr, roundedRectShape(9, 2, 10, 24, 3), fill, 0); break;
            case 1: fillOutline(cr, circleShape(14, 14, 9), fill, 0); break;
            case 2: fillOutline(cr, [](cairo_t* k) { star(k, 14, 14, 12, 5, 0.45); }, fill, 0); break;
            default: fillOutline(cr, [](cairo_t* k) { petal(k, 14, 2, 14, 26, 12); }, fill, 0); break;
        }
        pic.save(out, "finale_confetti" + std::to_string(n++) + ".png");
    }
}

}  // namespace

void keepsake(AssetWriter& out) {
    const Rgba teal = hex(0x20a8a0), magenta = hex(0xe8398f), coral = hex(0xff6a5a), green = hex(0x3cc04a);
    roundButton(96, hex(0x3aa8ee), cameraIcon).save(out, "camera_button.png");
    roundButton(110, hex(0x3cc04a), albumIcon).save(out, "album_button.png");  // no other green on the title
    roundButton(150, magenta, keepIcon).save(out, "keep_button.png");
    roundButton(110, teal, [](cairo_t* c, double x, double y, double s) { arrowIcon(c, x, y, s, false); })
        .save(out, "finale_back.png");
    roundButton(84, coral, binIcon).save(out, "album_bin.png");
    roundButton(120, green, tickIcon).save(out, "album_yes.png");
    roundButton(120, coral, crossIcon).save(out, "album_no.png");
    finaleBackdrop(out);
    albumBackdrop(out);
    albumFrames(out);
    confetti(out);
}

}  // namespace art
