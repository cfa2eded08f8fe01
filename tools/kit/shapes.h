#pragma once
// Path builders. Each adds a closed sub-path to the current path of `cr` in user
// coordinates; filling and stroking is left to the caller (see gloss.h).
#include <cairo.h>

#include <functional>

namespace kit {

using Shape = std::function<void(cairo_t*)>;

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void circle(cairo_t* cr, double cx, double cy, double r);
// A star with `points` tips; `inner` is the inner radius as a share of `r`.
void star(cairo_t* cr, double cx, double cy, double r, int points, double inner, double rotationDeg = -90);
// Star with rounded tips, as children's games draw them.
void softStar(cairo_t* cr, double cx, double cy, double r, int points, double inner);
void heart(cairo_t* cr, double cx, double cy, double size);
// A teardrop whose round end sits at (cx, cy) and whose tip points along `angleDeg`.
void teardrop(cairo_t* cr, double cx, double cy, double r, double length, double angleDeg);
// A pointed petal from (x0, y0) to (x1, y1), `width` across at its middle.
void petal(cairo_t* cr, double x0, double y0, double x1, double y1, double width);

Shape roundedRectShape(double x, double y, double w, double h, double r);
Shape ellipseShape(double cx, double cy, double rx, double ry);
Shape circleShape(double cx, double cy, double r);

}  // namespace kit
