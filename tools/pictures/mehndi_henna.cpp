/*
 * Draws henna motifs with cairo and turns a finished line drawing into a stained picture. Small
 * shapes such as dots, petals and arcs build the larger ones, from flowers and vines to mandalas,
 * and the digit functions fit bands and caps to a finger or toe. The motifs work on cairo's
 * current path and stroke or fill it before they return, so a caller must not leave a path of its
 * own pending. hennaPicture runs a design's draw function in opaque black on a picture in stage
 * coordinates, then uses just the alpha of that ink, cut to the skin area, to colour each pixel.
 */
#include "tools/pictures/mehndi_henna.h"

#include <algorithm>
#include <cmath>

#include "tools/kit/shapes.h"

namespace mehndi {

namespace {

constexpr double kDeg = M_PI / 180;

// Angles are in degrees from +x towards +y. Stage y points up, so 90 is up and growing angles turn
// counter-clockwise.
Pt polar(Pt c, double r, double deg) { return {c.x + r * std::cos(deg * kDeg), c.y + r * std::sin(deg * kDeg)}; }

// cairo_stroke also empties the path, so the next shape starts afresh; the line width stays set.
void strokeWith(cairo_t* cr, double width) {
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Catmull-Rom through the points, as cubic Bezier pieces.
void addCurve(cairo_t* cr, const std::vector<Pt>& p) {
    // Fewer than two points add nothing, and the caller then strokes an empty path.
    if (p.size() < 2) return;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        // The ends have no outer neighbour, so the end point stands in for it. For (0,0), (60,0),
        // (120,60) the first piece gets the control points (10,0) and (40,-10).
        const Pt p0 = p[i == 0 ? 0 : i - 1], p1 = p[i], p2 = p[i + 1], p3 = p[std::min(i + 2, p.size() - 1)];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
}

// Points along the smooth curve, `step` apart, with the direction there.
struct Sample {
    Pt p;
    // The direction of travel at the point, taken from the last short chord.
    double angleDeg;
};
// Evaluates the same Bezier pieces as addCurve, so the samples lie on the drawn line; a change to
// the control points in one must be made in the other. The start point itself is not returned: the
// first sample comes one step in.
std::vector<Sample> samples(const std::vector<Pt>& points, double step) {
    std::vector<Sample> out;
    if (points.size() < 2) return out;
    // Carried over from piece to piece, so the spacing does not start again at each given point.
    double carried = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Pt p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1],
                 p3 = points[std::min(i + 2, points.size() - 1)];
        const Pt c1{p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6};
        const Pt c2{p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6};
        Pt last = p1;
        // Sixty chords per piece approximate the length. A sample falls on the first chord end at
        // or past the step, so with a step of 17.6 and chords of 1 unit the samples are 18 apart.
        for (int k = 1; k <= 60; ++k) {
            const double t = k / 60.0, u = 1 - t;
            const Pt q{u * u * u * p1.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p2.x,
                       u * u * u * p1.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p2.y};
            carried += std::hypot(q.x - last.x, q.y - last.y);
            if (carried >= step) {
                carried = 0;
                out.push_back({q, std::atan2(q.y - last.y, q.x - last.x) / kDeg});
            }
            last = q;
        }
    }
    return out;
}

}  // namespace

// The fill takes in the whole current path, so lines not yet stroked would be filled along with
// the dot.
void dot(cairo_t* cr, Pt c, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
    cairo_fill(cr);
}

void dotsAlong(cairo_t* cr, Pt a, Pt b, int count, double r) {
    for (int i = 0; i < count; ++i) {
        // Both ends get a dot: five dots sit at 0, 0.25, 0.5, 0.75 and 1. A single dot goes to the
        // middle, which also avoids dividing by zero.
        const double t = count == 1 ? 0.5 : double(i) / (count - 1);
        dot(cr, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, r);
    }
}

void dotRing(cairo_t* cr, Pt c, double r, int count, double dotR, double turnDeg) {
    for (int i = 0; i < count; ++i) dot(cr, polar(c, r, turnDeg + 360.0 * i / count), dotR);
}

void ring(cairo_t* cr, Pt c, double r, double width) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
    strokeWith(cr, width);
}

void curve(cairo_t* cr, const std::vector<Pt>& points, double width) {
    addCurve(cr, points);
    strokeWith(cr, width);
}

// Petals run from radius r0 to r1 and are drawn one at a time, so outlines that overlap stay
// visible. Unfilled petals also get a vein over 72 percent of their length.
void petalRing(cairo_t* cr, Pt c, double r0, double r1, int count, double width, bool filled, double turnDeg) {
    for (int i = 0; i < count; ++i) {
        const double a = turnDeg + 360.0 * i / count;
        const Pt p0 = polar(c, r0, a), p1 = polar(c, r1, a);
        cairo_new_path(cr);
        kit::petal(cr, p0.x, p0.y, p1.x, p1.y, width);
        if (filled) {
            cairo_fill(cr);
        } else {
            strokeWith(cr, kLine);
            const Pt v = polar(c, r0 + (r1 - r0) * 0.72, a);
            cairo_move_to(cr, p0.x, p0.y);
            cairo_line_to(cr, v.x, v.y);
            strokeWith(cr, kFine);
        }
    }
}

void scallopRing(cairo_t* cr, Pt c, double r, int count, double width) {
    const double step = 360.0 / count;
    // Half the distance between neighbouring centres, so the outward half circles practically
    // meet. Twenty bumps at radius 66 are 18 degrees apart and get a radius of about 10.3.
    const double bump = r * std::sin(step * kDeg / 2);
    for (int i = 0; i < count; ++i) {
        const Pt m = polar(c, r, step * (i + 0.5));
        const double a = step * (i + 0.5);
        cairo_new_sub_path(cr);
        cairo_arc(cr, m.x, m.y, bump, (a - 90) * kDeg, (a + 90) * kDeg);
    }
    strokeWith(cr, width);
}

// All sizes are fractions of r, so one pattern serves a palm-wide figure as well as a small one,
// and no style reaches past r. The style modulo 3 picks the rings; the full number also turns the
// central flower by 11 degrees per step.
void mandala(cairo_t* cr, Pt c, double r, int style) {
    // Centre: a filled flower with a pale eye.
    petalRing(cr, c, r * 0.05, r * 0.22, 8, r * 0.1, true, style * 11.0);
    ring(cr, c, r * 0.26, kLine);
    switch (style % 3) {
        case 0:
            petalRing(cr, c, r * 0.28, r * 0.58, 12, r * 0.16, false);
            dotRing(cr, c, r * 0.64, 24, r * 0.022);
            ring(cr, c, r * 0.7, kLine);
            // 24 petals are 15 degrees apart; the turn of 7.5 puts them between the dots of the
            // ring inside.
            petalRing(cr, c, r * 0.72, r * 0.92, 24, r * 0.07, true, 7.5);
            break;
        case 1:
            ring(cr, c, r * 0.34, kFine);
            for (int i = 0; i < 36; ++i) {
                const Pt a = polar(c, r * 0.36, i * 10), b = polar(c, r * 0.5, i * 10);
                cairo_move_to(cr, a.x, a.y);
                cairo_line_to(cr, b.x, b.y);
            }
            strokeWith(cr, kFine);
            ring(cr, c, r * 0.52, kLine);
            // The turn is half of the 22.5 degrees between petals. The dots below share it, so
            // each sits beyond a petal's tip, where two of the 32 scallops meet.
            petalRing(cr, c, r * 0.54, r * 0.82, 16, r * 0.12, false, 11.25);
            dotRing(cr, c, r * 0.9, 16, r * 0.03, 11.25);
            scallopRing(cr, c, r * 0.84, 32, kFine);
            break;
        default:
            petalRing(cr, c, r * 0.28, r * 0.48, 10, r * 0.14, true);
            ring(cr, c, r * 0.52, kFine);
            ring(cr, c, r * 0.58, kLine);
            scallopRing(cr, c, r * 0.66, 20, kLine);
            dotRing(cr, c, r * 0.82, 20, r * 0.03);
            petalRing(cr, c, r * 0.86, r * 0.98, 40, r * 0.04, true);
            break;
    }
}

void flower(cairo_t* cr, Pt c, double r, int petals, double turnDeg) {
    // Petals start at 0.28 of the radius and the centre dot ends at 0.24, which leaves a thin ring
    // of skin between them.
    petalRing(cr, c, r * 0.28, r, petals, r * 0.55, false, turnDeg);
    dot(cr, c, r * 0.24);
}

void leaf(cairo_t* cr, Pt base, double angleDeg, double length, double width) {
    const Pt tip = polar(base, length, angleDeg);
    cairo_new_path(cr);
    kit::petal(cr, base.x, base.y, tip.x, tip.y, width);
    strokeWith(cr, kLine);
    const Pt v = polar(base, length * 0.75, angleDeg);
    cairo_move_to(cr, base.x, base.y);
    cairo_line_to(cr, v.x, v.y);
    strokeWith(cr, kFine);
}

// leafEvery must be at least 1, since it is a divisor; larger values skip samples and thin out the
// leaves.
void vine(cairo_t* cr, const std::vector<Pt>& points, double leafLength, int leafEvery) {
    curve(cr, points, kLine);
    const auto along = samples(points, leafLength * 0.8);
    for (size_t i = 0; i < along.size(); ++i) {
        if (int(i) % leafEvery != 0) continue;
        // Leaves alternate 50 degrees to either side of the direction of travel, and the small dot
        // takes the side opposite its leaf. Counting leaves instead of samples keeps them
        // alternating when leafEvery is above 1.
        const double side = (i / leafEvery) % 2 ? 50 : -50;
        leaf(cr, along[i].p, along[i].angleDeg + side, leafLength, leafLength * 0.42);
        dot(cr, polar(along[i].p, leafLength * 0.5, along[i].angleDeg - side), 2.2);
    }
    if (points.size() >= 2) {
        const Pt end = points.back(), before = points[points.size() - 2];
        spiral(cr, end, leafLength * 0.45, 1.3, std::atan2(end.y - before.y, end.x - before.x) / kDeg);
    }
}

void paisley(cairo_t* cr, Pt c, double size, double angleDeg, int style) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, angleDeg * kDeg);
    // In the paisley's own frame the head is round at the origin and the tip curls along +x.
    const double r = size * 0.32;
    // Builds the outline scaled by k about the head's centre: 1 is the bold edge, 0.78 the inner
    // line and 0.74 the clip that holds the filling just inside it.
    auto outline = [&](double k) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, r * k);
        cairo_curve_to(cr, size * 0.45 * k, r * k, size * 0.8 * k, r * 0.3 * k, size * 0.95 * k, r * 0.9 * k);
        cairo_curve_to(cr, size * 0.75 * k, -r * 0.6 * k, size * 0.3 * k, -r * 1.05 * k, 0, -r * k);
        // Goes round the back of the head, on the -x side, from its lowest point in this frame to
        // the highest, where the outline began.
        cairo_arc_negative(cr, 0, 0, r * k, -M_PI / 2, -3 * M_PI / 2);
        cairo_close_path(cr);
    };
    outline(1);
    strokeWith(cr, kBold);
    outline(0.78);
    strokeWith(cr, kFine);
    cairo_save(cr);
    outline(0.74);
    cairo_clip(cr);
    if (style % 2 == 0) {
        // Rows of dots 9 apart, with odd rows moved half a step. For a size of 150, r is 48 and
        // the rows start at -48, -39, -30, so every second one shifts by 4.5.
        for (double x = -r; x < size; x += 9)
            for (double y = -r; y < r; y += 9) dot(cr, {x + (int(y) % 2 ? 4.5 : 0), y}, 1.6);
    } else {
        // Each pair of lines crosses at 45 degrees, going 2r sideways over a height of 2r.
        // Starting at -size covers the head as well as the tail.
        for (double k = -size; k < size; k += 11) {
            cairo_move_to(cr, k, -r);
            cairo_line_to(cr, k + 2 * r, r);
            cairo_move_to(cr, k + 2 * r, -r);
            cairo_line_to(cr, k, r);
        }
        strokeWith(cr, kFine);
    }
    // Lifts the clip, so the dots outside the head can show.
    cairo_restore(cr);
    // A flower in the head and dots along the outside.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r * 0.62, 0, 2 * M_PI);
    // Erases the filling within 0.62 r to make room for a flower of 0.55 r. It removes earlier ink
    // of the design there too. The save and restore round it bring back the normal operator.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    flower(cr, {0, 0}, r * 0.55, 6);
    // Nine dots from 100 to 260 degrees, round the back of the head and away from the tip.
    for (int i = 0; i < 9; ++i) {
        const double a = (100 + i * 20) * kDeg;
        dot(cr, {std::cos(a) * r * 1.25, std::sin(a) * r * 1.25}, 2.4);
    }
    cairo_restore(cr);
}

void lotus(cairo_t* cr, Pt base, double size) {
    // Outer petals first and the middle one last, since each erases the ground it covers. For a
    // size of 120 the lengths are 86.4, 105.6 and 120.
    for (double deg : {-62.0, 62.0, -32.0, 32.0, 0.0}) {
        const double len = (std::abs(deg) > 50 ? 0.72 : std::abs(deg) > 20 ? 0.88 : 1.0) * size;
        const Pt tip = polar(base, len, 90 + deg);
        const Pt inner = polar(base, len * 0.62, 90 + deg);
        cairo_new_path(cr);
        kit::petal(cr, base.x, base.y, tip.x, tip.y, size * 0.36);
        // Front petals hide what is behind them.
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        // Keeps the path, which cairo_restore does not touch either, so the same petal can be
        // outlined afterwards.
        cairo_fill_preserve(cr);
        cairo_restore(cr);
        strokeWith(cr, kBold);
        cairo_new_path(cr);
        kit::petal(cr, base.x, base.y + size * 0.04, inner.x, inner.y, size * 0.18);
        strokeWith(cr, kFine);
    }
    // The water line it stands on.
    cairo_move_to(cr, base.x - size * 0.6, base.y - 4);
    cairo_curve_to(cr, base.x - size * 0.2, base.y - 14, base.x + size * 0.2, base.y - 14, base.x + size * 0.6, base.y - 4);
    strokeWith(cr, kLine);
    dotsAlong(cr, {base.x - size * 0.5, base.y - 22}, {base.x + size * 0.5, base.y - 22}, 7, 2.2);
}

// The clip callback must add a closed shape to the path and nothing more. The spacing has to be
// above zero, or the loops would never end.
void lattice(cairo_t* cr, const std::function<void(cairo_t*)>& clip, double spacing, double angleDeg, bool dots) {
    cairo_save(cr);
    cairo_new_path(cr);
    clip(cr);
    cairo_clip(cr);
    double x0, y0, x1, y1;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    const Pt c{(x0 + x1) / 2, (y0 + y1) / 2};
    // The full diagonal of the clip's box, so the lines cover it at whatever angle. A box of 30 by
    // 40 gives 50, while its corners are 25 from the centre.
    const double reach = std::hypot(x1 - x0, y1 - y0);
    for (int dir : {1, -1}) {
        const double a = angleDeg * dir * kDeg;
        const Pt u{std::cos(a), std::sin(a)}, n{-u.y, u.x};
        for (double k = -reach; k <= reach; k += spacing) {
            cairo_move_to(cr, c.x + n.x * k - u.x * reach, c.y + n.y * k - u.y * reach);
            cairo_line_to(cr, c.x + n.x * k + u.x * reach, c.y + n.y * k + u.y * reach);
        }
    }
    strokeWith(cr, kFine);
    if (dots) {
        // Crossings of the two families, and the middles of the diamonds.
        const double a = angleDeg * kDeg;
        const Pt u{std::cos(a), std::sin(a)}, v{std::cos(-a), std::sin(-a)};
        const Pt nu{-u.y, u.x}, nv{-v.y, v.x};
        // Equals minus the sine of twice the angle. At 0 or 90 degrees both families run parallel
        // and have no crossings, so the dots are left out instead of dividing by zero.
        const double det = nu.x * nv.y - nu.y * nv.x;
        if (std::abs(det) > 1e-6)
            for (double i = -reach; i <= reach; i += spacing)
                for (double j = -reach; j <= reach; j += spacing) {
                    // The point p with p.nu = i and p.nv = j, then the diamond's middle half a step on.
                    const double px = (i * nv.y - j * nu.y) / det, py = (j * nu.x - i * nv.x) / det;
                    const double qx = ((i + spacing / 2) * nv.y - (j + spacing / 2) * nu.y) / det;
                    const double qy = ((j + spacing / 2) * nu.x - (i + spacing / 2) * nv.x) / det;
                    // Crossings this far out lie beyond the clip's box, so skipping them just
                    // saves work.
                    if (std::abs(px) > reach || std::abs(py) > reach) continue;
                    dot(cr, {c.x + px, c.y + py}, 2.4);
                    dot(cr, {c.x + qx, c.y + qy}, 1.4);
                }
    }
    cairo_restore(cr);
}

// A cap from 0.78 has its fine line at 0.73 and its dots at 0.68, so other ornaments on the digit
// should end before that.
void digitCap(cairo_t* cr, const Digit& d, double from) {
    const Pt a = d.along(), n = d.across();
    const Pt p = d.at(from);
    const double half = d.widthAt(from) / 2 + 8;
    // The full length of the digit, so the clip shape passes the tip wherever the cap starts.
    const double len = std::hypot(d.tip.x - d.base.x, d.tip.y - d.base.y);
    cairo_save(cr);
    cairo_new_path(cr);
    // Everything of the digit beyond `from`: the skin area clips it to the digit.
    cairo_move_to(cr, p.x + n.x * half, p.y + n.y * half);
    cairo_line_to(cr, p.x + n.x * half + a.x * len, p.y + n.y * half + a.y * len);
    cairo_line_to(cr, p.x - n.x * half + a.x * len, p.y - n.y * half + a.y * len);
    cairo_line_to(cr, p.x - n.x * half, p.y - n.y * half);
    cairo_close_path(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    d.addPath(cr);
    cairo_fill(cr);
    // The clip has to go before the line and dots are drawn, because they lie outside the capped
    // part.
    cairo_restore(cr);
    // A fine line and a row of dots just below the cap.
    const Pt q = d.at(from - 0.05);
    const double w = d.widthAt(from) / 2 + 6;
    cairo_move_to(cr, q.x + n.x * w, q.y + n.y * w);
    cairo_line_to(cr, q.x - n.x * w, q.y - n.y * w);
    strokeWith(cr, kFine);
    const Pt r0 = d.at(from - 0.1);
    dotsAlong(cr, {r0.x + n.x * w * 0.6, r0.y + n.y * w * 0.6}, {r0.x - n.x * w * 0.6, r0.y - n.y * w * 0.6}, 4, 2);
}

void digitBand(cairo_t* cr, const Digit& d, double t, int style) {
    const Pt n = d.across(), a = d.along();
    // Eight units wider than the digit on each side; the skin area trims the ends to its outline.
    const double w = d.widthAt(t) / 2 + 8;
    const double gap = 9;
    const Pt p = d.at(t);
    const Pt lo{p.x - a.x * gap / 2, p.y - a.y * gap / 2}, hi{p.x + a.x * gap / 2, p.y + a.y * gap / 2};
    for (Pt q : {lo, hi}) {
        cairo_move_to(cr, q.x + n.x * w, q.y + n.y * w);
        cairo_line_to(cr, q.x - n.x * w, q.y - n.y * w);
    }
    // Stroked before the pattern, because a dot would otherwise fill this path as well.
    strokeWith(cr, kLine);
    const double inner = d.widthAt(t) / 2 - 3;
    switch (style % 3) {
        case 0: dotsAlong(cr, {p.x + n.x * inner, p.y + n.y * inner}, {p.x - n.x * inner, p.y - n.y * inner}, 5, 2); break;
        case 1: zigzagBand(cr, {p.x + n.x * (inner + 4), p.y + n.y * (inner + 4)}, {p.x - n.x * (inner + 4), p.y - n.y * (inner + 4)}, gap - 2, 5); break;
        default: {
            const int count = 4;
            // Four half circles stand on the line nearer the tip and share its width. A digit 40
            // wide gives a span of 42, radii of 5.25 and centres at -15.75, -5.25, 5.25 and 15.75.
            const double span = 2 * (inner + 4);
            for (int i = 0; i < count; ++i) {
                const double s = -inner - 4 + span * (i + 0.5) / count;
                const Pt m{hi.x + n.x * s, hi.y + n.y * s};
                cairo_new_sub_path(cr);
                const double ang = std::atan2(a.y, a.x);
                cairo_arc(cr, m.x, m.y, span / count / 2, ang - M_PI / 2, ang + M_PI / 2);
            }
            strokeWith(cr, kFine);
        }
    }
}

void digitDots(cairo_t* cr, const Digit& d, double t0, double t1, int count) { dotsAlong(cr, d.at(t0), d.at(t1), count, 2.6); }

void zigzagBand(cairo_t* cr, Pt a, Pt b, double height, int teeth) {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    // The two ends must differ, since their distance is the divisor here.
    const Pt u{(b.x - a.x) / len, (b.y - a.y) / len}, n{-u.y, u.x};
    cairo_move_to(cr, a.x - n.x * height / 2, a.y - n.y * height / 2);
    for (int i = 1; i <= teeth * 2; ++i) {
        const double s = len * i / (teeth * 2);
        // Two steps make one tooth, so the line ends on the side where it began. Over 242 units,
        // 14 teeth take 28 steps of about 8.6.
        const double side = i % 2 ? 0.5 : -0.5;
        cairo_line_to(cr, a.x + u.x * s + n.x * height * side, a.y + u.y * s + n.y * height * side);
    }
    strokeWith(cr, kFine);
}

void spiral(cairo_t* cr, Pt c, double r, double turns, double turnDeg) {
    // Forty short lines per turn: 1.5 turns take 60. Anything below a fortieth of a turn gives
    // zero steps and a division by zero.
    const int steps = int(turns * 40);
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        // The radius shrinks evenly from r to 0.15 r, which leaves the middle open.
        const Pt p = polar(c, r * (1 - t * 0.85), turnDeg + t * turns * 360);
        if (i == 0) cairo_move_to(cr, p.x, p.y);
        else cairo_line_to(cr, p.x, p.y);
    }
    strokeWith(cr, kLine);
}

void rays(cairo_t* cr, Pt c, double r0, double r1, double fromDeg, double toDeg, int count) {
    for (int i = 0; i < count; ++i) {
        // Each ray stands in the middle of its share, so half a share stays free at both ends.
        // From 8 to 172 degrees, 11 rays are about 14.9 apart and the first is at about 15.5.
        const double a = fromDeg + (toDeg - fromDeg) * (i + 0.5) / count;
        const Pt p0 = polar(c, r0, a), p1 = polar(c, r1, a);
        cairo_new_path(cr);
        kit::petal(cr, p0.x, p0.y, p1.x, p1.y, (r1 - r0) * 0.16);
        strokeWith(cr, kLine);
        dot(cr, polar(c, r1 + 8, a), 2.6);
    }
}

void arcs(cairo_t* cr, Pt c, double r0, double step, int count, double fromDeg, double toDeg) {
    for (int i = 0; i < count; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, c.x, c.y, r0 + step * i, fromDeg * kDeg, toDeg * kDeg);
        strokeWith(cr, i % 2 ? kFine : kLine);
    }
    const double r = r0 + step * (count - 1) + 8;
    // Dots about 14 units apart along the outside. Over 180 degrees at radius 83 the length is
    // about 261, which gives 18 gaps and 19 dots. A very short arc gives one dot, and the max
    // below keeps its division valid.
    const int dots = int((toDeg - fromDeg) * kDeg * r / 14);
    for (int i = 0; i <= dots; ++i) dot(cr, polar(c, r, fromDeg + (toDeg - fromDeg) * i / std::max(1, dots)), 2.2);
}

kit::Picture hennaPicture(const Limb& limb, const std::function<void(cairo_t*)>& draw, Stain stain) {
    const auto& half = *limb.look;
    const eng::Size size = half.limbSize;
    kit::Picture ink = stagePicture(half.designAt, size);
    cairo_t* cr = ink.cr();
    // The colour does not matter, because just the alpha is read later, but it must be opaque for
    // the stain to reach full strength.
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    draw(cr);
    // cairo may still hold drawing back, so the surface is flushed before its bytes are read
    // directly.
    cairo_surface_flush(ink.surface());

    // One byte per pixel in rows of the picture's width, without the padding a cairo stride may
    // have. It has to match the ink picture in place and size.
    const std::vector<unsigned char> area = hennaArea(limb, half.designAt, size, 5);
    // Paste dries darker along its edges: where the ink's blurred alpha falls below its own, the
    // stain deepens.
    kit::Picture soft(int(size.width), int(size.height));
    cairo_set_source_surface(soft.cr(), ink.surface(), 0, 0);
    cairo_paint(soft.cr());
    kit::blurSurface(soft.surface(), 4);
    cairo_surface_flush(soft.surface());
    const unsigned char* blurred = cairo_image_surface_get_data(soft.surface());
    kit::Picture out(int(size.width), int(size.height));
    const int w = out.width(), h = out.height();
    const int is = cairo_image_surface_get_stride(ink.surface()), os = cairo_image_surface_get_stride(out.surface());
    const unsigned char* in = cairo_image_surface_get_data(ink.surface());
    unsigned char* o = cairo_image_surface_get_data(out.surface());
    // The limb's centre in picture pixels, and how far the stain fades towards its light colour.
    const double cx = limb.centre.x - half.designAt.x + w / 2.0, cy = h / 2.0 - (limb.centre.y - half.designAt.y);
    // Past 55 percent of the longer side the stain has its light colour in full. In a picture 600
    // high that is 330 pixels; halfway there the mix is about 0.41 light.
    const double reach = std::max(w, h) * 0.55;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Ink and skin area multiply, so lines that overshoot the limb vanish here. The factor
            // 0.93 lets a little skin show through the darkest stain.
            const double a = in[y * is + x * 4 + 3] / 255.0 * area[size_t(y) * w + x] / 255.0 * 0.93;
            if (a <= 0) continue;
            const double t = std::min(1.0, std::hypot(x - cx, y - cy) / reach);
            // Zero deep inside a filled shape, where blurring changes nothing. Ink of 255 that
            // blurs to 155 gives 0.39, which mixes in about 24 percent of the dark edge colour.
            const double edge = std::max(0, int(in[y * is + x * 4 + 3]) - int(blurred[y * is + x * 4 + 3])) / 255.0;
            const kit::Rgba c = kit::mix(kit::mix(stain.deep, stain.light, std::pow(t, 1.3)), kit::hex(0x3a0c08), edge * 0.6);
            // cairo's 32-bit format wants colours already multiplied by alpha, so each channel is
            // scaled by it.
            uint32_t* px = reinterpret_cast<uint32_t*>(o + y * os + x * 4);
            *px = (uint32_t(a * 255) << 24) | (uint32_t(c.r * a * 255) << 16) | (uint32_t(c.g * a * 255) << 8) |
                  uint32_t(c.b * a * 255);
        }
    // Tells cairo that the pixels were changed behind its back, before the picture is drawn or
    // saved.
    cairo_surface_mark_dirty(out.surface());
    return out;
}

}  // namespace mehndi
