// The mehndi stage's pictures: the calm backdrop, the hand and the foot with their shading, the henna
// cone (drawn once, at full size in the finger and small as the thumbnails' marker), the buttons to
// the other half, and every design with its thumbnail.
#include <cmath>
#include <string>

#include "tools/kit/gloss.h"
#include "tools/kit/ornaments.h"
#include "tools/kit/shapes.h"
#include "tools/pictures/mehndi_designs.h"
#include "tools/pictures/mehndi_groups.h"
#include "tools/pictures/mehndi_limbs.h"
#include "tools/pictures/style.h"

namespace art {

using namespace kit;
using mehndi::Limb;
using mehndi::Pt;

namespace {

namespace layout = mehndiLayout;

// The cone picture: where the finger holds it (its anchor) and where its tip is, in pixels from
// the top left. The tip lies between the dab spots of the two halves: (-50, -150) from the finger
// on the hand and, turned half round, (-70, -150) before the turn on the leg.
constexpr int kConeW = 180, kConeH = 320;
constexpr double kGripX = layout::kConeAnchor.x * kConeW, kGripY = (1 - layout::kConeAnchor.y) * kConeH;
constexpr double kTipX = kGripX + (layout::kHandLook.brushOffset.x - layout::kLegLook.brushOffset.x) / 2;
constexpr double kTipY = kGripY - (layout::kHandLook.brushOffset.y - layout::kLegLook.brushOffset.y) / 2;

void setColor(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The henna cone with its tip at (tipX, tipY), `scale` times its size in the finger.
void drawCone(cairo_t* cr, double tipX, double tipY, double scale) {
    const double ux = kGripX - kTipX, uy = kGripY - kTipY, ul = std::hypot(ux, uy);
    const Pt u{ux / ul, uy / ul}, v{-u.y, u.x};
    cairo_save(cr);
    cairo_translate(cr, tipX, tipY);
    cairo_scale(cr, scale, scale);
    // In the cone's own frame the tip is at the origin and the cone runs along +x.
    const cairo_matrix_t frame{u.x, u.y, v.x, v.y, 0, 0};
    cairo_transform(cr, &frame);
    const double len = 262, half = 27;
    auto body = [&](cairo_t* c) {
        cairo_move_to(c, 0, -2.5);
        cairo_line_to(c, len, -half);
        cairo_curve_to(c, len + 10, -half * 0.5, len + 10, half * 0.5, len, half);
        cairo_line_to(c, 0, 2.5);
        cairo_close_path(c);
    };
    // The twisted end above the fold, then the cone over it.
    cairo_new_path(cr);
    cairo_move_to(cr, len + 2, -8);
    cairo_curve_to(cr, len + 20, -22, len + 34, -18, len + 36, -4);
    cairo_curve_to(cr, len + 38, 10, len + 22, 20, len + 2, 8);
    cairo_close_path(cr);
    setColor(cr, palette::gold);
    cairo_fill_preserve(cr);
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_pattern_t* paste = cairo_pattern_create_linear(0, -half, 0, half);
    cairo_pattern_add_color_stop_rgb(paste, 0, 0.86, 0.52, 0.26);
    cairo_pattern_add_color_stop_rgb(paste, 0.35, 0.52, 0.22, 0.08);
    cairo_pattern_add_color_stop_rgb(paste, 1, 0.3, 0.11, 0.04);
    cairo_set_source(cr, paste);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(paste);
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // A band of tape near the top, and the plastic's shine down its length.
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, len * 0.72, -half - 2, 30, 2 * half + 4);
    setColor(cr, palette::magenta);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, len * 0.72 + 15, -half * 0.7 + i * half * 0.47, 3, 0, 2 * M_PI);
        setColor(cr, palette::cream);
        cairo_fill(cr);
    }
    cairo_move_to(cr, 20, -4);
    cairo_line_to(cr, len * 0.68, -half * 0.55);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    // A bead of henna at the tip.
    cairo_arc(cr, -1, 0, 4.5, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.36, 0.1, 0.05);
    cairo_fill(cr);
    cairo_restore(cr);
}

void conePictures(AssetWriter& out) {
    Picture cone(kConeW, kConeH);
    drawCone(cone.cr(), kTipX, kTipY, 1);
    cone.save(out, "mahendi_usecone.png");
    // The marker on every thumbnail: the same cone, small.
    Picture marker(80, 100);
    drawCone(marker.cr(), 14, 94, 0.24);
    marker.trimmed(3).save(out, "mahendi_Cone_Thumb.png");
}

// A soft rose backdrop with a pale mandala behind the limb and a marigold garland along the top.
void background(AssetWriter& out) {
    Picture pic(768, 1024);
    cairo_t* cr = pic.cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 1024);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.9, 0.84);
    cairo_pattern_add_color_stop_rgb(g, 0.6, 0.98, 0.8, 0.8);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.93, 0.7, 0.76);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    mandala(cr, 384, 470, 360, hex(0xffffff), hex(0xf8d2d6), 0.35);
    for (const auto& [x, y, a] : {std::tuple{70.0, 120.0, -30.0}, {700.0, 120.0, 30.0}, {60.0, 700.0, -20.0}, {708.0, 640.0, 20.0}})
        kit::paisley(cr, x, y, 90, a, hex(0xffe8ea, 0.5), hex(0xf2b8c2, 0.6), 2);
    // The garland: swags of marigolds with leaves.
    for (int swag = 0; swag < 4; ++swag) {
        const double x0 = swag * 192.0;
        for (int i = 0; i <= 12; ++i) {
            const double t = i / 12.0;
            const double x = x0 + t * 192, y = 8 + std::sin(t * M_PI) * 34;
            circle(cr, x, y, 11);
            setColor(cr, i % 2 ? palette::marigold : hex(0xffc93c));
            cairo_fill_preserve(cr);
            setColor(cr, withAlpha(hex(0xc2571a), 0.9));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            circle(cr, x - 3, y - 3, 3.5);
            cairo_set_source_rgba(cr, 1, 1, 0.85, 0.6);
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        petal(cr, x0 + 96, 44, x0 + 90, 76, 14);
        setColor(cr, palette::emerald);
        cairo_fill(cr);
    }
    pic.save(out, "mahendi_bg.png");
}

// The limb's picture painted into a round button, showing where the button leads.
void swapButton(AssetWriter& out, const Limb& limb, Pt from, Pt to, const char* name, Rgba color) {
    const Picture shown = mehndi::limbPicture(limb);
    const auto& half = *limb.look;
    roundButton(104, color, [&](cairo_t* cr, double cx, double cy, double size) {
        // Inside the button's bright face, which is about 0.78 of `size` across each way from the middle.
        const double r = size * 0.76;
        const double s = 1.9 * r / std::max(to.x - from.x, to.y - from.y);
        const Pt mid{(from.x + to.x) / 2, (from.y + to.y) / 2};
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_clip(cr);
        cairo_translate(cr, cx + (half.limbAt.x - half.limbSize.width / 2 - mid.x) * s,
                        cy - (half.limbAt.y + half.limbSize.height / 2 - mid.y) * s);
        cairo_scale(cr, s, s);
        cairo_set_source_surface(cr, shown.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    }).save(out, name);
}

void scene(AssetWriter& out) {
    background(out);
    for (const Limb* limb : {&mehndi::hand(), &mehndi::foot()}) {
        mehndi::limbPicture(*limb).save(out, limb->look->limb);
        mehndi::shadowPicture(*limb).save(out, limb->look->shadow);
    }
    conePictures(out);
    swapButton(out, mehndi::foot(), {236, 420}, {548, 910}, layout::kHandLook.swapButton, palette::teal);
    swapButton(out, mehndi::hand(), {160, 300}, {620, 830}, layout::kLegLook.swapButton, palette::magenta);
}

// A picture placed at `at` drawn into a card, the stage region around `mid` scaled by `s`.
void paintPlaced(cairo_t* cr, const Picture& pic, eng::Vec2 at, Pt mid, double s, double cx, double cy) {
    cairo_save(cr);
    cairo_translate(cr, cx + (at.x - pic.width() / 2.0 - mid.x) * s, cy - (at.y + pic.height() / 2.0 - mid.y) * s);
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, pic.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Each design, and its thumbnail: a card showing the limb wearing it.
void designs(AssetWriter& out, const Limb& limb, const std::array<mehndi::Design, 10>& list, Pt from, Pt to) {
    const auto& half = *limb.look;
    const Picture bare = mehndi::limbPicture(limb);
    const Picture shade = mehndi::shadowPicture(limb);
    const int w = int(layout::kThumbSize.width), h = int(layout::kThumbSize.height);
    for (int n = 1; n <= int(list.size()); ++n) {
        const Picture design = mehndi::hennaPicture(limb, list[size_t(n - 1)].draw, list[size_t(n - 1)].stain);
        design.save(out, layout::numbered(half.design, n));

        Picture card(w, h);
        cairo_t* cr = card.cr();
        const Shape frame = roundedRectShape(8, 6, w - 16, h - 16, 22);
        glossy(cr, frame, vertical(hex(0xfff6e6), hex(0xf6d9b8)), {5, palette::outline, 0, 4, 6, 0.3, 0.3});
        cairo_save(cr);
        cairo_new_path(cr);
        roundedRect(cr, 14, 12, w - 28, h - 28, 17);
        cairo_clip(cr);
        const double s = std::min((w - 28) / (to.x - from.x), (h - 28) / (to.y - from.y));
        const Pt mid{(from.x + to.x) / 2, (from.y + to.y) / 2};
        const double cx = w / 2.0, cy = 12 + (h - 28) / 2.0;
        paintPlaced(cr, bare, half.limbAt, mid, s, cx, cy);
        paintPlaced(cr, design, half.designAt, mid, s, cx, cy);
        paintPlaced(cr, shade, half.limbAt, mid, s, cx, cy);
        cairo_restore(cr);
        card.save(out, layout::numbered(half.thumbnail, n));
    }
}

}  // namespace

void mehndiScene(AssetWriter& out) { scene(out); }

void mehndiHand(AssetWriter& out) { designs(out, mehndi::hand(), mehndi::handDesigns(), {176, 290}, {596, 830}); }

void mehndiLeg(AssetWriter& out) { designs(out, mehndi::foot(), mehndi::legDesigns(), {246, 470}, {540, 904}); }

}  // namespace art
