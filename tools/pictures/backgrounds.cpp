// Full-screen backgrounds: pastel and calm, so the bride and buttons stand out.
#include "tools/kit/gloss.h"
#include "tools/kit/picture.h"
#include "tools/kit/ornaments.h"
#include "tools/kit/shapes.h"
#include "tools/pictures/groups.h"

#include <cmath>
#include <numbers>

namespace art {

using namespace kit;

namespace {
// Paints four 768 by 1024 pictures and saves each under a fixed file name. The exported function
// runs four painters that don't depend on each other: each makes its own Picture, draws through
// that picture's cairo context and saves as its last step. Within a painter the order of calls is
// the layering, since later shapes cover earlier ones. The painters share only the size constants
// and the small drawing helpers.
constexpr int kW = 768, kH = 1024;
constexpr double kPi = std::numbers::pi;

// Soft light rays from a point, alternating faint wedges.
void rays(cairo_t* cr, double cx, double cy, int count, Rgba c) {
    cairo_save(cr);
    // Stepping by two paints every other wedge: a count of 28 gives 14 wedges of about 12.9
    // degrees. Keep the count even, because an odd one makes the last wedge touch the first. The
    // radius of 1400 exceeds the picture's diagonal of 1280, so rays from a centre inside the
    // picture reach its edges.
    for (int i = 0; i < count; i += 2) {
        const double a0 = i * 2 * kPi / count, a1 = (i + 1) * 2 * kPi / count;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, 1400, a0, a1);
        cairo_close_path(cr);
    }
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The right-hand pair mirrors the left: x becomes kW - x and the fifth argument changes sign, as
// in 140 and -140.
void cornerPaisleys(cairo_t* cr, Rgba body, Rgba detail) {
    paisley(cr, 70, 90, 120, 140, body, detail, 3);
    paisley(cr, kW - 70, 90, 120, -140, body, detail, 3);
    paisley(cr, 70, kH - 90, 120, 40, body, detail, 3);
    paisley(cr, kW - 70, kH - 90, 120, -40, body, detail, 3);
}

void loadBackground(AssetWriter& out) {
    Picture pic(kW, kH);
    cairo_t* cr = pic.cr();
    // Glow, rays and mandala share the centre (381, 451), so move all three together.
    paintRadial(cr, 381, 451, 800, {{0, hex(0xfff0f4)}, {1, hex(0xffc2d6)}});
    rays(cr, 381, 451, 28, hex(0xffffff, 0.16));
    mandala(cr, 381, 451, 330, hex(0xffd6e4), hex(0xf39ab8), 0.8);
    cornerPaisleys(cr, hex(0xffe0ea, 0.9), hex(0xf08aae));
    scallopBorder(cr, 0, kW, kH - 14, 22, hex(0xf08aae), 4);
    pic.save(out, "load_bg_2.png");
}

void mainBackground(AssetWriter& out) {
    Picture pic(kW, kH);
    cairo_t* cr = pic.cr();
    // A palace hall at dusk: lavender walls, a great arch opening on a pink sky.
    cairo_pattern_t* wall = cairo_pattern_create_linear(0, 0, 0, kH);
    cairo_pattern_add_color_stop_rgb(wall, 0, 0.93, 0.86, 0.98);
    cairo_pattern_add_color_stop_rgb(wall, 1, 0.98, 0.84, 0.92);
    cairo_set_source(cr, wall);
    cairo_paint(cr);
    cairo_pattern_destroy(wall);
    // Kept as a Shape because it is used twice, first for the framed opening and then as a clip.
    // It is symmetric about x 384 (90 + 678 = 768) and stands on y 800, where the floor starts.
    Shape arch = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 90, 800);
        cairo_line_to(c, 90, 330);
        cairo_curve_to(c, 90, 160, 300, 110, 384, 40);
        cairo_curve_to(c, 468, 110, 678, 160, 678, 330);
        cairo_line_to(c, 678, 800);
        cairo_close_path(c);
    };
    glossy(cr, arch, vertical(hex(0xffd9ec), hex(0xfff6e0)), {10, hex(0xd9a441), 0, 6, 14, 0.25, 0});
    cairo_save(cr);
    // The clip takes whatever path is current, so old segments must go first. It holds rays and
    // domes inside the arch until the matching restore; without that, the pillars would be cut
    // too.
    cairo_new_path(cr);
    arch(cr);
    cairo_clip(cr);
    rays(cr, 384, 760, 24, hex(0xffffff, 0.18));
    // Distant domes in soft violet.
    for (int i = 0; i < 3; ++i) {
        // Centres fall at 220, 390 and 560 with radii 60, 90 and 60, which leaves gaps of 20
        // between domes. Each tip is at 520 - r, so the middle one rises to 430 and the others to
        // 460.
        const double x = 220 + i * 170, r = i == 1 ? 90 : 60;
        fillOutline(cr, [=](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_move_to(c, x - r, 800);
            cairo_line_to(c, x - r, 620);
            cairo_curve_to(c, x - r, 560 - r * 0.4, x - 4, 560 - r * 0.8, x, 520 - r);
            cairo_curve_to(c, x + 4, 560 - r * 0.8, x + r, 560 - r * 0.4, x + r, 620);
            cairo_line_to(c, x + r, 800);
            cairo_close_path(c);
        }, vertical(hex(0xe4c8f4), hex(0xcfaee8)), 0);
    }
    cairo_restore(cr);
    // Pillars and a mandala crest over the arch.
    for (double x : {40.0, 728.0}) {
        // The shaft runs to y 810, and the floor painted later from 800 hides its foot.
        glossy(cr, roundedRectShape(x - 26, 250, 52, 560, 20), vertical(hex(0xfff2d8), hex(0xeed0a8)),
               {5, palette::outline, 0, 6, 10, 0.25, 0.4});
        glossy(cr, roundedRectShape(x - 38, 230, 76, 34, 12), vertical(palette::gold, palette::goldDark),
               {4, palette::outline, 0, 4, 6, 0.25, 0.5});
    }
    mandala(cr, 384, 40, 70, hex(0xffd76e), palette::goldDark, 0.95);
    // Floor with a lotus border.
    cairo_pattern_t* floor = cairo_pattern_create_linear(0, 800, 0, kH);
    cairo_pattern_add_color_stop_rgb(floor, 0, 0.99, 0.83, 0.88);
    cairo_pattern_add_color_stop_rgb(floor, 1, 0.95, 0.66, 0.78);
    cairo_rectangle(cr, 0, 800, kW, kH - 800);
    cairo_set_source(cr, floor);
    cairo_fill(cr);
    cairo_pattern_destroy(floor);
    cairo_rectangle(cr, 0, 796, kW, 10);
    cairo_set_source_rgb(cr, palette::gold.r, palette::gold.g, palette::gold.b);
    cairo_fill(cr);
    // Eight flowers 96 apart, starting half a step in at 48, fill the width of 768 evenly.
    for (int i = 0; i < 8; ++i) lotus(cr, 48 + i * 96, 870, 54, hex(0xffc2dc), hex(0xf07aac), 2.5);
    for (int i = 0; i < 5; ++i) mandala(cr, 70 + i * 157, 975, 46, hex(0xffe3ee), hex(0xe890b4), 0.8);
    pic.save(out, "mainbg.png");
}

void levelBackground(AssetWriter& out) {
    Picture pic(kW, kH);
    cairo_t* cr = pic.cr();
    paintRadial(cr, 384, 420, 820, {{0, hex(0xf2fff8)}, {1, hex(0xb8ecd8)}});
    rays(cr, 384, 420, 32, hex(0xffffff, 0.2));
    // A faint lattice of small mandalas.
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col) {
            // Odd rows shift by 86, half the column step of 172, to stagger the lattice; their
            // last centre, 814, lies past the right edge.
            const double x = 40 + col * 172 + (row % 2) * 86, y = 60 + row * 160;
            mandala(cr, x, y, 44, hex(0xd8f6ea), hex(0x8fd6bc), 0.55);
        }
    vine(cr, {{0, 40}, {130, 70}, {260, 36}, {384, 70}, {510, 36}, {640, 70}, {768, 40}}, hex(0x3aa878), hex(0x6cd09a), 5, 22);
    // The top vine turned upside down: each y is 1030 minus the one above, so 40 becomes 990 and
    // 70 becomes 960.
    vine(cr, {{0, 990}, {130, 960}, {260, 994}, {384, 960}, {510, 994}, {640, 960}, {768, 990}}, hex(0x3aa878), hex(0x6cd09a), 5, 22);
    pic.save(out, "levelbg.png");
}

void dimmer(AssetWriter& out) {
    Picture pic(kW, kH);
    cairo_set_source_rgba(pic.cr(), 0.12, 0.04, 0.08, 0.6);
    cairo_paint(pic.cr());
    pic.save(out, "Transparent_Bgvideonew.png");
}
}  // namespace

void backgrounds(AssetWriter& out) {
    loadBackground(out);
    mainBackground(out);
    levelBackground(out);
    dimmer(out);
}

}  // namespace art
