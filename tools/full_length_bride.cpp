#include "tools/full_length_bride.h"

#include "tools/kit/gloss.h"
#include "tools/kit/ornaments.h"
#include "tools/kit/shapes.h"
#include "tools/items/pen_paint.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace full_length {

using bride::Pen;
using kit::Rgba;
namespace pal = kit::palette;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kLine = 2.4;  // outline width in stage units
constexpr double C = kCentreX;

using Build = std::function<void(cairo_t*)>;

using items::setSource;
using items::softSpot;

// A filled shape in the house outline, `line` stage units wide.
void shape(cairo_t* cr, const Pen& p, const kit::Fill& fill, const Build& build, double line = kLine) {
    items::filled(cr, p, fill, build, line);
}

void clipTo(cairo_t* cr, const Build& build) {
    cairo_new_path(cr);
    build(cr);
    cairo_clip(cr);
}

void stroke(cairo_t* cr, const Pen& p, Rgba c, double width) {
    setSource(cr, c);
    cairo_set_line_width(cr, p.len(width));
    cairo_stroke(cr);
}

// The skin is one fill fixed in stage space, so two layers that both draw a stretch of it match.
kit::Fill skinFill() { return kit::flat(pal::skin); }
void skinSource(cairo_t* cr, const Pen& p) {
    cairo_pattern_t* g = cairo_pattern_create_linear(p.px(C - 70), 0, p.px(C + 70), 0);
    const Rgba a = pal::skinLight, b = pal::skin;
    cairo_pattern_add_color_stop_rgba(g, 0, b.r, b.g, b.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.4, a.r, a.g, a.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, 1);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
}
void skinShape(cairo_t* cr, const Pen& p, const Build& build) {
    cairo_new_path(cr);
    build(cr);
    skinSource(cr, p);
    cairo_fill_preserve(cr);
    stroke(cr, p, pal::outline, kLine);
}

// ---- the body ------------------------------------------------------------------------------------

// Neck, shoulders, chest and midriff down to the hips, one outline.
void torsoPath(cairo_t* cr, const Pen& p) {
    cairo_new_sub_path(cr);
    p.move(cr, C - 14, 840);
    p.line(cr, C - 14, 800);
    p.curve(cr, C - 22, 790, C - 50, 786, C - 58, 780);
    p.curve(cr, C - 68, 774, C - 68, 760, C - 62, 748);
    p.curve(cr, C - 40, 710, C - 28, 680, C - 26, 655);
    p.line(cr, C - 30, 600);
    p.line(cr, C + 30, 600);
    p.line(cr, C + 26, 655);
    p.curve(cr, C + 28, 680, C + 40, 710, C + 62, 748);
    p.curve(cr, C + 68, 760, C + 68, 774, C + 58, 780);
    p.curve(cr, C + 50, 786, C + 22, 790, C + 14, 800);
    p.line(cr, C + 14, 840);
    cairo_close_path(cr);
}

void drawTorso(cairo_t* cr, const Pen& p) {
    skinShape(cr, p, [&](cairo_t* c) { torsoPath(c, p); });
    // Collarbones and the shade under the chin.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        p.move(cr, C + side * 8, 778);
        p.curve(cr, C + side * 20, 781, C + side * 30, 782, C + side * 40, 780);
        stroke(cr, p, kit::withAlpha(pal::skinShade, 0.7), 1.4);
    }
    cairo_restore(cr);
    softSpot(cr, p, C, 676, 5, 3, kit::withAlpha(pal::skinShade, 0.8));  // the navel
}

struct ArmPose {
    double shoulderX, shoulderY, elbowX, elbowY, wristX, wristY;
};
// Mirrored about the centre for the viewer's right arm.
constexpr ArmPose kArm{C - 54, 768, C - 70, 668, C - 62, 572};

double armX(double x, double side) { return side < 0 ? x : 2 * C - x; }

// An arm through shoulder, elbow and wrist: one outlined stroke, so the elbow shows no seam.
void limb(cairo_t* cr, const Pen& p, const double (&pts)[3][2], double width) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        p.move(cr, pts[0][0], pts[0][1]);
        p.curve(cr, pts[1][0], pts[1][1] + 30, pts[1][0], pts[1][1] + 10, pts[1][0], pts[1][1]);
        p.curve(cr, pts[1][0], pts[1][1] - 20, pts[2][0], pts[2][1] + 40, pts[2][0], pts[2][1]);
        if (pass == 0) {
            stroke(cr, p, pal::outline, width + 2 * kLine);
        } else {
            skinSource(cr, p);
            cairo_set_line_width(cr, p.len(width));
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

void drawArm(cairo_t* cr, const Pen& p, double side, const DressLook& look) {
    const ArmPose& a = kArm;
    const double sx = armX(a.shoulderX, side), ex = armX(a.elbowX, side), wx = armX(a.wristX, side);
    const double pts[3][2] = {{sx, a.shoulderY}, {ex, a.elbowY}, {wx, a.wristY}};
    limb(cr, p, pts, 20);
    // The hand, fingers together, resting against the skirt.
    shape(cr, p, skinFill(), [&](cairo_t* c) {
        cairo_new_sub_path(c);
        p.move(c, wx - 8, a.wristY + 2);
        p.curve(c, wx - 11, a.wristY - 14, wx - 6, a.wristY - 30, wx + side * -1, a.wristY - 32);
        p.curve(c, wx + 7, a.wristY - 30, wx + 11, a.wristY - 14, wx + 8, a.wristY + 2);
        cairo_close_path(c);
    });
    // Bangles stacked on the wrist, red and gold.
    for (int i = 0; i < 4; ++i) {
        const double by = a.wristY + 8 + i * 5.5, bx = wx + (ex - wx) * (i * 5.5 + 8) / (a.elbowY - a.wristY);
        const Rgba c = i % 2 ? pal::gold : look.border.r > 0.8 && look.border.g > 0.6 ? pal::bridalRed : look.border;
        shape(cr, p, kit::vertical(kit::lighter(c, 0.35), c), [&](cairo_t* cc) { p.ellipse(cc, bx, by, 11.5, 3.2); }, 1.3);
    }
    // A short puffed sleeve of the blouse over the shoulder.
    shape(cr, p, kit::vertical(kit::lighter(look.blouse, 0.15), kit::darker(look.blouse, 0.2)), [&](cairo_t* c) {
        cairo_new_sub_path(c);
        p.move(c, armX(C - 44, side), 784);
        p.curve(c, armX(C - 62, side), 786, armX(C - 72, side), 770, armX(C - 70, side), 748);
        p.curve(c, armX(C - 64, side), 742, armX(C - 52, side), 742, armX(C - 46, side), 748);
        cairo_close_path(c);
    });
    cairo_new_path(cr);
    p.move(cr, armX(C - 70, side), 750);
    p.curve(cr, armX(C - 64, side), 744, armX(C - 52, side), 744, armX(C - 46, side), 750);
    stroke(cr, p, look.border, 2.6);
}

void drawFeet(cairo_t* cr, const Pen& p) {
    for (double side : {-1.0, 1.0}) {
        const double x = C + side * 22;
        shape(cr, p, skinFill(), [&](cairo_t* c) { p.ellipse(c, x + side * 6, 126, 17, 9); });
        shape(cr, p, kit::radial(kit::lighter(pal::gold, 0.5), pal::goldDark), [&](cairo_t* c) { p.ellipse(c, x + side * 2, 134, 12, 3); }, 1.2);
    }
}

// ---- the garments --------------------------------------------------------------------------------

kit::Fill clothFill(Rgba c) { return kit::vertical(kit::lighter(c, 0.12), kit::darker(c, 0.28)); }

void blousePath(cairo_t* cr, const Pen& p) {
    cairo_new_sub_path(cr);
    p.move(cr, C - 64, 770);
    p.curve(cr, C - 58, 782, C - 44, 786, C - 30, 783);
    p.curve(cr, C - 20, 772, C - 8, 758, C, 752);
    p.curve(cr, C + 8, 758, C + 20, 772, C + 30, 783);
    p.curve(cr, C + 44, 786, C + 58, 782, C + 64, 770);
    p.curve(cr, C + 60, 740, C + 50, 714, C + 40, 696);
    p.curve(cr, C + 20, 690, C - 20, 690, C - 40, 696);
    p.curve(cr, C - 50, 714, C - 60, 740, C - 64, 770);
    cairo_close_path(cr);
}

void drawBlouse(cairo_t* cr, const Pen& p, const DressLook& look) {
    shape(cr, p, clothFill(look.blouse), [&](cairo_t* c) { blousePath(c, p); });
    cairo_save(cr);
    clipTo(cr, [&](cairo_t* c) { blousePath(c, p); });
    // A gold band along the neckline and the hem of the blouse, with a few sequins.
    cairo_new_path(cr);
    p.move(cr, C - 30, 783);
    p.curve(cr, C - 20, 772, C - 8, 758, C, 752);
    p.curve(cr, C + 8, 758, C + 20, 772, C + 30, 783);
    stroke(cr, p, look.border, 5);
    cairo_new_path(cr);
    p.move(cr, C - 44, 694);
    p.curve(cr, C - 20, 688, C + 20, 688, C + 44, 694);
    stroke(cr, p, look.border, 6);
    for (int i = 0; i < 7; ++i) {
        const double x = C - 30 + i * 10, y = 722 + 6 * std::sin(i * 1.3);
        softSpot(cr, p, x, y, 2.2, 2.2, kit::withAlpha(kit::lighter(look.border, 0.5), 0.9));
    }
    cairo_restore(cr);
    softSpot(cr, p, C - 22, 745, 12, 8, kit::withAlpha(pal::white, 0.25));
}

// The outline of a skirt from the waist to the hem, as offsets from the centre line: the
// lehenga a wide bell, the saree's lower drape close to the body and falling straight.
struct SkirtCut {
    double upper, middle;           // the side's control points at y 560 and 330
    double hemLeft, hemRight;       // the hem's corners
    double hemLift;                 // how far the corners rise above the hem line
    double hemLeftCtl, hemRightCtl;  // the hem curve's control points
};
constexpr SkirtCut kLehengaCut{80, 170, 198, 198, 12, 120, 120};
constexpr SkirtCut kSareeCut{56, 96, 112, 122, 8, 60, 70};

void skirtPath(cairo_t* cr, const Pen& p, const SkirtCut& k) {
    cairo_new_sub_path(cr);
    p.move(cr, C - 30, 664);
    p.curve(cr, C - k.upper, 560, C - k.middle, 330, C - k.hemLeft, kHemY + k.hemLift);
    const double sag = k.hemLift / 2;
    p.curve(cr, C - k.hemLeftCtl, kHemY - sag, C + k.hemRightCtl, kHemY - sag, C + k.hemRight, kHemY + k.hemLift);
    p.curve(cr, C + k.middle + (k.hemRight - k.hemLeft), 330, C + k.upper + (k.hemRight - k.hemLeft), 560, C + 30, 664);
    p.curve(cr, C + 10, 668, C - 10, 668, C - 30, 664);
    cairo_close_path(cr);
}

// Half the width of the skirt at height y, for placing motifs inside it.
double skirtHalfWidth(Garment g, double y) {
    const double t = (664 - y) / (664 - kHemY);
    const double reach = g == Garment::Lehenga ? 198 : 112;
    return 30 + (reach - 30) * std::pow(t, 0.85);
}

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

// A band of embroidery across the skirt between y0 (lower) and y1, with a row of small motifs.
// The hem's band runs on below the hem's curve (the skirt's outline clips it); a tier's band is
// curved at both edges like the hem.
void band(cairo_t* cr, const Pen& p, Garment g, double y0, double y1, const DressLook& look, bool hem) {
    const bool scallops = hem;
    const double w = skirtHalfWidth(g, y0) + 20;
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
    // Edges of the band.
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
    if (scallops) {
        for (int i = 0; i <= n * 2; ++i) {
            const double x = C - w + (2 * w) * i / std::max(1, n * 2);
            const double sag = 8 * (1 - std::pow((x - C) / w, 2));
            softSpot(cr, p, x, y1 - sag + 2, 3, 3, kit::lighter(look.border, 0.5));
        }
    }
}

void drawSkirt(cairo_t* cr, const Pen& p, const DressLook& look) {
    const Garment g = look.garment;
    const Build path = [&](cairo_t* c) { skirtPath(c, p, g == Garment::Lehenga ? kLehengaCut : kSareeCut); };
    cairo_new_path(cr);
    path(cr);
    kit::setFillSource(cr, clothFill(look.main));
    cairo_fill(cr);

    cairo_save(cr);
    clipTo(cr, path);
    // Folds fanning out from the waist: shade and sheen in turn.
    const int folds = g == Garment::Lehenga ? 9 : 5;
    for (int i = -folds; i <= folds; ++i) {
        const double top = C + i * (g == Garment::Lehenga ? 3.2 : 4.5);
        const double bottom = C + i * skirtHalfWidth(g, kHemY) / folds;
        cairo_new_path(cr);
        p.move(cr, top, 664);
        p.curve(cr, top + (bottom - top) * 0.3, 450, bottom - (bottom - top) * 0.1, 300, bottom, kHemY - 10);
        stroke(cr, p, i % 2 ? kit::withAlpha(kit::darker(look.main, 0.45), 0.35) : kit::withAlpha(pal::white, 0.16),
               g == Garment::Lehenga ? 7 : 5);
    }
    // Scattered motifs over the body of the skirt.
    const int rows = g == Garment::Lehenga ? 4 : 4;
    for (int row = 0; row < rows; ++row) {
        const double y = 600 - row * (g == Garment::Lehenga ? 95 : 100) - (look.tiers > 0 ? 0 : 10);
        const double hw = skirtHalfWidth(g, y) - 14;
        const double step = g == Garment::Lehenga ? 48 : 40;
        const int n = int(2 * hw / step);
        for (int i = 0; i <= n; ++i) {
            const double x = C - hw + (2 * hw) * (i + (row % 2) * 0.5) / std::max(1, n);
            if (x > C + hw) continue;
            motif(cr, p, look.motif, x, y, g == Garment::Lehenga ? 20 : 16, look.border, (i + row) % 2 ? 25 : -25);
        }
    }
    // Tiers of embroidery above the hem, and the broad hem itself.
    for (int t = 0; t < look.tiers; ++t) {
        const double y = 300 + t * 150;
        band(cr, p, g, y, y + 22, look, false);
    }
    band(cr, p, g, kHemY - 30, kHemY + (g == Garment::Lehenga ? 58 : 46), look, true);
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
    cairo_restore(cr);
    cairo_new_path(cr);
    path(cr);
    stroke(cr, p, pal::outline, kLine);
    // The waistband.
    shape(cr, p, kit::vertical(kit::lighter(look.border, 0.3), kit::darker(look.border, 0.2)), [&](cairo_t* c) {
        cairo_new_sub_path(c);
        p.move(c, C - 31, 668);
        p.curve(c, C - 10, 673, C + 10, 673, C + 31, 668);
        p.line(c, C + 30, 658);
        p.curve(c, C + 10, 662, C - 10, 662, C - 30, 658);
        cairo_close_path(c);
    }, 1.6);
}

// A sheer drape with a border down both long edges: `outline` is its shape, `edges` its two borders.
void sheer(cairo_t* cr, const Pen& p, const DressLook& look, const Build& outline, const Build& edges, double alpha) {
    cairo_new_path(cr);
    outline(cr);
    kit::setFillSource(cr, kit::vertical(kit::withAlpha(kit::lighter(look.drape, 0.15), alpha), kit::withAlpha(look.drape, alpha)));
    cairo_fill(cr);
    cairo_save(cr);
    clipTo(cr, outline);
    // A sprinkle of small gold flowers over the cloth.
    for (double y = 200; y < 800; y += 34)
        for (double x = C - 40 + std::fmod(y, 68) * 0.5; x < 660; x += 34)
            softSpot(cr, p, x, y, 2.6, 2.6, kit::withAlpha(kit::lighter(look.border, 0.3), 0.9));
    cairo_new_path(cr);
    edges(cr);
    stroke(cr, p, look.border, 7);
    cairo_new_path(cr);
    edges(cr);
    const double dash[] = {p.len(2), p.len(5)};
    cairo_set_dash(cr, dash, 2, 0);
    stroke(cr, p, kit::lighter(look.border, 0.55), 2.5);
    cairo_restore(cr);
    cairo_new_path(cr);
    outline(cr);
    stroke(cr, p, pal::outline, kLine * 0.9);
}

// The drape hanging behind the body on the viewer's right: a lehenga's dupatta or a saree's pallu.
void drawBackDrape(cairo_t* cr, const Pen& p, const DressLook& look) {
    const bool saree = look.garment == Garment::Saree;
    const double foot = saree ? 250 : 180, outX = saree ? 590 : 640;
    const Build outline = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        p.move(c, C + 40, 786);
        p.curve(c, C + 80, 790, C + 110, 700, outX - 60, 480);
        p.curve(c, outX - 30, 380, outX, foot + 60, outX + 6, foot);
        p.curve(c, outX - 40, foot - 14, outX - 80, foot - 10, outX - 110, foot + 4);
        p.curve(c, outX - 110, 420, C + 80, 600, C + 56, 740);
        cairo_close_path(c);
    };
    const Build edges = [&](cairo_t* c) {
        p.move(c, C + 80, 778);
        p.curve(c, C + 120, 690, outX - 40, 470, outX + 4, foot + 6);
        p.move(c, outX - 108, foot + 10);
        p.curve(c, outX - 106, 420, C + 84, 600, C + 60, 740);
        p.move(c, outX + 6, foot + 4);
        p.curve(c, outX - 40, foot - 10, outX - 80, foot - 6, outX - 110, foot + 8);
    };
    sheer(cr, p, look, outline, edges, saree ? 0.96 : 0.82);
    // Tassels along the foot of the drape.
    for (int i = 0; i < 6; ++i) {
        const double x = outX - 104 + i * 21, y = foot - 4 - 6 * std::sin(i * 0.6);
        cairo_new_path(cr);
        p.move(cr, x, y + 4);
        p.line(cr, x, y - 8);
        stroke(cr, p, look.border, 2);
        shape(cr, p, kit::radial(kit::lighter(look.border, 0.5), look.border), [&](cairo_t* c) { p.ellipse(c, x, y - 10, 3, 3); }, 1);
    }
}

// The drape's front: a dupatta's fold over the shoulder, or the pallu across the chest.
void drawFrontDrape(cairo_t* cr, const Pen& p, const DressLook& look) {
    if (look.garment == Garment::Lehenga) {
        const Build outline = [&](cairo_t* c) {
            cairo_new_sub_path(c);
            p.move(c, C + 34, 786);
            p.curve(c, C + 52, 792, C + 72, 786, C + 76, 770);
            p.curve(c, C + 80, 740, C + 76, 700, C + 82, 672);
            p.curve(c, C + 72, 676, C + 66, 690, C + 60, 700);
            p.curve(c, C + 62, 730, C + 52, 770, C + 34, 786);
            cairo_close_path(c);
        };
        const Build edges = [&](cairo_t* c) {
            p.move(c, C + 36, 786);
            p.curve(c, C + 54, 770, C + 62, 730, C + 62, 700);
        };
        sheer(cr, p, look, outline, edges, 0.85);
        return;
    }
    // The pallu rises from the left hip across the chest to the right shoulder.
    const Build outline = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        p.move(c, C - 34, 664);
        p.curve(c, C - 10, 700, C + 20, 760, C + 36, 788);
        p.curve(c, C + 52, 794, C + 72, 788, C + 74, 770);
        p.curve(c, C + 50, 720, C + 26, 670, C + 6, 640);
        p.curve(c, C - 8, 640, C - 24, 650, C - 34, 664);
        cairo_close_path(c);
    };
    const Build edges = [&](cairo_t* c) {
        p.move(c, C - 32, 664);
        p.curve(c, C - 8, 700, C + 22, 760, C + 38, 788);
        p.move(c, C + 72, 772);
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

}  // namespace

// ---- the dresses -----------------------------------------------------------------------------

namespace {
using kit::hex;
const DressLook kLehengas[10] = {
    {Garment::Lehenga, pal::bridalRed, pal::gold, pal::deepRed, hex(0xe0304a), Motif::Paisley, 1},
    {Garment::Lehenga, pal::magenta, pal::gold, hex(0xa0185e), hex(0xff7cc0), Motif::Lotus, 0},
    {Garment::Lehenga, pal::emerald, pal::gold, hex(0xd6246e), hex(0xf2c14e), Motif::Mandala, 1},
    {Garment::Lehenga, pal::marigold, hex(0xe02a6a), hex(0xe02a6a), hex(0xffd45a), Motif::Buti, 2},
    {Garment::Lehenga, pal::maroon, pal::gold, pal::maroon, hex(0xd0203a), Motif::Paisley, 2},
    {Garment::Lehenga, pal::pink, pal::gold, hex(0xe0508c), hex(0xffc6de), Motif::Lotus, 1},
    {Garment::Lehenga, hex(0xe8b84a), pal::bridalRed, pal::bridalRed, hex(0xd0203a), Motif::Mandala, 0},
    {Garment::Lehenga, pal::deepRed, pal::emerald, pal::emerald, hex(0x2ab57a), Motif::Buti, 1},
    {Garment::Lehenga, pal::violet, pal::gold, hex(0x6a30b0), hex(0xd0a8ff), Motif::Chevron, 2},
    {Garment::Lehenga, pal::teal, pal::magenta, pal::magenta, hex(0xff8fbf), Motif::Paisley, 1},
};
const DressLook kSarees[10] = {
    {Garment::Saree, pal::bridalRed, pal::gold, pal::deepRed, pal::bridalRed, Motif::Buti, 0},
    {Garment::Saree, pal::magenta, pal::emerald, pal::emerald, pal::magenta, Motif::Paisley, 0},
    {Garment::Saree, pal::emerald, pal::bridalRed, pal::bridalRed, pal::emerald, Motif::Lotus, 0},
    {Garment::Saree, hex(0xe8b84a), pal::maroon, pal::maroon, hex(0xe8b84a), Motif::Mandala, 0},
    {Garment::Saree, pal::marigold, pal::magenta, pal::magenta, pal::marigold, Motif::Buti, 1},
    {Garment::Saree, pal::pink, pal::gold, hex(0xd6246e), pal::pink, Motif::Lotus, 0},
    {Garment::Saree, pal::maroon, pal::gold, pal::maroon, pal::maroon, Motif::Paisley, 1},
    {Garment::Saree, pal::violet, pal::marigold, pal::marigold, pal::violet, Motif::Chevron, 0},
    {Garment::Saree, pal::teal, pal::gold, hex(0xd0203a), pal::teal, Motif::Mandala, 0},
    {Garment::Saree, pal::cream, pal::bridalRed, pal::bridalRed, pal::cream, Motif::Buti, 1},
};
}  // namespace

const DressLook& dressLook(int set, int number) {
    const int i = (number < 1 || number > 10) ? 0 : number - 1;
    return set == 2 ? kSarees[i] : kLehengas[i];
}

namespace {
// The upper body sits this much higher than its outlines are written, so the neck stays short
// under the close-up head; the skirt and the feet keep their place.
constexpr double kUpperBodyLift = -2;
Pen upperBody(const Pen& pen) { return {compose({1, 0, kUpperBodyLift}, pen.frame), pen.place}; }
}  // namespace

void drawDressed(cairo_t* cr, const Pen& pen, const DressLook& look) {
    const Pen up = upperBody(pen);
    cairo_save(cr);
    drawBackDrape(cr, up, look);
    drawFeet(cr, pen);
    drawTorso(cr, up);
    drawSkirt(cr, pen, look);
    drawBlouse(cr, up, look);
    drawArm(cr, up, -1, look);
    drawArm(cr, up, 1, look);
    drawFrontDrape(cr, up, look);
    cairo_restore(cr);
}

void drawGarment(cairo_t* cr, const Pen& pen, const DressLook& look) {
    const Pen up = upperBody(pen);
    cairo_save(cr);
    drawBackDrape(cr, up, look);
    drawSkirt(cr, pen, look);
    drawBlouse(cr, up, look);
    drawFrontDrape(cr, up, look);
    cairo_restore(cr);
}

void drawFace(cairo_t* cr, const Pen& pen) {
    cairo_save(cr);
    // The neck, cut from the same torso the dresses draw, so the two meet without a seam.
    cairo_save(cr);
    cairo_new_path(cr);
    pen.move(cr, C - 22, kNeckBottomY);
    pen.line(cr, C + 22, kNeckBottomY);
    pen.line(cr, C + 22, 860);
    pen.line(cr, C - 22, 860);
    cairo_close_path(cr);
    cairo_clip(cr);
    drawTorso(cr, upperBody(pen));
    softSpot(cr, pen, C, 822, 16, 9, kit::withAlpha(pal::skinShade, 0.55));
    cairo_restore(cr);
    bride::drawPart(cr, headPen(pen), bride::Part::BareHead);
    cairo_restore(cr);
}

void drawBehindFace(cairo_t* cr, const Pen& pen) {
    const Pen up = upperBody(pen);
    cairo_save(cr);
    cairo_push_group(cr);
    bride::drawPart(cr, headPen(pen), bride::Part::HairBack);
    // The shoulders and the blouse stand in front of the hair: each cut on its own, as their outlines
    // overlap and run opposite ways.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_new_path(cr);
    torsoPath(cr, up);
    cairo_fill(cr);
    blousePath(cr, up);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    bride::drawPart(cr, headPen(pen), bride::Part::EyeWhites);
    cairo_restore(cr);
}

}  // namespace full_length
