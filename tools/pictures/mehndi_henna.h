#pragma once
// Henna drawn the way a cone draws it: fine lines, dots, outlined petals and filled caps, in stage
// coordinates. The motifs only add geometry to an ink layer; hennaPicture stains the skin with it.
#include <cairo.h>

#include <functional>
#include <vector>

#include "tools/kit/color.h"
#include "tools/kit/picture.h"
#include "tools/pictures/mehndi_limbs.h"

namespace mehndi {

// Line widths of the cone: a hairline, the usual line, a bold outline.
inline constexpr double kFine = 2;
inline constexpr double kLine = 3.2;
inline constexpr double kBold = 4.6;

void dot(cairo_t* cr, Pt c, double r);
void dotsAlong(cairo_t* cr, Pt a, Pt b, int count, double r);
void dotRing(cairo_t* cr, Pt c, double r, int count, double dotR, double turnDeg = 0);
void ring(cairo_t* cr, Pt c, double r, double width = kLine);
// A smooth line through the points.
void curve(cairo_t* cr, const std::vector<Pt>& points, double width = kLine);
// Petals standing out from radius r0 to r1; filled ones are solid, the others outlined with a vein.
void petalRing(cairo_t* cr, Pt c, double r0, double r1, int count, double width, bool filled, double turnDeg = 0);
// Round bumps around a circle, as the edge of a mandala.
void scallopRing(cairo_t* cr, Pt c, double r, int count, double width = kLine);
// A round mandala: flower centre, petal rings, dot rings and a scalloped edge; `style` varies it.
void mandala(cairo_t* cr, Pt c, double r, int style);
// A flower of `petals` outlined petals round a filled centre.
void flower(cairo_t* cr, Pt c, double r, int petals, double turnDeg = 0);
void leaf(cairo_t* cr, Pt base, double angleDeg, double length, double width);
// A vine through the points with leaves on alternate sides and a curl at its end.
void vine(cairo_t* cr, const std::vector<Pt>& points, double leafLength, int leafEvery = 2);
// A paisley `size` long with its round head at c and its tip pointing along angleDeg.
void paisley(cairo_t* cr, Pt c, double size, double angleDeg, int style);
// A lotus standing on `base`, `size` tall: outlined petals fanning up, each with an inner line.
void lotus(cairo_t* cr, Pt base, double size);
// Crossing lines `spacing` apart over the area drawn by `clip`, with a dot at every crossing.
void lattice(cairo_t* cr, const std::function<void(cairo_t*)>& clip, double spacing, double angleDeg, bool dots);
// The tip of a finger or toe filled solid from `from` (share of its length) to the end.
void digitCap(cairo_t* cr, const Digit& d, double from);
// Two lines across a digit at `t`, with dots (style 0), a zigzag (1) or scallops (2) between.
void digitBand(cairo_t* cr, const Digit& d, double t, int style);
// Dots along the middle of a digit from t0 to t1.
void digitDots(cairo_t* cr, const Digit& d, double t0, double t1, int count);
// A zigzag between two parallel lines from a to b, `height` across.
void zigzagBand(cairo_t* cr, Pt a, Pt b, double height, int teeth);
void spiral(cairo_t* cr, Pt c, double r, double turns, double turnDeg = 0);
// Rays fanning out from c between the angles, from radius r0 to r1.
void rays(cairo_t* cr, Pt c, double r0, double r1, double fromDeg, double toDeg, int count);
// Concentric arcs round c between the angles, with dots on the outermost.
void arcs(cairo_t* cr, Pt c, double r0, double step, int count, double fromDeg, double toDeg);

// The stain's colours: deepest where it is darkest (the middle of the design), lighter at the edge.
struct Stain {
    kit::Rgba deep;
    kit::Rgba light;
};

// The design drawn by `draw` onto the bare skin of the limb, in the picture the stage places at the
// half's design position.
kit::Picture hennaPicture(const Limb& limb, const std::function<void(cairo_t*)>& draw, Stain stain);

}  // namespace mehndi
