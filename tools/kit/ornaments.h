#pragma once
// Indian ornament motifs for panels, frames, dresses and henna.
#include "tools/kit/color.h"

#include <cairo.h>

#include <vector>

namespace kit {

struct Point {
    double x = 0, y = 0;
};

// A paisley (boteh) of height `size`, its tip curling at `angleDeg`.
void paisley(cairo_t* cr, double cx, double cy, double size, double angleDeg, Rgba body, Rgba detail, double line = 2.5);
// A round mandala of radius r: rings of petals, dots and a flower centre.
void mandala(cairo_t* cr, double cx, double cy, double r, Rgba main, Rgba accent, double alpha = 1.0);
// A lotus flower sitting on (cx, cy), `size` across.
void lotus(cairo_t* cr, double cx, double cy, double size, Rgba petalLight, Rgba petalDark, double outline = 2.5);
// A vine through `points` (a smooth curve) with leaves on alternate sides.
void vine(cairo_t* cr, const std::vector<Point>& points, Rgba stem, Rgba leaf, double width, double leafSize);
// A row of small scallops along a line, as on a border.
void scallopBorder(cairo_t* cr, double x0, double x1, double y, double r, Rgba color, double line);
// A jali: rows of outlined diamonds `size` across, `step` apart, every other row shifted by half a
// step, over the picture from the top down to `bottom`, `width` wide.
void jali(cairo_t* cr, double width, double bottom, double step, double size, Rgba color, double line);

}  // namespace kit
