#pragma once
// The spa's objects, drawn once and used at two sizes: as thumbnails on the
// tool tray and as the tools held over the face. Each draws into `cr` in
// picture coordinates (y down) around the point it is given.
#include "tools/kit/color.h"

#include <cairo.h>

namespace spa {

// Paste colours of the three masks: green clay, turmeric, rose.
kit::Rgba maskColour(int mask);

void soapBar(cairo_t* cr, double cx, double cy, double s);
void soapDish(cairo_t* cr, double cx, double cy, double s);
void bubbles(cairo_t* cr, double cx, double cy, double s);
// A hand shower seen from the front: the spray plate centred at (cx, cy), the
// handle going down by `handle` units.
void shower(cairo_t* cr, double cx, double cy, double s, double handle);
void towelFolded(cairo_t* cr, double cx, double cy, double s);
void towelBunched(cairo_t* cr, double cx, double cy, double s);
void maskBowl(cairo_t* cr, double cx, double cy, double s, int mask);
// An upright mask brush: bristle tip at (x, tipY), handle end at (x, endY).
void maskBrush(cairo_t* cr, double x, double tipY, double endY, double width, int mask);
// A gel patch for under the eye; `side` -1 for the viewer's left eye, +1 right.
void eyePad(cairo_t* cr, double cx, double cy, double s, int side);
// Tweezers from their tips at (tx, ty) to the joined end at (ex, ey).
void tweezers(cairo_t* cr, double tx, double ty, double ex, double ey, double width, bool open);
// A blemish extractor: its loop at (tx, ty), its handle ending at (ex, ey).
void pimpleTool(cairo_t* cr, double tx, double ty, double ex, double ey, double width);
void cucumberSlice(cairo_t* cr, double cx, double cy, double r);
// A facial steamer: its nozzle outlet at (cx, top), its base resting at `bottom`.
void steamer(cairo_t* cr, double cx, double top, double bottom, double s);
void plate(cairo_t* cr, double cx, double cy, double w, double h, kit::Rgba rim);

}  // namespace spa
