// The face masks and the soap foam. Each covers the face skin that shows below
// the hair, leaving the eyes and the lips free, as a real face pack does; they
// are drawn in stage coordinates so that they sit on the face wherever shown.
#include "stages/spa/spa_layout.h"
#include "tools/bride_model.h"
#include "tools/kit/color.h"
#include "tools/kit/picture.h"
#include "tools/kit/shapes.h"
#include "tools/pictures/spa_groups.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace art {

using namespace kit;

namespace {

constexpr double kPi = std::numbers::pi;

// A deterministic scatter of points over the face box.
class Scatter {
public:
    explicit Scatter(uint32_t seed) : s_(seed | 1u) {}
    double next() {
        s_ = s_ * 1664525u + 1013904223u;
        return (s_ >> 8) / static_cast<double>(1u << 24);
    }
    double range(double a, double b) { return a + (b - a) * next(); }

private:
    uint32_t s_;
};

void spot(cairo_t* cr, double x, double y, double r, Rgba c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Keeps only the face skin that the hair does not cover, without eyes and lips.
void keepFaceSkin(cairo_t* cr, const bride::Pen& pen) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_new_path(cr);
    bride::addAreaPath(cr, pen, bride::Area::Face);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (auto [area, margin] : {std::pair{bride::Area::Eyes, 16.0}, {bride::Area::Lips, 8.0}, {bride::Area::HairFront, 2.0}}) {
        cairo_new_path(cr);
        bride::addAreaPath(cr, pen, area);
        cairo_set_line_width(cr, margin);
        cairo_fill_preserve(cr);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

struct MaskLook {
    Rgba light, base, dark;
    Rgba fleck;  // small bits in the paste: herbs, spice, petals
    uint32_t seed;
};

void facePack(AssetWriter& out, const char* name, double cx, double cy, const MaskLook& look) {
    const bride::Placement place{cx, cy, 330, 440};
    const bride::Pen pen{{}, place};
    Picture pic(place.w, place.h);
    cairo_t* cr = pic.cr();
    // The paste: a body colour lit from the upper left, with thicker and thinner dabs.
    cairo_new_path(cr);
    bride::addAreaPath(cr, pen, bride::Area::Face);
    cairo_pattern_t* g = cairo_pattern_create_radial(pen.px(340), pen.py(700), 10, pen.px(385), pen.py(600), 260);
    cairo_pattern_add_color_stop_rgba(g, 0, look.light.r, look.light.g, look.light.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.55, look.base.r, look.base.g, look.base.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, look.dark.r, look.dark.g, look.dark.b, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Scatter rnd(look.seed);
    for (int i = 0; i < 40; ++i)
        spot(cr, pen.px(rnd.range(240, 530)), pen.py(rnd.range(400, 790)), rnd.range(14, 30),
             withAlpha(rnd.next() < 0.5 ? look.light : look.dark, 0.35));
    for (int i = 0; i < 70; ++i) {
        cairo_arc(cr, pen.px(rnd.range(240, 530)), pen.py(rnd.range(400, 790)), rnd.range(1.5, 3), 0, 2 * kPi);
        cairo_set_source_rgba(cr, look.fleck.r, look.fleck.g, look.fleck.b, 0.7);
        cairo_fill(cr);
    }
    blurSurface(pic.surface(), 2);
    keepFaceSkin(cr, pen);
    // A wet sheen on the forehead and the cheeks.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    spot(cr, pen.px(340), pen.py(735), 50, hex(0xffffff, 0.35));
    spot(cr, pen.px(300), pen.py(530), 34, hex(0xffffff, 0.25));
    spot(cr, pen.px(470), pen.py(530), 30, hex(0xffffff, 0.2));
    cairo_restore(cr);
    pic.save(out, name);
}

// White soap lather: a cloud of bubbles over the face.
void soapFoam(AssetWriter& out) {
    const bride::Placement place{spaLayout::kFoam.at.x, spaLayout::kFoam.at.y, 330, 440};
    const bride::Pen pen{{}, place};
    Picture pic(place.w, place.h);
    cairo_t* cr = pic.cr();
    cairo_new_path(cr);
    bride::addAreaPath(cr, pen, bride::Area::Face);
    cairo_set_source_rgba(cr, 0.97, 0.98, 1.0, 0.9);
    cairo_fill(cr);
    Scatter rnd(7);
    for (int i = 0; i < 260; ++i) {
        const double x = pen.px(rnd.range(235, 535)), y = pen.py(rnd.range(395, 800)), r = rnd.range(5, 17);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.62, 0.78, 0.92, 0.75);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.25, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
        if (i % 5 == 0) {  // a rainbow glint on some bubbles
            cairo_arc(cr, x, y, r * 0.75, kPi * 0.1, kPi * 0.6);
            cairo_set_source_rgba(cr, 0.95, 0.6, 0.85, 0.6);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
    }
    keepFaceSkin(cr, pen);
    pic.save(out, spaLayout::kFoam.picture);
}

}  // namespace

void spaMasks(AssetWriter& out) {
    using spaLayout::kMasks;
    facePack(out, kMasks[0].picture, kMasks[0].at.x, kMasks[0].at.y, {hex(0xb8e0a0), hex(0x7fb86a), hex(0x5a9450), hex(0x2f6a30), 101});
    facePack(out, kMasks[1].picture, kMasks[1].at.x, kMasks[1].at.y, {hex(0xffe680), hex(0xf5c23a), hex(0xd99a1a), hex(0xb86a10), 202});
    facePack(out, kMasks[2].picture, kMasks[2].at.x, kMasks[2].at.y, {hex(0xffd6e4), hex(0xf7a3c0), hex(0xe07aa0), hex(0xc23a6a), 303});
    soapFoam(out);
}

}  // namespace art
