#pragma once
// Make-up products as a child knows them, drawn in picture pixels: lipstick tubes, pressed-powder
// pans and brushes. The thumbnails, the tool buttons and the dragged tools share them, so a shade
// looks the same on its card, in the panel and in the hand.
#include "tools/kit/color.h"

#include <cairo.h>

namespace items {

// A lipstick standing upright, its base's bottom centre at (cx, bottom), `height` tall overall;
// the bullet's slanted tip ends `height` above the bottom.
void drawLipstick(cairo_t* cr, double cx, double bottom, double height, kit::Rgba shade);
// A lipstick cap, the same width as a tube `height` tall, standing on (cx, bottom).
void drawLipstickCap(cairo_t* cr, double cx, double bottom, double height);
// A round pan of pressed powder in a gold ring: eyeshadow (shimmer specks) or blush (a flower pressed in).
void drawPan(cairo_t* cr, double cx, double cy, double r, kit::Rgba colour, kit::Rgba shimmer, bool flower);
// A make-up brush standing upright: the tuft's centre at (cx, tuftY), the handle's end at (cx, endY).
// `tuft` is the tuft's width; `loaded`, if its alpha is above 0, tints the tuft's tip.
void drawBrush(cairo_t* cr, double cx, double tuftY, double endY, double tuft, kit::Rgba handle, kit::Rgba loaded);

}  // namespace items
