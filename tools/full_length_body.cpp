// The full-length bride's body: neck and shoulders, arms that bend at the elbow and bring the
// hands to rest on the hips, hands with fingers, bangles on the wrists, and the feet. Every dress
// is drawn over this one body, so sleeves follow the same arm curve the skin does.
#include "tools/full_length_paint.h"

#include "tools/kit/shapes.h"

#include <cmath>
#include <numbers>

namespace full_length::paint {

namespace pal = kit::palette;
using items::softSpot;

namespace {

constexpr double kPi = std::numbers::pi;

struct Point {
    double x, y;
};
Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
Point unit(Point a) {
    const double l = std::hypot(a.x, a.y);
    return {a.x / l, a.y / l};
}

// The viewer's left arm, written once; the right one is its mirror about the centre line.
// Shoulder, elbow and wrist: the elbow bends out, the forearm comes back in to the hip.
constexpr Point kShoulder{C - 62, 766}, kElbow{C - 84, 690}, kWrist{C - 60, 630};
// Arm thickness at the shoulder and at the wrist.
constexpr double kUpperArm = 21, kWristWidth = 12.5;

Point mirrored(Point a, double side) { return side < 0 ? a : Point{2 * C - a.x, a.y}; }

// The arm's centre line: a quadratic through the elbow at its middle, so the bend is smooth.
Point armAt(double t) {
    const Point q = kElbow * 2 - (kShoulder + kWrist) * 0.5;
    const double s = 1 - t;
    return kShoulder * (s * s) + q * (2 * s * t) + kWrist * (t * t);
}
Point armTangent(double t) {
    const Point q = kElbow * 2 - (kShoulder + kWrist) * 0.5;
    return unit((q - kShoulder) * (2 * (1 - t)) + (kWrist - q) * (2 * t));
}
// Thickness along the arm: tapering to the wrist, a little narrower at the elbow.
double armWidth(double t) {
    return kUpperArm + (kWristWidth - kUpperArm) * t - 1.6 * std::exp(-std::pow((t - 0.5) / 0.1, 2));
}

// The outline of the arm between t0 and t1, `extra` wider on each side, for skin or sleeve; the
// shoulder's end is rounded, the wrist's lies under the hand.
void armBand(cairo_t* cr, const Pen& p, double side, double t0, double t1, double extra) {
    constexpr int kSteps = 24;
    auto edge = [&](double t, double sign) {
        const Point d = armTangent(t), n{-d.y, d.x};
        return mirrored(armAt(t) + n * (sign * (armWidth(t) / 2 + extra)), side);
    };
    cairo_new_sub_path(cr);
    for (int i = 0; i <= kSteps; ++i) {
        const Point e = edge(t0 + (t1 - t0) * i / kSteps, 1);
        i == 0 ? p.move(cr, e.x, e.y) : p.line(cr, e.x, e.y);
    }
    for (int i = kSteps; i >= 0; --i) {
        const Point e = edge(t0 + (t1 - t0) * i / kSteps, -1);
        p.line(cr, e.x, e.y);
    }
    // Half a circle back round the shoulder's end.
    const Point c = armAt(t0), d = armTangent(t0), n{-d.y, d.x};
    const double r = armWidth(t0) / 2 + extra;
    for (int i = 1; i < kSteps; ++i) {
        const double a = kPi * i / kSteps;
        const Point e = mirrored(c + (n * -std::cos(a) - d * std::sin(a)) * r, side);
        p.line(cr, e.x, e.y);
    }
    cairo_close_path(cr);
}

// The hand's own frame: `u` along the hand from the wrist toward the fingertips, `v` across it,
// toward the body's centre line.
struct HandFrame {
    Point wrist, along, across;
    double side;
    Point at(double u, double v) const { return mirrored(wrist + along * u + across * v, side); }
};

HandFrame handFrame(double side) {
    // The hand turns a little further down than the forearm, so it lies flat on the hip.
    const Point d = armTangent(1);
    const double a = std::atan2(d.y, d.x), turn = -0.22;
    const Point along{std::cos(a + turn), std::sin(a + turn)};
    return {kWrist, along, {-along.y, along.x}, side};
}

// A digit of skin `width` wide from `base` bending through `mid` to `tip`, over its outline; the
// caller sets the line's caps and joins.
void digit(cairo_t* cr, const Pen& p, Point base, Point mid, Point tip, double width) {
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        p.move(cr, base.x, base.y);
        p.curve(cr, mid.x, mid.y, mid.x, mid.y, tip.x, tip.y);
        if (pass == 0) {
            stroke(cr, p, pal::outline, width + 2.2);
        } else {
            skinSource(cr, p);
            cairo_set_line_width(cr, p.len(width));
            cairo_stroke(cr);
        }
    }
}

// A round-capped finger from its base to its tip, outlined, bent slightly toward the palm.
void finger(cairo_t* cr, const Pen& p, const HandFrame& h, double v, double length, double spread, double width) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    digit(cr, p, h.at(9, v), h.at(9 + length * 0.55, v + spread * 0.5), h.at(9 + length, v + spread), width);
    cairo_restore(cr);
}

void drawHand(cairo_t* cr, const Pen& p, double side) {
    const HandFrame h = handFrame(side);
    // Little finger to index, each overlapping the one before, so a line parts every two.
    struct Finger {
        double v, length, spread;
    };
    constexpr Finger kFingers[] = {{-4.4, 10.0, -1.0}, {-1.5, 12.0, -0.3}, {1.4, 12.6, 0.3}, {4.3, 11.6, 0.9}};
    for (const Finger& f : kFingers) finger(cr, p, h, f.v, f.length, f.spread, 3.9);
    // The back of the hand over the fingers' roots.
    skinShape(cr, p, [&](cairo_t* c) {
        const Point a = h.at(-1, -5.6), b = h.at(10.5, -7), tip = h.at(12.5, 0), e = h.at(10.5, 7.2), f = h.at(-1, 5.8);
        const Point b1 = h.at(4, -7.4), e1 = h.at(4, 7.6), bt = h.at(12.8, -4.5), et = h.at(12.8, 4.5);
        cairo_new_sub_path(c);
        p.move(c, a.x, a.y);
        p.curve(c, b1.x, b1.y, b.x, b.y, b.x, b.y);
        p.curve(c, bt.x, bt.y, tip.x, tip.y, tip.x, tip.y);
        p.curve(c, tip.x, tip.y, et.x, et.y, e.x, e.y);
        p.curve(c, e.x, e.y, e1.x, e1.y, f.x, f.y);
        cairo_close_path(c);
    }, 1.2);
    // The thumb along the inner edge, its tip free of the palm.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    digit(cr, p, h.at(3, 6.0), h.at(8, 8.6), h.at(11.5, 7.4), 3.6);
    cairo_restore(cr);
    // Knuckles, soft.
    for (double v : {-2.8, 0.0, 2.8}) {
        const Point k = h.at(10, v);
        softSpot(cr, p, k.x, k.y, 1.2, 1.2, kit::withAlpha(pal::skinShade, 0.5));
    }
}

// A ring around the arm at t: an ellipse across the arm's line.
void ring(cairo_t* cr, const Pen& p, double side, double t, double halfLength, double halfWidth) {
    const Point c = mirrored(armAt(t), side), d = armTangent(t);
    const Point n{side < 0 ? -d.y : d.y, d.x};  // across the arm, mirrored with it
    cairo_save(cr);
    cairo_translate(cr, p.px(c.x), p.py(c.y));
    cairo_rotate(cr, std::atan2(-n.y, n.x));
    cairo_scale(cr, p.len(halfLength), p.len(halfWidth));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

}  // namespace

void torsoPath(cairo_t* cr, const Pen& p) {
    cairo_new_sub_path(cr);
    p.move(cr, C - 16, 842);
    p.line(cr, C - 16, 806);
    // The neck widens into the slope of the shoulders, then rounds over the top of the arm.
    p.curve(cr, C - 18, 796, C - 34, 790, C - 50, 786);
    p.curve(cr, C - 64, 783, C - 74, 776, C - 74, 760);
    p.curve(cr, C - 74, 748, C - 68, 740, C - 60, 734);
    p.curve(cr, C - 44, 708, C - 30, 682, C - 28, 655);
    p.line(cr, C - 32, 600);
    p.line(cr, C + 32, 600);
    p.line(cr, C + 28, 655);
    p.curve(cr, C + 30, 682, C + 44, 708, C + 60, 734);
    p.curve(cr, C + 68, 740, C + 74, 748, C + 74, 760);
    p.curve(cr, C + 74, 776, C + 64, 783, C + 50, 786);
    p.curve(cr, C + 34, 790, C + 18, 796, C + 16, 806);
    p.line(cr, C + 16, 842);
    cairo_close_path(cr);
}

void drawTorso(cairo_t* cr, const Pen& p) {
    skinShape(cr, p, [&](cairo_t* c) { torsoPath(c, p); });
    // Collarbones, the hollow between them and the navel.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        p.move(cr, C + side * 7, 780);
        p.curve(cr, C + side * 18, 784, C + side * 30, 785, C + side * 42, 782);
        stroke(cr, p, kit::withAlpha(pal::skinShade, 0.7), 1.4);
    }
    cairo_restore(cr);
    softSpot(cr, p, C, 782, 4, 3, kit::withAlpha(pal::skinShade, 0.6));
    softSpot(cr, p, C, 676, 5, 3, kit::withAlpha(pal::skinShade, 0.8));
}

void drawArm(cairo_t* cr, const Pen& p, double side, Rgba bangle) {
    skinShape(cr, p, [&](cairo_t* c) { armBand(c, p, side, 0, 1, 0); });
    // The crease inside the elbow.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const Point d = armTangent(0.5), n{-d.y, d.x};
    const Point a = mirrored(armAt(0.47) + n * 3.5, side), b = mirrored(armAt(0.53) + n * 5.5, side);
    cairo_new_path(cr);
    p.move(cr, a.x, a.y);
    p.line(cr, b.x, b.y);
    stroke(cr, p, kit::withAlpha(pal::skinShade, 0.8), 1.3);
    cairo_restore(cr);
    drawHand(cr, p, side);
    // Bangles stacked on the wrist, the dress's colour between gold ones.
    for (int i = 0; i < 4; ++i) {
        const double t = 0.985 - i * 0.05;
        const Rgba c = i % 2 ? pal::gold : bangle;
        shape(cr, p, kit::vertical(kit::lighter(c, 0.35), c),
              [&](cairo_t* cc) { ring(cc, p, side, t, armWidth(t) / 2 + 2.2, 2.7); }, 1.2);
    }
}

void drawSleeve(cairo_t* cr, const Pen& p, double side, double reach, Rgba cloth, Rgba trim) {
    const auto band = [&](cairo_t* c) { armBand(c, p, side, 0, reach, 2.6); };
    shape(cr, p, kit::vertical(kit::lighter(cloth, 0.15), kit::darker(cloth, 0.2)), band);
    // The cuff: a band of the trim across the sleeve's end.
    cairo_save(cr);
    cairo_new_path(cr);
    band(cr);
    cairo_clip(cr);
    const Point d = armTangent(reach), n{-d.y, d.x};
    const double w = armWidth(reach) / 2 + 4;
    const Point a = mirrored(armAt(reach) + n * w - d * 1.6, side), b = mirrored(armAt(reach) - n * w - d * 1.6, side);
    cairo_new_path(cr);
    p.move(cr, a.x, a.y);
    p.line(cr, b.x, b.y);
    stroke(cr, p, trim, 4.2);
    cairo_restore(cr);
}

void drawFeet(cairo_t* cr, const Pen& p) {
    for (double side : {-1.0, 1.0}) {
        const double x = C + side * 22;
        shape(cr, p, skinFill(), [&](cairo_t* c) { p.ellipse(c, x + side * 6, 126, 17, 9); });
        shape(cr, p, kit::radial(kit::lighter(pal::gold, 0.5), pal::goldDark), [&](cairo_t* c) { p.ellipse(c, x + side * 2, 134, 12, 3); }, 1.2);
    }
}

}  // namespace full_length::paint
