#include "tools/pictures/mehndi_limbs.h"

#include <algorithm>
#include <cmath>

#include "tools/kit/color.h"

namespace mehndi {

using kit::hex;
using kit::Rgba;

namespace {

constexpr Rgba kSkinLight = hex(0xe6b089);
constexpr Rgba kSkin = hex(0xcf9166);
constexpr Rgba kSkinEdge = hex(0xb0754d);
constexpr Rgba kCrease = hex(0x7a4128);
// The width that shows. limbPicture strokes at twice this, and the fill that follows hides the
// inner half.
constexpr double kOutline = 5;

void setColor(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// The palm from the wrist to the finger bases; the thumb and fingers are digits over it.
void palm(cairo_t* cr) {
    cairo_move_to(cr, 310, 40);
    cairo_curve_to(cr, 304, 170, 276, 250, 266, 330);
    cairo_curve_to(cr, 258, 420, 266, 520, 282, 578);
    cairo_curve_to(cr, 340, 600, 450, 598, 500, 552);
    cairo_curve_to(cr, 518, 470, 512, 360, 484, 272);
    cairo_curve_to(cr, 462, 200, 456, 120, 460, 40);
    cairo_close_path(cr);
}

// The ball of the thumb, which fills the palm's lower left.
void thenar(cairo_t* cr) {
    // A unit circle under this transform becomes a tilted ellipse with half-axes 48 and 86. The
    // path outlives the restore, so a caller that strokes it gets a line of even width instead of
    // a stretched one.
    cairo_save(cr);
    cairo_translate(cr, 298, 392);
    cairo_rotate(cr, 0.35);
    cairo_scale(cr, 48, 86);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// The lower leg rising from the hem of the skirt at the bottom of the screen to the ankle, and the
// top of the foot above it, widening to the ball of the toes; the toes are digits over it.
void legAndFoot(cairo_t* cr) {
    cairo_move_to(cr, 294, 290);
    cairo_curve_to(cr, 292, 330, 298, 370, 304, 404);
    cairo_curve_to(cr, 286, 424, 282, 472, 300, 494);  // the inner ankle bone
    cairo_curve_to(cr, 290, 580, 254, 650, 250, 720);
    cairo_curve_to(cr, 246, 760, 250, 790, 262, 812);
    cairo_curve_to(cr, 340, 842, 460, 816, 522, 764);
    cairo_curve_to(cr, 540, 732, 542, 692, 532, 660);
    cairo_curve_to(cr, 516, 600, 480, 550, 470, 506);
    cairo_curve_to(cr, 488, 482, 488, 430, 468, 412);  // the outer ankle bone
    cairo_curve_to(cr, 470, 370, 476, 330, 476, 290);
    cairo_close_path(cr);
}

// The skin's silhouette as an 8-bit mask of a picture placed at `at`.
cairo_surface_t* skinMask(const Limb& limb, eng::Vec2 at, eng::Size size) {
    // Only coverage is stored, so the source's alpha of 1 matters and its colour does not. The
    // caller owns the surface and must destroy it.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, int(size.width), int(size.height));
    cairo_t* cr = cairo_create(mask);
    toStage(cr, at, size);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    // Each shape is filled by itself so that the mask is their union. The palm runs clockwise and
    // the thenar counterclockwise; in a single path under the nonzero rule their windings would
    // cancel and leave a hole.
    for (const auto& shape : limb.skin) {
        cairo_new_path(cr);
        shape(cr);
        cairo_fill(cr);
    }
    for (const Digit& d : limb.digits) {
        cairo_new_path(cr);
        d.addPath(cr);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    // Callers read the bytes directly, so pending drawing has to be finished first.
    cairo_surface_flush(mask);
    return mask;
}

// Makes each shape the current path in turn and calls fn, which paints it with whatever source and
// line width are already set. Skin shapes come before digits, so with an opaque fill the digits
// lie on top.
template <class Fn>
void eachShape(const Limb& limb, Fn fn, cairo_t* cr) {
    for (const auto& shape : limb.skin) {
        cairo_new_path(cr);
        shape(cr);
        fn();
    }
    for (const Digit& d : limb.digits) {
        cairo_new_path(cr);
        d.addPath(cr);
        fn();
    }
}

// Tells the limbs apart by the address of the look, not its contents: a Limb pointing at a copy of
// kHandLook would be treated as a foot.
bool isHand(const Limb& limb) { return limb.look == &mehndiLayout::kHandLook; }

// A stack of glass and gold bangles on the wrist.
void bangles(cairo_t* cr) {
    const Rgba colours[] = {kit::palette::gold, hex(0xd0203a), hex(0xc21a6a), kit::palette::gold, hex(0xd0203a), hex(0xc21a6a)};
    // The count must match `colours`. Bangles climb from y 150 to 255 and narrow with the wrist,
    // from a half width of 106 to 96.
    for (int i = 0; i < 6; ++i) {
        const double y = 150 + i * 21;
        const double half = 106 - i * 2;
        cairo_new_path(cr);
        cairo_move_to(cr, 380 - half, y);
        cairo_curve_to(cr, 380 - half, y - 12, 380 + half, y - 12, 380 + half, y);
        cairo_curve_to(cr, 380 + half, y + 16, 380 - half, y + 16, 380 - half, y);
        cairo_close_path(cr);
        // y grows upward here, so the gradient starts at the upper edge: the lightened colour is
        // on top and the darkened one below.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, y + 10, 0, y - 8);
        const Rgba c = colours[i];
        cairo_pattern_add_color_stop_rgba(g, 0, std::min(1.0, c.r + 0.35), std::min(1.0, c.g + 0.3), std::min(1.0, c.b + 0.3), 1);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r * 0.6, c.g * 0.6, c.b * 0.6, 1);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        // The context keeps its own reference to its source, so this one can be dropped while the
        // pattern is still set.
        cairo_pattern_destroy(g);
        setColor(cr, kit::palette::outline);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // A glint along the top and a row of beads on the gold ones.
        cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
        cairo_set_line_width(cr, 2.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 380 - half * 0.6, y + 7);
        cairo_curve_to(cr, 380 - half * 0.2, y + 10, 380 + half * 0.2, y + 10, 380 + half * 0.5, y + 7);
        cairo_stroke(cr);
        // Picks bangles 0 and 3, the gold entries in `colours`; reordering that list means
        // changing this test too.
        if (i % 3 == 0)
            for (int k = -4; k <= 4; ++k) {
                cairo_arc(cr, 380 + k * half * 0.22, y - 1 - std::abs(k) * 0.3, 2.2, 0, 2 * M_PI);
                cairo_set_source_rgba(cr, 0.85, 0.1, 0.3, 1);
                cairo_fill(cr);
            }
    }
}

// Where the skirt's hem lies over the leg, and how far across it reaches.
constexpr double kHemTop = 346, kHemBottom = 262, kHemLeft = 166, kHemRight = 606;

// The hem of the lehenga over the top of the leg, at the bottom of the picture: red silk under a
// scalloped gold border, the leg coming out from under it.
void hem(cairo_t* cr) {
    // The hem falls forward over the shin: highest in the middle, lower at the sides.
    const auto rise = [](double x) { return kHemTop - 26 * std::pow((x - 386) / 220, 2); };
    const int scallops = 10;
    const double step = (kHemRight - kHemLeft) / scallops;
    auto silk = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, kHemLeft, kHemBottom + 24);
        cairo_line_to(cr, kHemLeft, rise(kHemLeft) - 14);
        for (int i = 0; i < scallops; ++i) {
            const double x0 = kHemLeft + i * step, x1 = x0 + step;
            cairo_curve_to(cr, x0 + step * 0.1, rise(x0) + 10, x1 - step * 0.1, rise(x1) + 10, x1, rise(x1) - 14);
        }
        cairo_line_to(cr, kHemRight, kHemBottom + 24);
        cairo_curve_to(cr, kHemRight, kHemBottom + 6, kHemRight - 10, kHemBottom, kHemRight - 30, kHemBottom);
        cairo_curve_to(cr, 480, kHemBottom - 6, 290, kHemBottom - 6, kHemLeft + 30, kHemBottom);
        cairo_curve_to(cr, kHemLeft + 10, kHemBottom, kHemLeft, kHemBottom + 6, kHemLeft, kHemBottom + 24);
        cairo_close_path(cr);
    };
    silk();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, kHemBottom, 0, kHemTop);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.05, 0.14);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.86, 0.14, 0.25);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, kit::palette::outline);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Soft pleats of the silk, gathered towards the leg.
    cairo_save(cr);
    silk();
    cairo_clip(cr);
    for (int i = 0; i < 9; ++i) {
        const double x = kHemLeft + (i + 0.5) * (kHemRight - kHemLeft) / 9;
        const double lean = (x - 386) * 0.18;
        cairo_pattern_t* fold = cairo_pattern_create_linear(x - 18, 0, x + 18, 0);
        cairo_pattern_add_color_stop_rgba(fold, 0, 0.35, 0.02, 0.08, 0);
        cairo_pattern_add_color_stop_rgba(fold, 0.5, 0.35, 0.02, 0.08, 0.35);
        cairo_pattern_add_color_stop_rgba(fold, 1, 0.35, 0.02, 0.08, 0);
        cairo_set_source(cr, fold);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 18 - lean, kHemBottom - 10);
        cairo_line_to(cr, x - 10, kHemTop);
        cairo_line_to(cr, x + 10, kHemTop);
        cairo_line_to(cr, x + 18 - lean, kHemBottom - 10);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(fold);
    }
    cairo_restore(cr);
    // A gold border along the scallops with a bead in each, and a row of small gold flowers lower.
    const Rgba gold = kit::palette::gold;
    cairo_save(cr);
    silk();
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, gold.r, gold.g, gold.b, 1);
    cairo_set_line_width(cr, 8);
    cairo_new_path(cr);
    cairo_move_to(cr, kHemLeft, rise(kHemLeft) - 26);
    for (int i = 0; i < scallops; ++i) {
        const double x0 = kHemLeft + i * step, x1 = x0 + step;
        cairo_curve_to(cr, x0 + step * 0.1, rise(x0) - 2, x1 - step * 0.1, rise(x1) - 2, x1, rise(x1) - 26);
    }
    cairo_stroke(cr);
    for (int i = 0; i < scallops; ++i) {
        const double x = kHemLeft + (i + 0.5) * step;
        cairo_arc(cr, x, rise(x) - 24, 4, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, kHemLeft, rise(kHemLeft) - 44);
    for (double x = kHemLeft + 20; x <= kHemRight + 0.5; x += 20) cairo_line_to(cr, x, rise(x) - 44);
    cairo_stroke(cr);
    for (int i = 0; i < 7; ++i) {
        const double x = kHemLeft + 40 + i * (kHemRight - kHemLeft - 80) / 6;
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5 - M_PI / 2;
            cairo_arc(cr, x + std::cos(a) * 6, kHemBottom + 20 + std::sin(a) * 6, 3.6, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

}  // namespace

// The unit vector from base to tip; for the big toe (76, 6) / 76.2 gives about (1.00, 0.08). Base
// and tip must differ, or the division by a zero length gives no direction.
Pt Digit::along() const {
    const double dx = tip.x - base.x, dy = tip.y - base.y, l = std::hypot(dx, dy);
    return {dx / l, dy / l};
}

// Sides from base to tip, round over the tip, back, and round under the base (clockwise).
void Digit::addPath(cairo_t* cr) const {
    const Pt a = along();
    // The arcs start at angle + 90 degrees and angle - 90 degrees, so they meet the straight sides
    // only while across() is along() turned by +90 degrees. `tip` is the centre of the end arc, so
    // the digit reaches a further rt beyond it.
    const double angle = std::atan2(a.y, a.x);
    const double rb = width / 2, rt = widthAt(1) / 2;
    const Pt n = across();
    cairo_move_to(cr, base.x + n.x * rb, base.y + n.y * rb);
    cairo_line_to(cr, tip.x + n.x * rt, tip.y + n.y * rt);
    cairo_arc_negative(cr, tip.x, tip.y, rt, angle + M_PI / 2, angle - M_PI / 2);
    cairo_line_to(cr, base.x - n.x * rb, base.y - n.y * rb);
    cairo_arc_negative(cr, base.x, base.y, rb, angle - M_PI / 2, angle - 3 * M_PI / 2);
    cairo_close_path(cr);
}

const Limb& hand() {
    static const Limb h{
        .look = &mehndiLayout::kHandLook,
        .skin = {palm, thenar},
        .digits = {
            {{288, 390}, {182, 548}, 68},  // thumb
            {{300, 548}, {290, 748}, 56},
            {{358, 560}, {360, 792}, 60},
            {{416, 556}, {428, 766}, 56},
            {{470, 530}, {496, 692}, 48},
        },
        .centre = {384, 430},
        .wrist = {382, 300},
        .wristWidth = 190,
    };
    return h;
}

const Limb& foot() {
    static const Limb f{
        .look = &mehndiLayout::kLegLook,
        .skin = {legAndFoot},
        .digits = {
            {{294, 800}, {288, 882}, 84},  // big toe
            {{360, 810}, {366, 880}, 56},
            {{414, 800}, {426, 862}, 52},
            {{462, 780}, {478, 838}, 47},
            {{504, 752}, {522, 804}, 41},
        },
        .centre = {390, 660},
        .wrist = {386, 450},
        .wristWidth = 170,
    };
    return f;
}

// Replaces any transform on the context so that stage point `at` falls on the middle of the
// picture and y points up. With at (380, 500) and a size of 600 by 800, stage (380, 500) lands on
// pixel (300, 400) and stage (380, 600) on pixel (300, 300).
void toStage(cairo_t* cr, eng::Vec2 at, eng::Size size) {
    cairo_identity_matrix(cr);
    cairo_translate(cr, size.width / 2.0 - at.x, size.height / 2.0 + at.y);
    cairo_scale(cr, 1, -1);
}

// The context comes back already in stage coordinates, so limbPicture draws on it without calling
// toStage again.
kit::Picture stagePicture(eng::Vec2 at, eng::Size size) {
    kit::Picture pic(int(size.width), int(size.height));
    toStage(pic.cr(), at, size);
    return pic;
}

// Only appends to the current path: starting a fresh one and painting or clipping with it are left
// to the caller.
void addSkinPath(cairo_t* cr, const Limb& limb) {
    for (const auto& shape : limb.skin) shape(cr);
    for (const Digit& d : limb.digits) d.addPath(cr);
}

namespace {

// The warmer, pinker skin of the palm's hollow and of the finger and toe pads, kept on the skin.
void blush(kit::Picture& pic, const Limb& limb) {
    const auto& look = *limb.look;
    cairo_surface_t* mask = skinMask(limb, look.limbAt, look.limbSize);
    cairo_t* cr = pic.cr();
    cairo_push_group(cr);
    auto glow = [cr](Pt c, double r, double alpha, Rgba colour = hex(0xf59e8c)) {
        cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, r);
        cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, alpha);
        cairo_pattern_add_color_stop_rgba(g, 1, colour.r, colour.g, colour.b, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    };
    if (isHand(limb)) glow({390, 440}, 120, 0.28);
    else glow({380, 720}, 110, 0.2);
    for (const Digit& d : limb.digits) glow(d.at(0.85), d.width * 0.55, 0.3);
    // The one soft highlight, up and to the left of the middle.
    glow({limb.centre.x - 40, limb.centre.y + 50}, isHand(limb) ? 80 : 90, 0.2, hex(0xffffff));
    cairo_pop_group_to_source(cr);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

}  // namespace

kit::Picture limbPicture(const Limb& limb) {
    const auto& half = *limb.look;
    kit::Picture pic = stagePicture(half.limbAt, half.limbSize);
    cairo_t* cr = pic.cr();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Outline every shape first and fill them all over it: only the outer edge keeps its line.
    setColor(cr, kit::palette::outline);
    cairo_set_line_width(cr, kOutline * 2);
    eachShape(limb, [cr] { cairo_stroke(cr); }, cr);
    // One gradient in stage coordinates serves all the shapes, so the colour runs on from palm to
    // digit without a seam. Its bright middle sits up and to the left of the limb's centre.
    cairo_pattern_t* skin = cairo_pattern_create_radial(limb.centre.x - 30, limb.centre.y + 40, 10, limb.centre.x,
                                                        limb.centre.y, isHand(limb) ? 420 : 460);
    cairo_pattern_add_color_stop_rgb(skin, 0, kSkinLight.r, kSkinLight.g, kSkinLight.b);
    cairo_pattern_add_color_stop_rgb(skin, 0.55, kSkin.r, kSkin.g, kSkin.b);
    cairo_pattern_add_color_stop_rgb(skin, 1, kSkinEdge.r, kSkinEdge.g, kSkinEdge.b);
    cairo_set_source(cr, skin);
    eachShape(limb, [cr] { cairo_fill(cr); }, cr);
    cairo_pattern_destroy(skin);
    blush(pic, limb);
    // Worn things go on last, over the skin, and are not trimmed by the mask: the lowest bangle
    // spans x 274 to 486, wider than the wrist beneath it.
    if (isHand(limb)) bangles(cr);
    else hem(cr);
    return pic;
}

namespace {

// Darkens the skin towards its outer edge: the blurred silhouette tells how far inside a pixel is.
void edgeShade(kit::Picture& pic, cairo_surface_t* mask, double strength) {
    // The mask must be as large as `pic`, since one pair of x and y indexes both. It is copied
    // into a full picture because the blur works on that, while the sharp mask is kept for
    // trimming.
    kit::Picture blurred(pic.width(), pic.height());
    cairo_set_source_rgba(blurred.cr(), 0, 0, 0, 1);
    cairo_mask_surface(blurred.cr(), mask, 0, 0);
    kit::blurSurface(blurred.surface(), 26);
    cairo_surface_flush(blurred.surface());
    cairo_surface_flush(pic.surface());
    const int w = pic.width(), h = pic.height();
    const int bs = cairo_image_surface_get_stride(blurred.surface());
    const int ps = cairo_image_surface_get_stride(pic.surface());
    // Rows may be padded, so each surface is stepped by its own stride and not by its width.
    const int ms = cairo_image_surface_get_stride(mask);
    const unsigned char* b = cairo_image_surface_get_data(blurred.surface());
    const unsigned char* m = cairo_image_surface_get_data(mask);
    unsigned char* p = cairo_image_surface_get_data(pic.surface());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Alpha is the top byte of a 32-bit pixel, which is offset 3 on a little-endian
            // machine.
            const double inside = b[y * bs + x * 4 + 3] / 255.0;
            // Deep inside, the blur is still full and nothing is added. Where it has dropped to
            // half, strength 0.42 gives a = 0.21, so alpha is 53 and red 18. The sharp mask keeps
            // the shade from spreading outside the skin.
            const double a = strength * (1 - inside) * (m[y * ms + x] / 255.0);
            const int alpha = int(a * 255);
            // Premultiplied dark warm brown.
            uint32_t* px = reinterpret_cast<uint32_t*>(p + y * ps + x * 4);
            *px = (uint32_t(alpha) << 24) | (uint32_t(0x5a * a) << 16) | (uint32_t(0x2a * a) << 8) | uint32_t(0x18 * a);
        }
    // The pixels were written behind cairo's back, so it has to be told before it draws on this
    // surface again.
    cairo_surface_mark_dirty(pic.surface());
}

// Uses up the current path, so the next line can begin with a plain move. Colour, width and round
// caps stay set on the context.
void stroke(cairo_t* cr, Rgba c, double width) {
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A curve across a digit a share `t` of the way to its tip, over `share` of its width: its controls
// lie `inner` of the way in from its ends and `bow` units towards the tip (back for less than 0).
void acrossDigit(cairo_t* cr, const Digit& d, double t, double share, double inner, double bow) {
    const Pt p = d.at(t), n = d.across(), a = d.along();
    const double half = d.widthAt(t) * share / 2;
    cairo_move_to(cr, p.x + n.x * half, p.y + n.y * half);
    cairo_curve_to(cr, p.x + n.x * half * inner + a.x * bow, p.y + n.y * half * inner + a.y * bow,
                   p.x - n.x * half * inner + a.x * bow, p.y - n.y * half * inner + a.y * bow, p.x - n.x * half,
                   p.y - n.y * half);
}

// A short curved crease across a digit, a share `t` of the way to its tip.
void digitCrease(cairo_t* cr, const Digit& d, double t, double share, Rgba c, double width) {
    acrossDigit(cr, d, t, share, 0.3, -4);
    stroke(cr, c, width);
}

// A soft line along the cubic from (x0, y0) through two controls to (x3, y3), 3 units wide.
void skinLine(cairo_t* cr, const double (&pts)[8], Rgba c) {
    cairo_move_to(cr, pts[0], pts[1]);
    cairo_curve_to(cr, pts[2], pts[3], pts[4], pts[5], pts[6], pts[7]);
    stroke(cr, c, 3);
}

void handDetails(cairo_t* cr, const Limb& limb) {
    const Rgba crease = kit::withAlpha(kCrease, 0.42);
    for (size_t i = 0; i < limb.digits.size(); ++i) {
        const Digit& d = limb.digits[i];
        if (i == 0) {
            digitCrease(cr, d, 0.55, 0.7, crease, 2.5);
            continue;
        }
        digitCrease(cr, d, 0.2, 0.75, crease, 3);
        digitCrease(cr, d, 0.5, 0.7, crease, 2.5);
        digitCrease(cr, d, 0.76, 0.6, crease, 2.2);
    }
    // Heart, head and life lines.
    const Rgba line = kit::withAlpha(kCrease, 0.34);
    skinLine(cr, {502, 512, 440, 500, 380, 512, 326, 550}, line);
    skinLine(cr, {274, 470, 350, 470, 420, 452, 480, 420}, line);
    skinLine(cr, {282, 504, 326, 440, 350, 360, 330, 290}, line);
    // The wrist's fold above the bangles.
    skinLine(cr, {320, 292, 360, 282, 410, 282, 448, 292}, kit::withAlpha(kCrease, 0.25));
}

void footDetails(cairo_t* cr, const Limb& limb) {
    const Rgba crease = kit::withAlpha(kCrease, 0.4);
    for (const Digit& d : limb.digits) {
        digitCrease(cr, d, 0.35, 0.7, crease, 2.5);
        // The toenail, painted red.
        const Pt a = d.along(), n = d.across();
        const Pt c = d.at(0.92);
        const double len = d.width * 0.34, half = d.widthAt(0.92) * 0.27;
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        const cairo_matrix_t turn{a.x, a.y, n.x, n.y, 0, 0};
        cairo_transform(cr, &turn);
        cairo_new_path(cr);
        cairo_move_to(cr, -len / 2, half);
        cairo_curve_to(cr, len * 0.6, half * 1.15, len * 0.6, -half * 1.15, -len / 2, -half);
        cairo_close_path(cr);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, 0.82, 0.1, 0.22, 1);
        cairo_fill_preserve(cr);
        stroke(cr, kit::withAlpha(kit::palette::outline, 0.9), 1.8);
        cairo_arc(cr, c.x + a.x * len * 0.05 + n.x * half * 0.35, c.y + a.y * len * 0.05 + n.y * half * 0.35, half * 0.28, 0,
                  2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
        cairo_fill(cr);
    }
    // A silver toe ring round the second toe, with a small red stone.
    {
        const Digit& d = limb.digits[1];
        const Pt p = d.at(0.32), a = d.along();
        for (const auto& [colour, width] : {std::pair{kit::palette::outline, 7.0}, std::pair{hex(0xe4ebf2), 3.5}}) {
            acrossDigit(cr, d, 0.32, 1, 0.4, 5);
            stroke(cr, colour, width);
        }
        cairo_arc(cr, p.x + a.x * 4, p.y + a.y * 4, 3.5, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.85, 0.1, 0.3);
        cairo_fill(cr);
    }
    // The ankle bones, and the fold where the foot meets the leg.
    const Rgba soft = kit::withAlpha(kCrease, 0.22);
    skinLine(cr, {306, 424, 296, 440, 296, 466, 308, 482}, soft);
    skinLine(cr, {462, 430, 474, 446, 474, 472, 464, 490}, soft);
    skinLine(cr, {330, 512, 370, 500, 410, 500, 448, 514}, kit::withAlpha(kCrease, 0.16));
}

}  // namespace

kit::Picture shadowPicture(const Limb& limb) {
    const auto& half = *limb.look;
    kit::Picture pic(int(half.limbSize.width), int(half.limbSize.height));
    cairo_surface_t* mask = skinMask(limb, half.limbAt, half.limbSize);
    // Must come first: it works in pixels and overwrites every one in the picture, so creases
    // drawn earlier would be lost.
    edgeShade(pic, mask, 0.42);
    cairo_t* cr = pic.cr();
    toStage(cr, half.limbAt, half.limbSize);
    // Creases go into a group so that the mask can cut them off at the skin's edge. The mask is
    // then applied in pixel coordinates, as in blush().
    cairo_push_group(cr);
    if (isHand(limb)) handDetails(cr, limb);
    else footDetails(cr, limb);
    cairo_pop_group_to_source(cr);
    cairo_identity_matrix(cr);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_surface_destroy(mask);
    return pic;
}

std::vector<unsigned char> hennaArea(const Limb& limb, eng::Vec2 at, eng::Size size, int inset) {
    cairo_surface_t* mask = skinMask(limb, at, size);
    cairo_t* cr = cairo_create(mask);
    toStage(cr, at, size);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // What the limb wears is not skin: the bangles on the wrist, the hem over the leg, which lies
    // above the panel's top: all the leg's henna can be drawn with the panel up.
    static_assert(kHemTop > mehndiLayout::kPanelTop);
    if (isHand(limb)) cairo_rectangle(cr, 0, 0, 1000, 286);
    else cairo_rectangle(cr, 0, 0, 1000, kHemTop + 14);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(mask);

    const int w = int(size.width), h = int(size.height), stride = cairo_image_surface_get_stride(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    std::vector<unsigned char> area(size_t(w) * h), rows(size_t(w) * h);
    // Erode: the least value within `inset` pixels, along rows then along columns.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char least = 255;
            for (int k = std::max(0, x - inset); k <= std::min(w - 1, x + inset) && least; ++k)
                least = std::min(least, data[y * stride + k]);
            rows[size_t(y) * w + x] = least;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char least = 255;
            for (int k = std::max(0, y - inset); k <= std::min(h - 1, y + inset) && least; ++k)
                least = std::min(least, rows[size_t(k) * w + x]);
            area[size_t(y) * w + x] = least;
        }
    cairo_surface_destroy(mask);
    return area;
}

}  // namespace mehndi
