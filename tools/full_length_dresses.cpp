// The full-length bride's twenty dresses in four cuts (lehenga, saree, anarkali, sharara), each
// worn over the one body of full_length_body.cpp, and the table of their colours.
#include "tools/full_length_paint.h"

#include "tools/kit/ornaments.h"
#include "tools/kit/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace full_length {

using namespace paint;
namespace pal = kit::palette;
using items::softSpot;

namespace {

constexpr double kPi = std::numbers::pi;

// x mirrored about the centre line when `side` is -1: drapes written for the viewer's right.
double mx(double x, double side) { return side > 0 ? x : 2 * C - x; }

// ---- the cuts ------------------------------------------------------------------------------------

// A skirt from its waist to its hem, as offsets from the centre line: the lehenga a wide bell
// from the natural waist, the saree's lower drape close to the body and falling straight, the
// anarkali an A-line from under the bust, ending above the ankles.
struct SkirtCut {
    double waistY, waistHalf;
    double upper, middle;            // the side's control points, a fifth and two thirds of the way down
    double hemLeft, hemRight;        // the hem's corners
    double hemLift;                  // how far the corners rise above the hem line
    double hemLeftCtl, hemRightCtl;  // the hem curve's control points
    double hemY;
};
constexpr SkirtCut kLehengaCut{664, 30, 80, 170, 198, 198, 12, 120, 120, kHemY};
constexpr SkirtCut kSareeCut{664, 30, 56, 96, 112, 122, 8, 60, 70, kHemY};
constexpr SkirtCut kAnarkaliCut{702, 44, 66, 122, 164, 164, 10, 100, 100, 182};

const SkirtCut& cutOf(Garment g) {
    return g == Garment::Saree ? kSareeCut : g == Garment::Anarkali ? kAnarkaliCut : kLehengaCut;
}

void skirtPath(cairo_t* cr, const Pen& p, const SkirtCut& k) {
    const double drop = k.waistY - k.hemY, upperY = k.waistY - 0.2 * drop, middleY = k.waistY - 0.64 * drop;
    const double skew = k.hemRight - k.hemLeft;
    cairo_new_sub_path(cr);
    p.move(cr, C - k.waistHalf, k.waistY);
    p.curve(cr, C - k.upper, upperY, C - k.middle, middleY, C - k.hemLeft, k.hemY + k.hemLift);
    const double sag = k.hemLift / 2;
    p.curve(cr, C - k.hemLeftCtl, k.hemY - sag, C + k.hemRightCtl, k.hemY - sag, C + k.hemRight, k.hemY + k.hemLift);
    p.curve(cr, C + k.middle + skew, middleY, C + k.upper + skew, upperY, C + k.waistHalf, k.waistY);
    p.curve(cr, C + 10, k.waistY + 4, C - 10, k.waistY + 4, C - k.waistHalf, k.waistY);
    cairo_close_path(cr);
}

// Half the width of the skirt at height y, for placing motifs inside it.
double halfWidth(const SkirtCut& k, double y) {
    const double t = std::clamp((k.waistY - y) / (k.waistY - k.hemY), 0.0, 1.0);
    const double reach = (k.hemLeft + k.hemRight) / 2;
    return k.waistHalf + (reach - k.waistHalf) * std::pow(t, 0.85);
}

// The sharara's trousers: two wide legs flaring from the knee to the floor, parted below the hips.
constexpr double kShararaTop = 480, kShararaCrotch = 372, kShararaHem = 172;
void trousersPath(cairo_t* cr, const Pen& p) {
    cairo_new_sub_path(cr);
    p.move(cr, C - 50, kShararaTop);
    p.curve(cr, C - 64, 380, C - 118, 250, C - kShararaHem, kHemY + 10);
    p.curve(cr, C - 130, kHemY - 4, C - 54, kHemY - 4, C - 12, kHemY + 6);
    p.curve(cr, C - 8, 250, C - 4, 330, C, kShararaCrotch);
    p.curve(cr, C + 4, 330, C + 8, 250, C + 12, kHemY + 6);
    p.curve(cr, C + 54, kHemY - 4, C + 130, kHemY - 4, C + kShararaHem, kHemY + 10);
    p.curve(cr, C + 118, 250, C + 64, 380, C + 50, kShararaTop);
    cairo_close_path(cr);
}

// The neckline's dip between the collarbones, from (C - 30, 783) to (C + 30, 783).
void neckline(cairo_t* cr, const Pen& p) {
    p.curve(cr, C - 20, 772, C - 8, 758, C, 752);
    p.curve(cr, C + 8, 758, C + 20, 772, C + 30, 783);
}

// The top edge of the blouse and of the tunic, from the left shoulder over the neckline to the right.
void topEdge(cairo_t* cr, const Pen& p) {
    p.move(cr, C - 64, 770);
    p.curve(cr, C - 58, 782, C - 44, 786, C - 30, 783);
    neckline(cr, p);
    p.curve(cr, C + 44, 786, C + 58, 782, C + 64, 770);
}

// The sharara's tunic: fitted to the waist, flaring to just above the knees.
constexpr double kKurtiHem = 432;
void kurtiPath(cairo_t* cr, const Pen& p) {
    cairo_new_sub_path(cr);
    topEdge(cr, p);
    p.curve(cr, C + 60, 730, C + 34, 700, C + 36, 660);
    p.curve(cr, C + 40, 600, C + 80, 500, C + 96, kKurtiHem + 6);
    p.curve(cr, C + 50, kKurtiHem - 6, C - 50, kKurtiHem - 6, C - 96, kKurtiHem + 6);
    p.curve(cr, C - 80, 500, C - 40, 600, C - 36, 660);
    p.curve(cr, C - 34, 700, C - 60, 730, C - 64, 770);
    cairo_close_path(cr);
}

// ---- ornament -------------------------------------------------------------------------------------

void motif(cairo_t* cr, const Pen& p, Motif m, double x, double y, double size, Rgba c, double tilt) {
    const Rgba detail = kit::darker(c, 0.35);
    switch (m) {
        case Motif::Paisley:
            kit::paisley(cr, p.px(x), p.py(y), p.len(size), tilt, kit::withAlpha(c, 0.9), detail, p.len(1.1));
            break;
        case Motif::Lotus: kit::lotus(cr, p.px(x), p.py(y - size * 0.3), p.len(size * 1.1), kit::lighter(c, 0.4), c, p.len(1.0)); break;
        case Motif::Buti:
            for (int i = 0; i < 5; ++i) {
                const double a = i * 2 * kPi / 5 - kPi / 2;
                softSpot(cr, p, x + std::cos(a) * size * 0.3, y - std::sin(a) * size * 0.3, size * 0.2, size * 0.2, c);
            }
            softSpot(cr, p, x, y, size * 0.16, size * 0.16, kit::lighter(c, 0.6));
            break;
        case Motif::Mandala: kit::mandala(cr, p.px(x), p.py(y), p.len(size * 0.55), c, kit::lighter(c, 0.5), 0.95); break;
        case Motif::Chevron: {
            cairo_new_path(cr);
            p.move(cr, x - size * 0.5, y + size * 0.15);
            p.line(cr, x, y - size * 0.2);
            p.line(cr, x + size * 0.5, y + size * 0.15);
            cairo_save(cr);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            stroke(cr, p, c, size * 0.16);
            cairo_restore(cr);
            break;
        }
    }
}

// A band of embroidery across the cloth between y0 (lower) and y1, `w` to each side of the
// centre, with a row of small motifs. The hem's band runs on below the hem's curve (the cloth's
// outline clips it); a tier's band is curved at both edges like the hem.
void band(cairo_t* cr, const Pen& p, double w, double y0, double y1, const DressLook& look, bool hem) {
    cairo_new_path(cr);
    if (hem) {
        p.move(cr, C - w, y0 - 30);
        p.line(cr, C + w, y0 - 30);
    } else {
        p.move(cr, C - w, y0);
        p.curve(cr, C - w * 0.5, y0 - 8, C + w * 0.5, y0 - 8, C + w, y0);
    }
    p.line(cr, C + w, y1);
    p.curve(cr, C + w * 0.5, y1 - 8, C - w * 0.5, y1 - 8, C - w, y1);
    cairo_close_path(cr);
    kit::setFillSource(cr, kit::vertical(kit::lighter(look.border, 0.2), kit::darker(look.border, 0.25)));
    cairo_fill(cr);
    for (double y : {y1 - 3, y0 + 3}) {
        cairo_new_path(cr);
        p.move(cr, C - w, y);
        p.curve(cr, C - w * 0.5, y - 8, C + w * 0.5, y - 8, C + w, y);
        stroke(cr, p, kit::darker(look.border, 0.45), 1.4);
    }
    const double h = y1 - y0;
    const int n = int(2 * w / (h * 1.15));
    for (int i = 0; i <= n; ++i) {
        const double x = C - w + (2 * w) * i / std::max(1, n);
        const double sag = 8 * (1 - std::pow((x - C) / w, 2));
        motif(cr, p, look.motif == Motif::Chevron ? Motif::Buti : look.motif, x, y0 + h * 0.5 - sag * 0.5, h * 0.62,
              look.main, i % 2 ? 20 : -20);
    }
    if (hem) {
        for (int i = 0; i <= n * 2; ++i) {
            const double x = C - w + (2 * w) * i / std::max(1, n * 2);
            const double sag = 8 * (1 - std::pow((x - C) / w, 2));
            softSpot(cr, p, x, y1 - sag + 2, 3, 3, kit::lighter(look.border, 0.5));
        }
    }
}

// Rows of motifs over the cloth from `top` down `rows` rows, inside half width `reach(y)`.
template <typename Reach>
void scatter(cairo_t* cr, const Pen& p, const DressLook& look, double top, int rows, double rowStep, double step,
             double size, Reach reach) {
    for (int row = 0; row < rows; ++row) {
        const double y = top - row * rowStep;
        const double hw = reach(y) - 14;
        const int n = int(2 * hw / step);
        for (int i = 0; i <= n; ++i) {
            const double x = C - hw + (2 * hw) * (i + (row % 2) * 0.5) / std::max(1, n);
            if (x > C + hw) continue;
            motif(cr, p, look.motif, x, y, size, look.border, (i + row) % 2 ? 25 : -25);
        }
    }
}

// Folds fanning from `top` to the hem: shade and sheen in turn.
void folds(cairo_t* cr, const Pen& p, Rgba cloth, int count, double top, double topStep, double hemHalf, double hemY,
           double width) {
    for (int i = -count; i <= count; ++i) {
        const double a = C + i * topStep, b = C + i * hemHalf / count;
        cairo_new_path(cr);
        p.move(cr, a, top);
        p.curve(cr, a + (b - a) * 0.3, top - (top - hemY) * 0.4, b - (b - a) * 0.1, hemY + (top - hemY) * 0.3, b, hemY - 10);
        stroke(cr, p, i % 2 ? kit::withAlpha(kit::darker(cloth, 0.45), 0.35) : kit::withAlpha(pal::white, 0.16), width);
    }
}

// Cloth cut to `path`: filled with `fill`, `inside` drawn within its outline, then the outline
// `line` wide over both.
void cloth(cairo_t* cr, const Pen& p, const kit::Fill& fill, const Build& path, const Build& inside, double line = kLine) {
    cairo_new_path(cr);
    path(cr);
    kit::setFillSource(cr, fill);
    cairo_fill(cr);
    cairo_save(cr);
    clipTo(cr, path);
    inside(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    path(cr);
    stroke(cr, p, pal::outline, line);
}

// The gold band along the neckline.
void necklineBand(cairo_t* cr, const Pen& p, const DressLook& look) {
    cairo_new_path(cr);
    p.move(cr, C - 30, 783);
    neckline(cr, p);
    stroke(cr, p, look.border, 5);
}

// `count` sequins in a row from x0 to the right, `step` apart, rising and falling 6 units about y
// (`sway` radians of the wave from one to the next).
void sequins(cairo_t* cr, const Pen& p, const DressLook& look, int count, double x0, double step, double y, double sway) {
    for (int i = 0; i < count; ++i)
        softSpot(cr, p, x0 + i * step, y + 6 * std::sin(i * sway), 2.2, 2.2, kit::withAlpha(kit::lighter(look.border, 0.5), 0.9));
}

// ---- the upper garments ---------------------------------------------------------------------------

}  // namespace

namespace paint {

void drawBlouse(cairo_t* cr, const Pen& p, const DressLook& look) {
    shape(cr, p, clothFill(look.blouse), [&](cairo_t* c) { blousePath(c, p); });
    cairo_save(cr);
    clipTo(cr, [&](cairo_t* c) { blousePath(c, p); });
    // A gold band along the neckline and the hem of the blouse, with a few sequins.
    necklineBand(cr, p, look);
    cairo_new_path(cr);
    p.move(cr, C - 44, 694);
    p.curve(cr, C - 20, 688, C + 20, 688, C + 44, 694);
    stroke(cr, p, look.border, 6);
    sequins(cr, p, look, 7, C - 30, 10, 722, 1.3);
    cairo_restore(cr);
    softSpot(cr, p, C - 22, 745, 12, 8, kit::withAlpha(pal::white, 0.25));
}

}  // namespace paint

namespace {

void drawKurti(cairo_t* cr, const Pen& p, const DressLook& look) {
    cloth(cr, p, clothFill(look.blouse), [&](cairo_t* c) { kurtiPath(c, p); }, [&](cairo_t*) {
        folds(cr, p, look.blouse, 4, 660, 6, 90, kKurtiHem, 5);
        scatter(cr, p, look, 600, 2, 80, 40, 16, [](double y) { return 36 + (96 - 36) * (660 - y) / (660 - kKurtiHem); });
        // The neckline, a yoke of sequins and the hem's border.
        necklineBand(cr, p, look);
        sequins(cr, p, look, 9, C - 36, 9, 730, 1.1);
        band(cr, p, 110, kKurtiHem - 10, kKurtiHem + 24, look, true);
    });
    softSpot(cr, p, C - 22, 745, 12, 8, kit::withAlpha(pal::white, 0.25));
}

// ---- the lower garments ---------------------------------------------------------------------------

void drawSkirt(cairo_t* cr, const Pen& p, const DressLook& look) {
    const Garment g = look.garment;
    const SkirtCut& k = cutOf(g);
    cloth(cr, p, clothFill(look.main), [&](cairo_t* c) { skirtPath(c, p, k); }, [&](cairo_t*) {
        const double hem = halfWidth(k, k.hemY);
        switch (g) {
            case Garment::Lehenga: folds(cr, p, look.main, 9, k.waistY, 3.2, hem, k.hemY, 7); break;
            case Garment::Saree: folds(cr, p, look.main, 5, k.waistY, 4.5, hem, k.hemY, 5); break;
            // The anarkali's many panels: narrow and close, from the high waist.
            case Garment::Anarkali: folds(cr, p, look.main, 14, k.waistY, 5, hem, k.hemY, 6); break;
            case Garment::Sharara: break;
        }
        const bool lehenga = g == Garment::Lehenga;
        // Motifs from just below where the hands rest, so no motif sits under the fingertips.
        scatter(cr, p, look, 572 - (look.tiers > 0 ? 0 : 10), 4, lehenga ? 95 : 100, lehenga ? 48 : 40, lehenga ? 20 : 16,
                [&](double y) { return halfWidth(k, y); });
        // Tiers of embroidery above the hem, and the broad hem itself.
        for (int t = 0; t < look.tiers; ++t) {
            const double y = (g == Garment::Anarkali ? 330 : 300) + t * 150;
            band(cr, p, halfWidth(k, y) + 20, y, y + 22, look, false);
        }
        band(cr, p, halfWidth(k, k.hemY - 30) + 20, k.hemY - 30, k.hemY + (lehenga ? 58 : 46), look, true);
        if (g == Garment::Saree) {
            // Front pleats tucked in at the waist, each with its border at the foot.
            for (int i = 0; i < 6; ++i) {
                const double top = C + 4 + i * 4, bottom = C - 4 + i * 15;
                cairo_new_path(cr);
                p.move(cr, top, 660);
                p.curve(cr, top + 2, 500, bottom - 4, 300, bottom, kHemY - 10);
                stroke(cr, p, kit::withAlpha(kit::darker(look.main, 0.5), 0.55), 2.2);
            }
        }
    });
    if (g == Garment::Anarkali) return;  // the bodice's band is its waist
    shape(cr, p, kit::vertical(kit::lighter(look.border, 0.3), kit::darker(look.border, 0.2)), [&](cairo_t* c) {
        cairo_new_sub_path(c);
        p.move(c, C - 31, 668);
        p.curve(c, C - 10, 673, C + 10, 673, C + 31, 668);
        p.line(c, C + 30, 658);
        p.curve(c, C + 10, 662, C - 10, 662, C - 30, 658);
        cairo_close_path(c);
    }, 1.6);
}

// The anarkali's fitted leggings, gathered at the ankles, under the gown's hem.
void drawLeggings(cairo_t* cr, const Pen& p, const DressLook& look) {
    for (double side : {-1.0, 1.0}) {
        const double x = C + side * 20;
        const Build leg = [&](cairo_t* c) {
            cairo_new_sub_path(c);
            p.move(c, x - 12, 200);
            p.line(c, x + 12, 200);
            p.curve(c, x + 11, 170, x + 9, 150, x + 9, 132);
            p.line(c, x - 9, 132);
            p.curve(c, x - 9, 150, x - 11, 170, x - 12, 200);
            cairo_close_path(c);
        };
        shape(cr, p, clothFill(look.drape), leg);
        cairo_save(cr);
        clipTo(cr, leg);
        for (int i = 0; i < 5; ++i) {
            const double y = 138 + i * 8;
            cairo_new_path(cr);
            p.move(cr, x - 12, y + 2);
            p.curve(cr, x - 4, y - 2, x + 4, y + 3, x + 12, y);
            stroke(cr, p, kit::withAlpha(kit::darker(look.drape, 0.45), 0.6), 1.2);
        }
        cairo_restore(cr);
    }
}

void drawTrousers(cairo_t* cr, const Pen& p, const DressLook& look) {
    cloth(cr, p, clothFill(look.main), [&](cairo_t* c) { trousersPath(c, p); }, [&](cairo_t*) {
        // Each leg gathers at a band below the knee and flares from it in deep folds.
        for (double side : {-1.0, 1.0})
            for (int i = 0; i <= 6; ++i) {
                const double a = C + side * (10 + i * 7), b = C + side * (14 + i * 26);
                cairo_new_path(cr);
                p.move(cr, a, 330);
                p.curve(cr, a + (b - a) * 0.3, 260, b - (b - a) * 0.1, 200, b, kHemY - 10);
                stroke(cr, p, i % 2 ? kit::withAlpha(kit::darker(look.main, 0.45), 0.4) : kit::withAlpha(pal::white, 0.18), 6);
            }
        band(cr, p, 120, 318, 342, look, false);
        band(cr, p, kShararaHem + 20, kHemY - 30, kHemY + 40, look, true);
    });
}

// ---- drapes ---------------------------------------------------------------------------------------

// A sheer drape with a border down both long edges: `outline` is its shape, `edges` its two borders.
void sheer(cairo_t* cr, const Pen& p, const DressLook& look, const Build& outline, const Build& edges, double alpha) {
    const kit::Fill fill = kit::vertical(kit::withAlpha(kit::lighter(look.drape, 0.15), alpha), kit::withAlpha(look.drape, alpha));
    cloth(cr, p, fill, outline, [&](cairo_t*) {
        // A sprinkle of small gold flowers over the cloth.
        for (double y = 200; y < 800; y += 34)
            for (double x = 140 + std::fmod(y, 68) * 0.5; x < 660; x += 34)
                softSpot(cr, p, x, y, 2.6, 2.6, kit::withAlpha(kit::lighter(look.border, 0.3), 0.9));
        cairo_new_path(cr);
        edges(cr);
        stroke(cr, p, look.border, 7);
        cairo_new_path(cr);
        edges(cr);
        const double dash[] = {p.len(2), p.len(5)};
        cairo_set_dash(cr, dash, 2, 0);
        stroke(cr, p, kit::lighter(look.border, 0.55), 2.5);
    }, kLine * 0.9);
}

// The drape hanging behind the body on `side`: a dupatta, or a saree's pallu.
void drawBackDrape(cairo_t* cr, const Pen& p, const DressLook& look, double side) {
    const bool saree = look.garment == Garment::Saree;
    const double foot = saree ? 250 : 180, outX = saree ? 590 : 640;
    const auto X = [side](double x) { return mx(x, side); };
    const Build outline = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        p.move(c, X(C + 40), 786);
        p.curve(c, X(C + 80), 790, X(C + 110), 700, X(outX - 60), 480);
        p.curve(c, X(outX - 30), 380, X(outX), foot + 60, X(outX + 6), foot);
        p.curve(c, X(outX - 40), foot - 14, X(outX - 80), foot - 10, X(outX - 110), foot + 4);
        p.curve(c, X(outX - 110), 420, X(C + 80), 600, X(C + 56), 740);
        cairo_close_path(c);
    };
    const Build edges = [&](cairo_t* c) {
        p.move(c, X(C + 80), 778);
        p.curve(c, X(C + 120), 690, X(outX - 40), 470, X(outX + 4), foot + 6);
        p.move(c, X(outX - 108), foot + 10);
        p.curve(c, X(outX - 106), 420, X(C + 84), 600, X(C + 60), 740);
        p.move(c, X(outX + 6), foot + 4);
        p.curve(c, X(outX - 40), foot - 10, X(outX - 80), foot - 6, X(outX - 110), foot + 8);
    };
    sheer(cr, p, look, outline, edges, saree ? 0.96 : 0.82);
    // Tassels along the foot of the drape.
    for (int i = 0; i < 6; ++i) {
        const double x = X(outX - 104 + i * 21), y = foot - 4 - 6 * std::sin(i * 0.6);
        cairo_new_path(cr);
        p.move(cr, x, y + 4);
        p.line(cr, x, y - 8);
        stroke(cr, p, look.border, 2);
        shape(cr, p, kit::radial(kit::lighter(look.border, 0.5), look.border), [&](cairo_t* c) { p.ellipse(c, x, y - 10, 3, 3); }, 1);
    }
}

// A dupatta's fold over the shoulder on `side`.
void drawShoulderFold(cairo_t* cr, const Pen& p, const DressLook& look, double side) {
    const auto X = [side](double x) { return mx(x, side); };
    const Build outline = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        p.move(c, X(C + 34), 786);
        p.curve(c, X(C + 52), 792, X(C + 74), 786, X(C + 80), 770);
        p.curve(c, X(C + 86), 744, X(C + 96), 716, X(C + 104), 692);
        p.curve(c, X(C + 94), 690, X(C + 84), 698, X(C + 76), 706);
        p.curve(c, X(C + 70), 736, X(C + 54), 770, X(C + 34), 786);
        cairo_close_path(c);
    };
    const Build edges = [&](cairo_t* c) {
        p.move(c, X(C + 36), 786);
        p.curve(c, X(C + 54), 770, X(C + 70), 736, X(C + 76), 706);
    };
    sheer(cr, p, look, outline, edges, 0.85);
}

// The pallu rising from the left hip across the chest to the right shoulder.
void drawPallu(cairo_t* cr, const Pen& p, const DressLook& look) {
    const Build outline = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        p.move(c, C - 34, 664);
        p.curve(c, C - 10, 700, C + 20, 760, C + 36, 788);
        p.curve(c, C + 52, 794, C + 74, 788, C + 78, 770);
        p.curve(c, C + 50, 720, C + 26, 670, C + 6, 640);
        p.curve(c, C - 8, 640, C - 24, 650, C - 34, 664);
        cairo_close_path(c);
    };
    const Build edges = [&](cairo_t* c) {
        p.move(c, C - 32, 664);
        p.curve(c, C - 8, 700, C + 22, 760, C + 38, 788);
        p.move(c, C + 76, 772);
        p.curve(c, C + 50, 722, C + 26, 672, C + 6, 642);
    };
    sheer(cr, p, look, outline, edges, 0.98);
    cairo_save(cr);
    clipTo(cr, outline);
    for (int i = 1; i < 5; ++i) {
        cairo_new_path(cr);
        p.move(cr, C - 30 + i * 9, 662 - i * 5);
        p.curve(cr, C - 5 + i * 9, 702 - i * 4, C + 20 + i * 8, 750 - i * 3, C + 36 + i * 8, 788 - i * 4);
        stroke(cr, p, kit::withAlpha(kit::darker(look.drape, 0.45), 0.4), 1.6);
    }
    for (int i = 0; i < 4; ++i) motif(cr, p, look.motif, C + 2 + i * 14, 680 + i * 26, 11, look.border, 30);
    cairo_restore(cr);
}

// ---- whole dresses --------------------------------------------------------------------------------

}  // namespace

namespace paint {

// How far each cut's sleeves reach down the arm: caps on the blouses, to the elbow on the tunic,
// three quarters on the gown.
double sleeveReach(Garment g) {
    switch (g) {
        case Garment::Anarkali: return 0.72;
        case Garment::Sharara: return 0.46;
        default: return 0.2;
    }
}
}  // namespace paint

namespace {

// The side a dupatta hangs at: the sharara's on the viewer's left, the others' on the right.
double drapeSide(Garment g) { return g == Garment::Sharara ? -1 : 1; }

}  // namespace

namespace paint {

// The bangles take the dress's border colour, or bridal red beside a gold border.
Rgba bangleColour(const DressLook& look) {
    return look.border.r > 0.8 && look.border.g > 0.6 ? pal::bridalRed : look.border;
}

}  // namespace paint

namespace {

// The dress, over the body when `body` is set. `pen` places the whole; the upper body is lifted.
void drawOutfit(cairo_t* cr, const Pen& pen, const DressLook& look, bool body) {
    const Pen up = upperBody(pen);
    const Garment g = look.garment;
    cairo_save(cr);
    if (g != Garment::Anarkali) drawBackDrape(cr, up, look, drapeSide(g));
    if (body) drawFeet(cr, pen);
    if (g == Garment::Anarkali) drawLeggings(cr, pen, look);
    if (body) drawTorso(cr, up);
    if (g == Garment::Sharara) {
        drawTrousers(cr, pen, look);
        drawKurti(cr, up, look);
    } else {
        drawSkirt(cr, pen, look);
        drawBlouse(cr, up, look);
    }
    for (double side : {-1.0, 1.0}) {
        if (body) drawArm(cr, up, side, bangleColour(look));
        drawSleeve(cr, up, side, sleeveReach(g), look.blouse, look.border);
    }
    if (g == Garment::Saree) drawPallu(cr, up, look);
    else if (g != Garment::Anarkali) drawShoulderFold(cr, up, look, drapeSide(g));
    cairo_restore(cr);
}

}  // namespace

namespace paint {

void blousePath(cairo_t* cr, const Pen& p) {
    cairo_new_sub_path(cr);
    topEdge(cr, p);
    p.curve(cr, C + 60, 740, C + 50, 714, C + 40, 696);
    p.curve(cr, C + 20, 690, C - 20, 690, C - 40, 696);
    p.curve(cr, C - 50, 714, C - 60, 740, C - 64, 770);
    cairo_close_path(cr);
}

}  // namespace paint

// ---- the dresses' table -------------------------------------------------------------------------

namespace {
using kit::hex;
using G = Garment;
// Set 1: five lehengas, then five anarkalis (their leggings in the drape's colour).
const DressLook kSet1[10] = {
    {G::Lehenga, pal::bridalRed, pal::gold, pal::deepRed, hex(0xe0304a), Motif::Paisley, 1},
    {G::Lehenga, pal::magenta, pal::gold, hex(0xa0185e), hex(0xff7cc0), Motif::Lotus, 0},
    {G::Lehenga, pal::emerald, pal::gold, hex(0xd6246e), hex(0xf2c14e), Motif::Mandala, 1},
    {G::Lehenga, pal::marigold, hex(0xe02a6a), hex(0xe02a6a), hex(0xffd45a), Motif::Buti, 2},
    {G::Lehenga, pal::maroon, pal::gold, pal::maroon, hex(0xd0203a), Motif::Paisley, 2},
    {G::Anarkali, pal::pink, pal::gold, hex(0xe0508c), hex(0xd6246e), Motif::Lotus, 1},
    {G::Anarkali, hex(0xe8b84a), pal::bridalRed, pal::bridalRed, pal::bridalRed, Motif::Mandala, 0},
    {G::Anarkali, pal::deepRed, pal::gold, pal::deepRed, pal::emerald, Motif::Buti, 1},
    {G::Anarkali, pal::violet, pal::gold, hex(0x6a30b0), hex(0xf2c14e), Motif::Chevron, 2},
    {G::Anarkali, pal::teal, pal::magenta, pal::teal, pal::magenta, Motif::Paisley, 1},
};
// Set 2: five sarees, then five shararas (the tunic in the blouse's colour, the trousers in the main).
const DressLook kSet2[10] = {
    {G::Saree, pal::bridalRed, pal::gold, pal::deepRed, pal::bridalRed, Motif::Buti, 0},
    {G::Saree, pal::magenta, pal::emerald, pal::emerald, pal::magenta, Motif::Paisley, 0},
    {G::Saree, pal::emerald, pal::bridalRed, pal::bridalRed, pal::emerald, Motif::Lotus, 0},
    {G::Saree, hex(0xe8b84a), pal::maroon, pal::maroon, hex(0xe8b84a), Motif::Mandala, 0},
    {G::Saree, pal::marigold, pal::magenta, pal::magenta, pal::marigold, Motif::Buti, 1},
    {G::Sharara, pal::pink, pal::gold, hex(0xd6246e), hex(0xffc6de), Motif::Lotus, 0},
    {G::Sharara, pal::maroon, pal::gold, pal::bridalRed, hex(0xf2c14e), Motif::Paisley, 1},
    {G::Sharara, pal::violet, pal::marigold, hex(0xb07ce8), pal::marigold, Motif::Chevron, 0},
    {G::Sharara, pal::teal, pal::gold, hex(0x1f9e8e), hex(0xff8fbf), Motif::Mandala, 0},
    {G::Sharara, pal::cream, pal::bridalRed, pal::bridalRed, pal::bridalRed, Motif::Buti, 1},
};
}  // namespace

const DressLook& dressLook(int set, int number) {
    const int i = (number < 1 || number > 10) ? 0 : number - 1;
    return set == 2 ? kSet2[i] : kSet1[i];
}

void drawDressed(cairo_t* cr, const Pen& pen, const DressLook& look) { drawOutfit(cr, pen, look, true); }

void drawGarment(cairo_t* cr, const Pen& pen, const DressLook& look) { drawOutfit(cr, pen, look, false); }

void drawBare(cairo_t* cr, const Pen& pen) {
    // A plain cream slip: a short top and a straight underskirt, over the same body.
    const Pen up = upperBody(pen);
    const Rgba slip = kit::hex(0xfff3e6), trim = kit::hex(0xe8c8b0);
    cairo_save(cr);
    drawFeet(cr, pen);
    drawTorso(cr, up);
    shape(cr, pen, clothFill(slip), [&](cairo_t* c) { skirtPath(c, pen, kSareeCut); });
    shape(cr, up, clothFill(slip), [&](cairo_t* c) { blousePath(c, up); });
    for (double side : {-1.0, 1.0}) {
        drawArm(cr, up, side, pal::gold);
        drawSleeve(cr, up, side, 0.12, slip, trim);
    }
    cairo_restore(cr);
}

}  // namespace full_length
