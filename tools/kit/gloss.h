#pragma once
// The house style for a shape: soft drop shadow, gradient body, one highlight,
// thick dark-brown outline.
#include "tools/kit/color.h"
#include "tools/kit/shapes.h"

#include <initializer_list>

namespace kit {

struct Fill {
    enum class Kind { Flat, Radial, Vertical };
    Kind kind = Kind::Radial;
    Rgba light;  // centre (radial) or top (vertical)
    Rgba dark;   // edge or bottom
};

Fill radial(Rgba light, Rgba dark);
Fill vertical(Rgba top, Rgba bottom);
Fill flat(Rgba c);

struct Gloss {
    double outline = 5;          // outline width; 0 for none
    Rgba outlineColor = palette::outline;
    double shadowDx = 0, shadowDy = 6, shadowBlur = 8;  // shadow offset and softness
    double shadowAlpha = 0.35;  // 0 for no shadow
    double highlight = 0.55;     // highlight strength; 0 for none
};

// Sets `fill` as the source for the extents of the current path.
void setFillSource(cairo_t* cr, const Fill& fill);
// Draws `shape` in the house style.
void glossy(cairo_t* cr, const Shape& shape, const Fill& fill, const Gloss& style = {});
// Only the soft shadow of `shape`.
void dropShadow(cairo_t* cr, const Shape& shape, double dx, double dy, double blur, Rgba color);
// Only the highlight: a soft white sheen over the upper part of `shape`.
void highlight(cairo_t* cr, const Shape& shape, double strength);
// Fill then outline, without shadow or highlight.
void fillOutline(cairo_t* cr, const Shape& shape, const Fill& fill, double outline, Rgba outlineColor = palette::outline);
// A round-capped straight line in `color`, inside a house-outline line `outerWidth` wide.
void outlinedLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, double outerWidth, Rgba color);

// One colour of a gradient, at `at` from 0 (centre) to 1 (edge).
struct Stop {
    double at;
    Rgba color;
};
// Paints the whole clip with a round gradient from (cx, cy) out to `r`: glows, puffs, soft dabs.
void paintRadial(cairo_t* cr, double cx, double cy, double r, std::initializer_list<Stop> stops);

}  // namespace kit
