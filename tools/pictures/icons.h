#pragma once
// White button icons with the warm outline, centred on (cx, cy), `s` across.
#include <cairo.h>

namespace art {

void play_icon(cairo_t* cr, double cx, double cy, double s);
void speaker_icon(cairo_t* cr, double cx, double cy, double s, bool muted);
void music_icon(cairo_t* cr, double cx, double cy, double s, bool off);
void house_icon(cairo_t* cr, double cx, double cy, double s);
void arrow_icon(cairo_t* cr, double cx, double cy, double s, bool right);
void gear_icon(cairo_t* cr, double cx, double cy, double s);
void stages_icon(cairo_t* cr, double cx, double cy, double s);  // four tiles: choose a stage
void apps_icon(cairo_t* cr, double cx, double cy, double s);    // more games
void video_icon(cairo_t* cr, double cx, double cy, double s);   // video channel

}  // namespace art
