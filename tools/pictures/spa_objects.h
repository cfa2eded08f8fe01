#pragma once
// The spa's objects, drawn once and used at two sizes: as thumbnails on the
// tool tray and as the tools held over the face. Each draws into `cr` in
// picture coordinates (y down) around the point it is given.
#include "tools/kit/color.h"

#include <cairo.h>

namespace spa {

// Paste colours of the three masks: green clay, turmeric, rose.
kit::Rgba mask_colour(int mask);

void soap_bar(cairo_t* cr, double cx, double cy, double s);
void soap_dish(cairo_t* cr, double cx, double cy, double s);
void bubbles(cairo_t* cr, double cx, double cy, double s);
// A hand shower seen from the front: the spray plate centred at (cx, cy), the
// handle going down by `handle` units.
void shower(cairo_t* cr, double cx, double cy, double s, double handle);
void towel_folded(cairo_t* cr, double cx, double cy, double s);
void towel_bunched(cairo_t* cr, double cx, double cy, double s);
void mask_bowl(cairo_t* cr, double cx, double cy, double s, int mask);
// An upright mask brush: bristle tip at (x, tip_y), handle end at (x, end_y).
void mask_brush(cairo_t* cr, double x, double tip_y, double end_y, double width, int mask);
// A gel patch for under the eye; `side` -1 for the viewer's left eye, +1 right.
void eye_pad(cairo_t* cr, double cx, double cy, double s, int side);
// Tweezers from their tips at (tx, ty) to the joined end at (ex, ey).
void tweezers(cairo_t* cr, double tx, double ty, double ex, double ey, double width, bool open);
// A blemish extractor: its loop at (tx, ty), its handle ending at (ex, ey).
void pimple_tool(cairo_t* cr, double tx, double ty, double ex, double ey, double width);
void cucumber_slice(cairo_t* cr, double cx, double cy, double r);
// A facial steamer: its nozzle outlet at (cx, top), its base resting at `bottom`.
void steamer(cairo_t* cr, double cx, double top, double bottom, double s);
void plate(cairo_t* cr, double cx, double cy, double w, double h, kit::Rgba rim);

}  // namespace spa
