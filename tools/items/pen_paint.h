#pragma once
// Painting helpers over a bride::Pen: shapes are given in model units and land wherever the pen's
// frame and placement put them, so one item drawing serves every shot of the bride.
#include "tools/bride_model.h"
#include "tools/kit/color.h"
#include "tools/kit/gloss.h"

#include <cairo.h>

#include <functional>

namespace items {

using kit::Rgba;

// The house outline width in model units.
inline constexpr double kOutline = 5.5;

void setSource(cairo_t* cr, Rgba c);

// Fills the path `build` adds (in pixels, built through the pen) and outlines it; `outline` in model units.
void filled(cairo_t* cr, const bride::Pen& pen, const kit::Fill& fill, const std::function<void(cairo_t*)>& build,
            double outline = kOutline);
// A soft round glow without outline: blush, shadow, sheen.
void softSpot(cairo_t* cr, const bride::Pen& pen, double x, double y, double rx, double ry, Rgba c);
// A round-capped stroke through the path `build` adds, `width` model units wide, optionally outlined.
void stroked(cairo_t* cr, const bride::Pen& pen, Rgba c, double width, const std::function<void(cairo_t*)>& build,
             double outline = 0);
// A cut stone of radius r (model units) with its facet sheen and one catch-light.
void gem(cairo_t* cr, const bride::Pen& pen, double x, double y, double r, Rgba colour);
// A teardrop stone hanging from (x, y), `length` long.
void dropGem(cairo_t* cr, const bride::Pen& pen, double x, double y, double r, double length, Rgba colour);
// A pearl or gold bead.
void bead(cairo_t* cr, const bride::Pen& pen, double x, double y, double r, Rgba colour);
// Beads of radius r spaced `step` apart along the cubic (x0, y0) .. (x3, y3).
void beadChain(cairo_t* cr, const bride::Pen& pen, const double (&pts)[8], double r, double step, Rgba colour);

// Gold and its shades.
Rgba gold();
kit::Fill goldFill();

}  // namespace items
