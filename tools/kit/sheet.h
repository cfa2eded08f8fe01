#pragma once
// Contact sheets for review: a white picture of cells, pictures or parts of them scaled into the
// cells, captions in one plain dark style, and the sheet written as a program's last step.
#include "tools/kit/picture.h"
#include "tools/kit/text.h"

#include <cairo.h>

#include <string>

namespace kit {

// A part of a picture, in its pixels (origin top left).
struct Area {
    double x = 0, y = 0, w = 0, h = 0;
};

// A sheet of w x h pixels, painted white.
Picture whiteSheet(int w, int h);

// The sheets' captions: the asset folder's sans font, `size` px, dark and without outline or shadow.
TextStyle captionStyle(const std::string& assetDir, double size);

// Paints the whole of `picture` scaled by `scale`, its top left corner at (x, y).
void paintScaled(cairo_t* cr, cairo_surface_t* picture, double x, double y, double scale);
// Paints only the part `from` of `picture`, scaled by `scale`, its top left corner at (x, y).
void paintPart(cairo_t* cr, cairo_surface_t* picture, const Area& from, double x, double y, double scale);

// Writes the sheet's PNG to `path`: main's status, 0, or 1 after one line naming `program` and why.
int writeSheet(const Picture& sheet, const char* path, const char* program);

}  // namespace kit
