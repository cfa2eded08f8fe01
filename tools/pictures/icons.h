#pragma once
// White button icons with the warm outline, centred on (cx, cy), `s` across.
#include <cairo.h>

namespace art {

void playIcon(cairo_t* cr, double cx, double cy, double s);
void speakerIcon(cairo_t* cr, double cx, double cy, double s, bool muted);
void musicIcon(cairo_t* cr, double cx, double cy, double s, bool off);
void houseIcon(cairo_t* cr, double cx, double cy, double s);
void arrowIcon(cairo_t* cr, double cx, double cy, double s, bool right);
void gearIcon(cairo_t* cr, double cx, double cy, double s);
void stagesIcon(cairo_t* cr, double cx, double cy, double s);  // four tiles: choose a stage
void appsIcon(cairo_t* cr, double cx, double cy, double s);    // more games
void videoIcon(cairo_t* cr, double cx, double cy, double s);   // video channel

}  // namespace art
