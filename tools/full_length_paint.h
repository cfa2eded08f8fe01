#pragma once
// Painting helpers and body parts shared by the full-length bride's files: the body
// (full_length_body.cpp), the dresses (full_length_dresses.cpp) and the face layers
// (full_length_bride.cpp). Everything is in dress-up stage coordinates through a bride::Pen.
#include "tools/full_length_bride.h"
#include "tools/items/pen_paint.h"
#include "tools/kit/gloss.h"

#include <cairo.h>

#include <functional>

namespace full_length::paint {

using bride::Pen;
using kit::Rgba;

inline constexpr double C = kCentreX;
inline constexpr double kLine = 2.4;  // outline width in stage units

using Build = std::function<void(cairo_t*)>;

// A filled shape in the house outline, `line` stage units wide.
inline void shape(cairo_t* cr, const Pen& p, const kit::Fill& fill, const Build& build, double line = kLine) {
    items::filled(cr, p, fill, build, line);
}
void clipTo(cairo_t* cr, const Build& build);
void stroke(cairo_t* cr, const Pen& p, Rgba c, double width);
// The skin is one fill fixed in stage space, so two layers that both draw a stretch of it match.
kit::Fill skinFill();
void skinSource(cairo_t* cr, const Pen& p);
// The current path `build` adds, filled with the skin and outlined.
void skinShape(cairo_t* cr, const Pen& p, const Build& build, double line = kLine);
kit::Fill clothFill(Rgba c);

// The upper body sits this much higher than its outlines are written, so the neck stays short
// under the close-up head; the skirt and the feet keep their place.
Pen upperBody(const Pen& pen);

// ---- the body (full_length_body.cpp) --------------------------------------------------------------
// Neck, shoulders, chest and midriff down to the hips, one outline.
void torsoPath(cairo_t* cr, const Pen& p);
void drawTorso(cairo_t* cr, const Pen& p);
// An arm with its hand resting on the hip, bangles on the wrist; `side` -1 is the viewer's left.
void drawArm(cairo_t* cr, const Pen& p, double side, Rgba bangle);
// A sleeve over the arm from the shoulder to `reach` (0 the shoulder, 1 the wrist), its cuff in `trim`.
void drawSleeve(cairo_t* cr, const Pen& p, double side, double reach, Rgba cloth, Rgba trim);
void drawFeet(cairo_t* cr, const Pen& p);

// ---- the dresses (full_length_dresses.cpp) --------------------------------------------------------
// The blouse or bodice over the chest, which the hair behind the head gives way to.
void blousePath(cairo_t* cr, const Pen& p);
void drawBlouse(cairo_t* cr, const Pen& p, const DressLook& look);
// How far down the arm the cut's sleeves reach (0 the shoulder, 1 the wrist).
double sleeveReach(Garment g);
Rgba bangleColour(const DressLook& look);

}  // namespace full_length::paint
