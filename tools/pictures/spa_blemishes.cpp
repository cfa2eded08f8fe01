// What the spa cleans off the face: four dirt layers, the pimples, the dark
// marks under the eyes and the stray eyebrow hairs, plus the ring that points
// a pimple out. Face-bound pictures are drawn in stage coordinates through the
// bride model's pen, so they sit where the face is.
#include "stages/spa/spa_layout.h"
#include "tools/bride_model.h"
#include "tools/kit/gloss.h"
#include "tools/kit/picture.h"
#include "tools/kit/shapes.h"
#include "tools/pictures/spa_groups.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

namespace art {

using namespace kit;

namespace {

constexpr double kPi = std::numbers::pi;

// A small deterministic sequence, the same on every machine.
class Sequence {
public:
    explicit Sequence(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    double next() {  // 0..1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return (state_ & 0xffffff) / static_cast<double>(0x1000000);
    }
    double range(double a, double b) { return a + (b - a) * next(); }

private:
    uint32_t state_;
};

void softBlob(cairo_t* cr, double x, double y, double rx, double ry, double angle, Rgba c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 0.6, c.r, c.g, c.b, c.a * 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

enum class DirtStyle { Patches, Specks, Streaks, Blotches };

// Greyish-brown grime over the face, a different pattern for each layer. The
// eyes stay clear: the layer lies over them.
void dirtLayer(AssetWriter& out, const char* name, double cx, double cy, DirtStyle style, uint32_t seed) {
    const bride::Placement place{cx, cy, 330, 440};
    const bride::Pen pen{{}, place};
    Picture pic(place.w, place.h);
    cairo_t* cr = pic.cr();
    Sequence rnd(seed);
    const Rgba grime = hex(0x6b5846), dust = hex(0x8a7a66), dark = hex(0x4a3a2c);
    // An even film first, so no part of the face stays clean. The four layers
    // lie on the face together at first, so each one is light on its own.
    cairo_new_path(cr);
    bride::addAreaPath(cr, pen, bride::Area::Face);
    cairo_set_source_rgba(cr, dust.r, dust.g, dust.b, 0.2);
    cairo_fill(cr);
    switch (style) {
        case DirtStyle::Patches:
            for (int i = 0; i < 26; ++i)
                softBlob(cr, pen.px(rnd.range(250, 520)), pen.py(rnd.range(405, 790)), rnd.range(28, 55), rnd.range(20, 40),
                          rnd.range(0, kPi), withAlpha(grime, rnd.range(0.22, 0.4)));
            break;
        case DirtStyle::Specks:
            for (int i = 0; i < 12; ++i)
                softBlob(cr, pen.px(rnd.range(250, 520)), pen.py(rnd.range(405, 790)), rnd.range(30, 50), rnd.range(30, 50), 0,
                          withAlpha(dust, 0.25));
            for (int i = 0; i < 140; ++i) {
                const double r = rnd.range(2.5, 6);
                softBlob(cr, pen.px(rnd.range(245, 525)), pen.py(rnd.range(400, 790)), r, r, 0, withAlpha(dark, rnd.range(0.4, 0.7)));
            }
            break;
        case DirtStyle::Streaks:
            for (int i = 0; i < 16; ++i) {
                const double y = 410 + i * 24 + rnd.range(-6, 6);
                const double x0 = rnd.range(240, 300), x1 = rnd.range(470, 530);
                cairo_save(cr);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_move_to(cr, pen.px(x0), pen.py(y));
                cairo_curve_to(cr, pen.px(x0 + 80), pen.py(y + rnd.range(-20, 20)), pen.px(x1 - 80), pen.py(y + rnd.range(-20, 20)),
                               pen.px(x1), pen.py(y + rnd.range(-10, 10)));
                cairo_set_source_rgba(cr, grime.r, grime.g, grime.b, rnd.range(0.18, 0.32));
                cairo_set_line_width(cr, rnd.range(12, 22));
                cairo_stroke(cr);
                cairo_restore(cr);
            }
            break;
        case DirtStyle::Blotches:
            // Oily forehead, nose and chin with dark blotches on the cheeks.
            softBlob(cr, pen.px(385), pen.py(735), 120, 50, 0, withAlpha(grime, 0.32));
            softBlob(cr, pen.px(400), pen.py(570), 40, 70, 0, withAlpha(grime, 0.32));
            softBlob(cr, pen.px(385), pen.py(420), 80, 30, 0, withAlpha(grime, 0.35));
            for (double side : {-1.0, 1.0})
                for (int i = 0; i < 7; ++i)
                    softBlob(cr, pen.px(385 + side * rnd.range(60, 130)), pen.py(rnd.range(460, 600)), rnd.range(18, 34), rnd.range(14, 26),
                              rnd.range(0, kPi), withAlpha(dark, rnd.range(0.3, 0.5)));
            break;
    }
    blurSurface(pic.surface(), 4);
    // Keep the grime on the face (slightly beyond its edge, which the hair and
    // the ears hide) and off the eyes.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_new_path(cr);
    bride::addAreaPath(cr, pen, bride::Area::Face);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_new_path(cr);
    bride::addAreaPath(cr, pen, bride::Area::Eyes);
    cairo_set_line_width(cr, 10);
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
    pic.save(out, name);
}

// A pimple: a soft red bump in a picture whose size is the rub point and the
// rub probe of the stage (see the rub test), so the bump stays small within it.
constexpr int kPimpleSize = 60;

void pimple(AssetWriter& out, int variant) {
    Picture pic(kPimpleSize, kPimpleSize);
    cairo_t* cr = pic.cr();
    const double c = kPimpleSize / 2.0;
    auto bump = [&](double x, double y, double r) {
        softBlob(cr, x, y, r * 2.0, r * 1.8, 0, hex(0xe0605a, 0.45));
        glossy(cr, circleShape(x, y, r), radial(hex(0xff8a7a), hex(0xc83a3a)), {1.5, hex(0x9a3030), 0, 1, 2, 0.25, 0.0});
        softBlob(cr, x - r * 0.3, y - r * 0.35, r * 0.45, r * 0.35, 0, hex(0xffffff, 0.85));
    };
    switch (variant) {
        case 1: bump(c, c, 8); break;
        case 2:
            bump(c, c, 10);
            softBlob(cr, c, c - 1, 3.2, 3.2, 0, hex(0xfff4d0, 0.95));  // a yellow-white head
            break;
        default:
            bump(c - 6, c + 3, 6.5);
            bump(c + 6, c - 4, 5.5);
            break;
    }
    pic.save(out, "Spa_pimpal" + std::to_string(variant) + ".png");
}

// A dark crescent under one eye, drawn where that eye is.
void underEyeMark(AssetWriter& out, const char* name, double cx, double cy, double eyeX) {
    const bride::Placement place{cx, cy, 96, 44};
    const bride::Pen pen{{}, place};
    Picture pic(place.w, place.h);
    cairo_t* cr = pic.cr();
    cairo_new_path(cr);
    pen.move(cr, eyeX - 38, 612);
    pen.curve(cr, eyeX - 20, 596, eyeX + 20, 594, eyeX + 38, 610);
    pen.curve(cr, eyeX + 22, 586, eyeX - 22, 584, eyeX - 38, 612);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.36, 0.22, 0.30, 0.75);
    cairo_fill(cr);
    blurSurface(pic.surface(), 6);
    pic.save(out, name);
}

// A stray brow hair poking out of the brow: a short tapered dark stroke.
// `outDir` is -1 for the viewer's left brow (hairs lean left), +1 for the right.
void strayHair(AssetWriter& out, const std::string& name, int variant, double outDir) {
    Picture pic(22, 34);
    cairo_t* cr = pic.cr();
    const double lean = outDir * (2 + variant * 1.5);
    const double len = 15 + (variant % 2) * 4;
    const double x0 = 11 - lean * 0.4, y0 = 17 + len / 2, x1 = 11 + lean, y1 = 17 - len / 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + lean * 0.2, y0 - len * 0.5, x1 - lean * 0.3, y1 + len * 0.3, x1, y1);
        if (pass == 0)
            cairo_set_source_rgba(cr, 1, 0.9, 0.8, 0.35);  // a faint light edge so it reads on the dark brow
        else
            cairo_set_source_rgba(cr, 0.12, 0.06, 0.04, 1);
        cairo_set_line_width(cr, pass == 0 ? 5 : 2.6);
        cairo_stroke(cr);
    }
    pic.save(out, name);
}

// A glowing dashed ring that spins around a pimple while the pimple tool is held.
void pimpleHint(AssetWriter& out) {
    Picture pic(64, 64);
    cairo_t* cr = pic.cr();
    cairo_arc(cr, 32, 32, 26, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    const double dash[] = {12, 7};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_arc(cr, 32, 32, 26, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 1.0, 0.72, 0.1);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    pic.save(out, "Pimpal_Hint.png");
}

}  // namespace

void spaBlemishes(AssetWriter& out) {
    using spaLayout::kDirt;
    const DirtStyle styles[4] = {DirtStyle::Patches, DirtStyle::Specks, DirtStyle::Streaks, DirtStyle::Blotches};
    const int seeds[4] = {11, 23, 37, 41};
    for (int g = 0; g < 4; ++g) dirtLayer(out, kDirt[g].picture, kDirt[g].at.x, kDirt[g].at.y, styles[g], seeds[g]);
    for (int v = 1; v <= 3; ++v) pimple(out, v);
    using spaLayout::kLeftMark;
    using spaLayout::kRightMark;
    underEyeMark(out, kLeftMark.picture, kLeftMark.at.x, kLeftMark.at.y, bride::kEyeCentreX[0]);
    underEyeMark(out, kRightMark.picture, kRightMark.at.x, kRightMark.at.y, bride::kEyeCentreX[1]);
    for (int v = 1; v <= 4; ++v) {
        strayHair(out, "Spa_left_eybro" + std::to_string(v) + ".png", v, -1);
        strayHair(out, "Spa_right_eybro" + std::to_string(v) + ".png", v, 1);
    }
    pimpleHint(out);
}

}  // namespace art
