// The spa room behind the bride, the water drops the shower and the steam
// leave on her face, and the soft dab that erases the reveal canvas.
#include "tools/kit/gloss.h"
#include "tools/kit/ornaments.h"
#include "tools/kit/picture.h"
#include "tools/kit/shapes.h"
#include "tools/pictures/spa_groups.h"

#include <cmath>
#include <numbers>

namespace art {

using namespace kit;

namespace {

constexpr double kPi = std::numbers::pi;

void linear(cairo_t* cr, double y0, double y1, Rgba a, Rgba b) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, a.a);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, b.a);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// A calm pastel spa room: mint walls, an arched window of soft sky, shelves of
// towels and candles at the sides and a tiled floor behind the tool tray.
void background(AssetWriter& out) {
    constexpr int kW = 768, kH = 1024;
    Picture pic(kW, kH);
    cairo_t* cr = pic.cr();
    linear(cr, 0, kH, hex(0xe4f6f0), hex(0xfdf0e8));
    cairo_paint(cr);
    // Faint lattice (jali) pattern on the wall.
    jali(cr, kW, 800, 64, 48, hex(0xffffff, 0.35), 2);
    // The arched window, its sky and a glimpse of palm leaves.
    Shape arch = [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 150, 760);
        cairo_line_to(c, 150, 250);
        cairo_curve_to(c, 150, 120, 300, 60, 384, 20);
        cairo_curve_to(c, 468, 60, 618, 120, 618, 250);
        cairo_line_to(c, 618, 760);
        cairo_close_path(c);
    };
    glossy(cr, arch, vertical(hex(0xcdeefc), hex(0xfff4f8)), {12, hex(0xe3b860), 0, 6, 14, 0.2, 0});
    cairo_save(cr);
    cairo_new_path(cr);
    arch(cr);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        const double cx = 230 + i * 160, cy = 200 + (i % 2) * 50;
        for (int j = 0; j < 3; ++j) {
            circle(cr, cx + j * 26 - 26, cy - (j % 2) * 14, 28);
        }
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_fill(cr);
    }
    for (double side : {-1.0, 1.0})
        for (int i = 0; i < 5; ++i) {
            const double a = (side < 0 ? 0.1 : 0.9) * kPi + side * (i - 2) * 0.22;
            const double x0 = side < 0 ? 150 : 618, y0 = 520;
            cairo_save(cr);
            cairo_translate(cr, x0, y0);
            cairo_rotate(cr, -a);
            petal(cr, 0, 0, 190, 0, 40);
            cairo_restore(cr);
            cairo_set_source_rgba(cr, 0.45, 0.78, 0.55, 0.55);
            cairo_fill(cr);
        }
    cairo_restore(cr);
    // Wooden shelves with rolled towels and lotus candles at both sides.
    for (double side : {-1.0, 1.0}) {
        const double x = side < 0 ? 70 : kW - 70;
        glossy(cr, roundedRectShape(x - 70, 540, 140, 16, 6), vertical(hex(0xe2b27a), hex(0xb07840)), {4, palette::outline, 0, 5, 6, 0.3, 0.3});
        const Rgba rolls[] = {hex(0xffc0d6), hex(0xbfe8f0), hex(0xfff0c4)};
        for (int i = 0; i < 3; ++i) {
            const double rx = x - 40 + i * 40, ry = 516;
            glossy(cr, circleShape(rx, ry, 22), radial(lighter(rolls[i], 0.5), rolls[i]), {3.5, palette::outline, 0, 3, 4, 0.25, 0.4});
            cairo_arc(cr, rx, ry, 10, 0, 1.6 * kPi);
            cairo_set_source_rgba(cr, 0.55, 0.4, 0.4, 0.5);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
        glossy(cr, roundedRectShape(x - 70, 380, 140, 16, 6), vertical(hex(0xe2b27a), hex(0xb07840)), {4, palette::outline, 0, 5, 6, 0.3, 0.3});
        lotus(cr, x - 30, 382, 56, hex(0xffd6e6), hex(0xf07aa8), 2.5);
        glossy(cr, roundedRectShape(x + 16, 336, 34, 44, 8), vertical(hex(0xfff8f0), hex(0xf0d8c0)), {3, palette::outline, 0, 3, 4, 0.25, 0.3});
        glossy(cr, [=](cairo_t* c) { teardrop(c, x + 33, 326, 6, 18, -90); }, radial(hex(0xfff6a0), hex(0xffa51f)), {2, palette::outline, 0, 0, 0, 0, 0.5});
    }
    // Floor tiles where the tray stands.
    cairo_rectangle(cr, 0, 760, kW, kH - 760);
    linear(cr, 760, kH, hex(0xf8e4d8), hex(0xeec8b8));
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_set_line_width(cr, 2);
    for (int x = -400; x < kW + 400; x += 80) {
        cairo_move_to(cr, 384 + (x - 384) * 0.5, 760);
        cairo_line_to(cr, 384 + (x - 384) * 1.6, kH);
    }
    for (double y : {800.0, 860.0, 940.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    cairo_stroke(cr);
    scallopBorder(cr, 0, kW, 760, 14, hex(0xe3b860), 4);
    // A few floating bubbles.
    const double bubbles[][3] = {{70, 120, 20}, {110, 200, 12}, {700, 150, 18}, {660, 240, 10}, {60, 680, 14}, {710, 640, 16}};
    for (const auto& b : bubbles) {
        cairo_arc(cr, b[0], b[1], b[2], 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.5, 0.75, 0.9, 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_arc(cr, b[0] - b[2] * 0.35, b[1] - b[2] * 0.35, b[2] * 0.25, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_fill(cr);
    }
    pic.save(out, "Spa_BG.png");
}

// A clear bead of water, shown at half size and dripping.
void waterDrop(AssetWriter& out) {
    Picture pic(30, 40);
    cairo_t* cr = pic.cr();
    auto drop = [](cairo_t* c) { teardrop(c, 15, 25, 11, 22, -90); };
    fillOutline(cr, drop, radial(hex(0xffffff, 0.9), hex(0x7cc8f0, 0.85)), 2.2, hex(0x3a88c0));
    cairo_arc(cr, 11, 24, 3.5, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    pic.save(out, "Spa_Water_drop.png");
}

// The eraser dab: opaque in the middle, fading softly to nothing at 25 units.
void eraserDab(AssetWriter& out) {
    constexpr int kSize = 50;
    Picture pic(kSize, kSize);
    cairo_t* cr = pic.cr();
    const double c = kSize / 2.0;
    paintRadial(cr, c, c, c, {{0, hex(0xffffff)}, {0.4, hex(0xffffff, 0.85)}, {0.75, hex(0xffffff, 0.3)}, {1, hex(0xffffff, 0)}});
    pic.save(out, "brush.png");
}

}  // namespace

void spaScene(AssetWriter& out) {
    background(out);
    waterDrop(out);
    eraserDab(out);
}

}  // namespace art
