// Hairstyles on the bride model. Every style keeps her long hair down the back (it is part of the
// body picture) and changes what frames the face: the parting and fringe, a raised crown, buns
// behind the ears, braids or open waves over the shoulders, flowers; two styles add volume behind
// the shoulders, drawn as a separate piece that lies behind the body. Both stages draw these same
// styles, the dress-up bride through a smaller pen.
#include "tools/items/look_drawing.h"
#include "tools/items/pen_paint.h"
#include "tools/kit/ornaments.h"
#include "tools/kit/shapes.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace items {

namespace {
namespace pal = kit::palette;
using bride::Pen;
using Look = HairLook;
constexpr double kPi = std::numbers::pi;
constexpr double kMid = bride::joints::kCentreX;

kit::Fill hairFill() { return kit::radial(kit::lighter(pal::hair, 0.14), pal::hair); }

double partingX(const Look& h) {
    switch (h.parting) {
        case Look::Parting::Left: return kMid - 42;
        case Look::Parting::Right: return kMid + 38;
        case Look::Parting::Centre: break;
    }
    return kMid;
}

// A closed outline through model points, drawn as a smooth curve.
void smoothPath(cairo_t* cr, const Pen& p, const std::vector<kit::Point>& pts) {
    const size_t n = pts.size();
    cairo_new_sub_path(cr);
    auto mid = [&](size_t i) {
        const kit::Point a = pts[i % n], b = pts[(i + 1) % n];
        return kit::Point{(a.x + b.x) / 2, (a.y + b.y) / 2};
    };
    kit::Point m0 = mid(0);
    p.move(cr, m0.x, m0.y);
    for (size_t i = 1; i <= n; ++i) {
        const kit::Point c = pts[i % n], m = mid(i);
        // A quadratic through the control point c, written as a cubic.
        const kit::Point prev = mid(i - 1);
        p.curve(cr, prev.x + (c.x - prev.x) * 2 / 3, prev.y + (c.y - prev.y) * 2 / 3, m.x + (c.x - m.x) * 2 / 3,
                m.y + (c.y - m.y) * 2 / 3, m.x, m.y);
    }
    cairo_close_path(cr);
}

void sheenStroke(cairo_t* cr, const Pen& p, const Look& h, double x0, double y0, double xm, double ym, double x1, double y1,
                 double width = 11) {
    // A soft wide glow with a brighter core, like light on glossy hair.
    auto path = [&](cairo_t* c) {
        p.move(c, x0, y0);
        p.curve(c, xm, ym, xm, ym, x1, y1);
    };
    stroked(cr, p, kit::withAlpha(h.sheen, 0.3), width * 1.8, path);
    stroked(cr, p, kit::withAlpha(kit::lighter(h.sheen, 0.25), 0.6), width * 0.55, path);
}

// Clears the face, ears and neck, so what was drawn before lies behind them.
void cutFace(cairo_t* cr, const Pen& p) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_new_path(cr);
    bride::addAreaPath(cr, p, bride::Area::Face);
    for (double side : {-1.0, 1.0}) p.ellipse(cr, kMid + side * 160, 632, 22, 52);
    cairo_fill(cr);
    cairo_new_path(cr);
    p.move(cr, 336, 560);
    p.line(cr, 434, 560);
    p.line(cr, 438, 330);
    p.line(cr, 332, 330);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void jasmine(cairo_t* cr, const Pen& p, double x, double y, double r, Rgba c) {
    filled(cr, p, kit::radial(kit::lighter(c, 0.6), kit::mix(c, pal::cream, 0.3)), [&](cairo_t* cc) { p.ellipse(cc, x, y, r, r * 0.9); }, 2);
    softSpot(cr, p, x - r * 0.3, y + r * 0.3, r * 0.4, r * 0.3, kit::withAlpha(pal::white, 0.9));
}

void rose(cairo_t* cr, const Pen& p, double x, double y, double r, Rgba c) {
    for (double a : {-0.6, 3.6}) {
        cairo_save(cr);
        cairo_new_path(cr);
        kit::petal(cr, p.px(x), p.py(y), p.px(x + std::cos(a) * r * 1.9), p.py(y + std::sin(a) * r * 1.9), p.len(r * 0.8));
        kit::setFillSource(cr, kit::radial(kit::lighter(pal::emerald, 0.3), pal::emerald));
        cairo_fill_preserve(cr);
        setSource(cr, pal::outline);
        cairo_set_line_width(cr, p.len(2));
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    filled(cr, p, kit::radial(kit::lighter(c, 0.35), kit::darker(c, 0.2)), [&](cairo_t* cc) { p.ellipse(cc, x, y, r, r); }, 2.5);
    for (int i = 0; i < 3; ++i) {
        const double rr = r * (0.75 - i * 0.22);
        stroked(cr, p, kit::darker(c, 0.3), 1.8, [&](cairo_t* cc) {
            cairo_new_sub_path(cc);
            cairo_arc(cc, p.px(x), p.py(y), p.len(rr), i * 1.3, i * 1.3 + 4.2);
        });
    }
    softSpot(cr, p, x - r * 0.35, y + r * 0.35, r * 0.35, r * 0.25, kit::withAlpha(pal::white, 0.6));
}

// The crown: the hair over the head that frames the forehead, with the parting.
void crown(cairo_t* cr, const Pen& p, const Look& h) {
    const double px = partingX(h);
    const double lift = h.puff ? 1 : 0, wide = h.puff ? 10 : 0;
    auto shape = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        p.move(c, 232, 650);
        if (h.parting == Look::Parting::Right) {
            // Swept to the viewer's left: a soft fringe over the left temple.
            p.curve(c, 250, 700, 300, 748, px, 792);
            p.curve(c, 458, 800, 530, 755, 538, 650);
        } else if (h.parting == Look::Parting::Left) {
            p.curve(c, 240, 755, 300, 800, px, 792);
            p.curve(c, 420, 748, 490, 706, 538, 650);
        } else {
            p.curve(c, 240, 755, 318, 800, px, 788);
            p.curve(c, 452, 800, 530, 755, 538, 650);
        }
        p.curve(c, 572 + wide, 690, 582 + wide, 805, 505 + wide * 0.5, 862 + lift);
        p.curve(c, 455, 892 + lift, 315, 892 + lift, 265 - wide * 0.5, 862 + lift);
        p.curve(c, 188 - wide, 805, 198 - wide, 690, 232, 650);
        cairo_close_path(c);
    };
    filled(cr, p, hairFill(), shape);
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    sheenStroke(cr, p, h, 270, 828, 320, 872, px - 20, 872, h.puff ? 16 : 11);
    sheenStroke(cr, p, h, px + 40, 868, 500, 850, 540, 790);
    // Strands sweep away from the parting.
    for (int i = 0; i < 4; ++i) {
        const double t = i / 3.0;
        stroked(cr, p, kit::withAlpha(pal::outline, 0.35), 2, [&](cairo_t* c) {
            p.move(c, px, 800);
            p.curve(c, px - 60 - 30 * t, 830 + 10 * t, 230 + 10 * t, 800 - 40 * t, 218 + 8 * t, 700 - 30 * t);
        });
        stroked(cr, p, kit::withAlpha(pal::outline, 0.35), 2, [&](cairo_t* c) {
            p.move(c, px, 800);
            p.curve(c, px + 60 + 30 * t, 830 + 10 * t, 540 - 10 * t, 800 - 40 * t, 552 - 8 * t, 700 - 30 * t);
        });
    }
    cairo_restore(cr);
    // The parting line with sindoor.
    stroked(cr, p, kit::withAlpha(pal::deepRed, 0.95), 4.5, [&](cairo_t* c) {
        p.move(c, px, 790);
        p.curve(c, px, 820, px + (kMid - px) * 0.3, 860, px + (kMid - px) * 0.5, 884 + lift * 0.5);
    });
}

// Where a side bun sits: behind the ear (the ear is cut out in front of it) and above the lobe, so
// an earring hangs clear beneath it.
constexpr double kBunDx = 196, kBunY = 650, kBunR = 39;

void bun(cairo_t* cr, const Pen& p, const Look& h, double side) {
    const double x = kMid + side * kBunDx, y = kBunY, r = kBunR;
    filled(cr, p, hairFill(), [&](cairo_t* c) { p.ellipse(c, x, y, r, r * 0.92); });
    // Coiled strands, and the light on the upper side of the coil.
    for (int i = 0; i < 5; ++i)
        stroked(cr, p, kit::withAlpha(pal::outline, 0.5), 2.4, [&](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_arc(c, p.px(x), p.py(y), p.len(r * (0.2 + i * 0.16)), 0.8 * i, 0.8 * i + 4.4);
        });
    for (int i = 0; i < 2; ++i)
        stroked(cr, p, kit::withAlpha(kit::lighter(h.sheen, 0.2), 0.55 - i * 0.2), 5 - i * 2, [&](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_arc(c, p.px(x), p.py(y), p.len(r * (0.55 + i * 0.2)), 3.5, 4.9);
        });
    if (h.flowers == Look::Flowers::Gajra)
        for (int i = 0; i < 12; ++i) {
            const double a = i * 2 * kPi / 12;
            jasmine(cr, p, x + std::cos(a) * (r + 1), y + std::sin(a) * (r * 0.92 + 1), 6.5, h.flower);
        }
    if (h.flowers == Look::Flowers::Roses) {
        rose(cr, p, x + side * 12, y + r * 0.6, 14, h.flower);
        rose(cr, p, x + side * 2, y + r * 0.95, 11, h.flower);
    }
}

// A plait from behind the ear over the shoulder to the chest, with a gold tassel at its end.
void braid(cairo_t* cr, const Pen& p, const Look& h, double side) {
    auto X = [&](double x) { return kMid + side * (x - kMid); };
    const double pts[4][2] = {{X(588), 640}, {X(612), 430}, {X(580), 230}, {X(532), 50}};
    auto at = [&](double t, double& x, double& y) {
        const double u = 1 - t;
        x = u * u * u * pts[0][0] + 3 * u * u * t * pts[1][0] + 3 * u * t * t * pts[2][0] + t * t * t * pts[3][0];
        y = u * u * u * pts[0][1] + 3 * u * u * t * pts[1][1] + 3 * u * t * t * pts[2][1] + t * t * t * pts[3][1];
    };
    const int segments = 14;
    for (int i = 0; i < segments; ++i) {
        double x, y, nx, ny;
        const double t = (i + 0.5) / segments;
        at(t, x, y);
        at(std::min(1.0, t + 0.02), nx, ny);
        const double angle = std::atan2(ny - y, nx - x);
        const double w = 24 - 8 * t;
        const double tilt = (i % 2 ? 0.5 : -0.5);
        cairo_save(cr);
        cairo_translate(cr, p.px(x), p.py(y));
        cairo_rotate(cr, -(angle + tilt));
        cairo_new_path(cr);
        kit::ellipse(cr, 0, 0, p.len(30), p.len(w));
        kit::setFillSource(cr, hairFill());
        cairo_fill_preserve(cr);
        setSource(cr, pal::outline);
        cairo_set_line_width(cr, p.len(3.5));
        cairo_stroke(cr);
        cairo_new_path(cr);
        kit::ellipse(cr, -p.len(4), -p.len(w * 0.3), p.len(16), p.len(w * 0.35));
        setSource(cr, kit::withAlpha(h.sheen, 0.7));
        cairo_fill(cr);
        cairo_restore(cr);
        if (h.flowers == Look::Flowers::Braid && i % 3 == 1) rose(cr, p, x, y, 10, h.flower);
    }
    double ex, ey;
    at(1, ex, ey);
    bead(cr, p, ex, ey - 6, 9, pal::gold);
    filled(cr, p, goldFill(), [&](cairo_t* c) {
        cairo_new_sub_path(c);
        p.move(c, ex, ey - 12);
        p.curve(c, ex + 18, ey - 20, ex + 16, ey - 44, ex + 12, ey - 50);
        p.line(c, ex - 12, ey - 50);
        p.curve(c, ex - 16, ey - 44, ex - 18, ey - 20, ex, ey - 12);
        cairo_close_path(c);
    }, 3);
    for (int i = -1; i <= 1; ++i) bead(cr, p, ex + i * 8, ey - 56, 3.5, pal::bridalRed);
}

// A wavy line down a lock: x swings `amp` either side of the line from (x0, y0) to (x1, y1).
void wavyStrand(cairo_t* cr, const Pen& p, Rgba c, double width, double x0, double y0, double x1, double y1, double amp,
                double phase) {
    stroked(cr, p, c, width, [&](cairo_t* cc) {
        const int n = 24;
        for (int i = 0; i <= n; ++i) {
            const double t = double(i) / n;
            const double x = x0 + (x1 - x0) * t + amp * std::sin(phase + t * 3.2 * kPi), y = y0 + (y1 - y0) * t;
            if (i == 0) p.move(cc, x, y); else p.line(cc, x, y);
        }
    });
}

// Open locks falling from the temples in front of the shoulders, a shade lighter than the hair
// behind them so they read as their own waves.
void waves(cairo_t* cr, const Pen& p, const Look& h, double side) {
    auto X = [&](double x) { return kMid + side * (x - kMid); };
    // Outer and inner edges, top to bottom: the lock comes forward over the shoulder.
    const double ys[8] = {720, 640, 560, 480, 400, 320, 240, 160};
    const double outer[8] = {212, 196, 182, 190, 184, 200, 214, 236};
    const double inner[8] = {258, 252, 246, 262, 282, 300, 298, 286};
    std::vector<kit::Point> outline;
    for (int i = 0; i < 8; ++i) outline.push_back({X(outer[i] - 8 * std::sin(i * 1.6)), ys[i]});
    outline.push_back({X(262), 110});
    for (int i = 7; i >= 0; --i) outline.push_back({X(inner[i] + 8 * std::sin(i * 1.6 + 0.8)), ys[i]});
    const kit::Fill lock = kit::radial(kit::lighter(pal::hair, 0.24), kit::lighter(pal::hair, 0.06));
    filled(cr, p, lock, [&](cairo_t* c) { smoothPath(c, p, outline); });
    cairo_save(cr);
    cairo_new_path(cr);
    smoothPath(cr, p, outline);
    cairo_clip(cr);
    for (int k = 0; k < 3; ++k)
        wavyStrand(cr, p, kit::withAlpha(pal::outline, 0.45), 2.2, X(214 + k * 20), 700, X(240 + k * 18), 120, 9, k * 0.9);
    wavyStrand(cr, p, kit::withAlpha(h.sheen, 0.7), 7, X(226), 660, X(256), 180, 10, 0.4);
    cairo_restore(cr);
}

// The volume behind the shoulders. Its top follows the round of the head under the crown, so no
// corner shows beside it; it widens in soft waves from the temples down.
void backVolume(cairo_t* cr, const Pen& p, const Look& h) {
    std::vector<kit::Point> pts;
    pts.push_back({kMid, 872});
    pts.push_back({kMid + 120, 858});
    for (int i = 1; i <= 12; ++i) {  // the right side, top to bottom, in soft waves
        const double y = 860 - i * 62;
        pts.push_back({kMid + 200 + i * 6 + 22 * std::sin(i * 1.1), y});
    }
    pts.push_back({kMid + 150, 40});
    pts.push_back({kMid, 80});
    pts.push_back({kMid - 150, 40});
    for (int i = 12; i >= 1; --i) {
        const double y = 860 - i * 62;
        pts.push_back({kMid - 200 - i * 6 - 22 * std::sin(i * 1.1 + 0.5), y});
    }
    pts.push_back({kMid - 120, 858});
    filled(cr, p, hairFill(), [&](cairo_t* c) { smoothPath(c, p, pts); });
    for (double side : {-1.0, 1.0})
        wavyStrand(cr, p, kit::withAlpha(h.sheen, 0.6), 8, kMid + side * 232, 760, kMid + side * 262, 140, 16, side);
}

void flowers(cairo_t* cr, const Pen& p, const Look& h) {
    using F = Look::Flowers;
    switch (h.flowers) {
        case F::Gajra: break;  // worn behind the ear or round the bun, drawn with what hangs beside the face
        case F::Roses:
            rose(cr, p, 520, 800, 19, h.flower);
            rose(cr, p, 552, 762, 15, h.flower);
            rose(cr, p, 494, 836, 13, kit::lighter(h.flower, 0.25));
            break;
        case F::Crown:
            for (int i = 0; i <= 8; ++i) {
                const double a = kPi * (0.16 + 0.68 * i / 8.0);
                const double x = kMid + std::cos(a) * 172, y = 728 + std::sin(a) * 140;
                if (i % 2) jasmine(cr, p, x, y, 9, pal::cream);
                else rose(cr, p, x, y, 13, h.flower);
            }
            break;
        case F::Braid:
        case F::None: break;
    }
}

}  // namespace

void drawHair(cairo_t* cr, const Pen& p, const HairLook& h, bool backPiece) {
    if (backPiece) {
        if (h.back) backVolume(cr, p, h);
        return;
    }
    // What hangs beside and below the face goes first, and the face is cleared out of it (in a group
    // of its own, so that whatever the picture already holds is kept).
    cairo_push_group(cr);
    if (h.waves) {
        waves(cr, p, h, -1);
        waves(cr, p, h, 1);
    }
    if (h.bun == Look::Bun::Left || h.bun == Look::Bun::Both) bun(cr, p, h, -1);
    if (h.bun == Look::Bun::Right || h.bun == Look::Bun::Both) bun(cr, p, h, 1);
    if (h.braids >= 1) braid(cr, p, h, 1);
    if (h.braids >= 2) braid(cr, p, h, -1);
    // Without a bun, a string of jasmine hangs behind the right ear, clear of it and of the earring.
    if (h.flowers == Look::Flowers::Gajra && h.bun == Look::Bun::None)
        for (int i = 0; i < 8; ++i) jasmine(cr, p, 592 + 4 * std::sin(i * 0.9), 742 - i * 24, 7.5, h.flower);
    cutFace(cr, p);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    crown(cr, p, h);
    flowers(cr, p, h);
}

}  // namespace items
