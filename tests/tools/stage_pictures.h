#pragma once
// Reading generated pictures and placing them on the 768 x 1024 stage (origin
// bottom left, y up) the way the game places sprites, for registration checks.
#include <cairo.h>

#include <map>
#include <memory>
#include <string>

namespace assetTest {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The named picture from the asset folder; a null surface if it cannot be read.
Surface loadPicture(const std::string& name);

// Pictures read once each, by name; a picture that cannot be read is null (and says so on stderr).
class PictureCache {
public:
    cairo_surface_t* get(const std::string& name);
    int width(const std::string& name);
    int height(const std::string& name);

private:
    std::map<std::string, Surface> pictures_;
};

struct Placed {
    std::string name;
    double x = 0, y = 0;          // stage position of the anchor
    double ax = 0.5, ay = 0.5;    // anchor as shares of width and height, from the bottom left
    double scale = 1;
};

// Alpha (0..255) of picture `pic` placed as `at`, at stage point (x, y); 0 outside it.
int alphaAt(cairo_surface_t* pic, const Placed& at, double x, double y);

// The highest stage y at which the placed picture is more than half opaque anywhere between x0 and
// x1 (stage units, sampled every unit); -infinity where it is clear all along.
double opaqueTop(cairo_surface_t* pic, const Placed& at, double x0, double x1);

// The makeup stage's tool panel ("Spa_Panel.png") where it rests while shown.
Placed makeupToolPanel();

// Draws the placed picture onto a stage-sized surface.
void drawPlaced(cairo_t* stage, cairo_surface_t* pic, const Placed& at);
// Draws it onto stage `column` of a sheet of stages side by side, clipped to that stage.
void drawInColumn(cairo_t* sheet, int column, cairo_surface_t* pic, const Placed& at);

}  // namespace assetTest
