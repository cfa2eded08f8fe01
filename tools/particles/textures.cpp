/*
 * Draws the small particle images on transparent square pictures, with positions and lengths taken
 * from size so that a texture can be made larger without retuning. Several start with a soft
 * radial glow and lay a crisp shape on top. Parts that share one translucent colour are collected
 * in a single path before painting, so their overlaps don't turn denser.
 */
#include "tools/particles/textures.h"

#include "tools/kit/gloss.h"
#include "tools/kit/shapes.h"

#include <cmath>
#include <numbers>

namespace particles {

namespace {
constexpr double kPi = std::numbers::pi;

constexpr kit::Rgba white(double alpha) { return {1, 1, 1, alpha}; }

// One value c serves as both x and y, so the glow sits on the diagonal. It falls from opaque white
// to aMid at 35% of r and to nothing at r.
void radialGlow(cairo_t* cr, double c, double r, double aMid) {
    kit::paintRadial(cr, c, c, r, {{0, white(1)}, {0.35, white(aMid)}, {1, white(0)}});
}
}  // namespace

kit::Picture softDotTexture(int size) {
    kit::Picture pic(size, size);
    radialGlow(pic.cr(), size / 2.0, size / 2.0, 0.6);
    return pic;
}

kit::Picture puffTexture(int size) {
    kit::Picture pic(size, size);
    cairo_t* cr = pic.cr();
    const double c = size / 2.0;
    // A few overlapping soft blobs make a cloud instead of a perfect disc.
    const double blobs[][3] = {{0, 0, 0.42}, {-0.16, 0.08, 0.3}, {0.17, 0.06, 0.3}, {0.02, -0.15, 0.28}};
    // Offsets and radii are shares of size, and no blob crosses the border: the third reaches 0.17
    // + 0.3 = 0.47 of size from the centre, under the 0.5 available. A larger one would be cut off
    // in a straight edge.
    for (const auto& b : blobs) {
        const double x = c + b[0] * size, y = c + b[1] * size, r = b[2] * size;
        // A dense white core that thins out smoothly: white vapour, even where a puff lies alone.
        kit::paintRadial(cr, x, y, r, {{0, white(0.9)}, {0.5, white(0.5)}, {1, white(0)}});
    }
    return pic;
}

kit::Picture starTexture(int size) {
    kit::Picture pic(size, size);
    cairo_t* cr = pic.cr();
    const double c = size / 2.0;
    kit::paintRadial(cr, c, c, c, {{0, white(0.5)}, {1, white(0)}});
    // A five-pointed star reaches further up than down, so its centre is set slightly low to
    // balance it.
    kit::softStar(cr, c, c * 1.04, c * 0.8, 5, 0.48);
    // The gradient starts up and left of the centre, which places the white highlight there and
    // lets the body warm towards the rim.
    cairo_pattern_t* body = cairo_pattern_create_radial(c * 0.9, c * 0.8, 0, c, c, c * 0.8);
    cairo_pattern_add_color_stop_rgba(body, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(body, 1, 1, 0.93, 0.75, 1);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(body);
    return pic;
}

kit::Picture sparkleTexture(int size) {
    kit::Picture pic(size, size);
    cairo_t* cr = pic.cr();
    const double c = size / 2.0;
    radialGlow(cr, c, c * 0.5, 0.4);
    // Four thin rays, long vertical and horizontal, short diagonals.
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        // Even steps lie on the axes and odd ones on the diagonals. At size 48 the rays are 23.52
        // and 12 pixels long.
        const double len = (i % 2 == 0) ? c * 0.98 : c * 0.5;
        kit::petal(cr, c, c, c + std::cos(a) * len, c + std::sin(a) * len, size * (i % 2 == 0 ? 0.09 : 0.06));
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    cairo_fill(cr);
    // Covers the hub where the narrow petal ends meet, still in the white set above.
    kit::circle(cr, c, c, size * 0.08);
    cairo_fill(cr);
    return pic;
}

kit::Picture snowflakeTexture(int size) {
    kit::Picture pic(size, size);
    cairo_t* cr = pic.cr();
    const double c = size / 2.0;
    radialGlow(cr, c, c * 0.7, 0.35);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
    // At size 40 the line is 3 wide. An arm of 16.4 plus the round cap of 1.5 ends at 17.9, inside
    // the half size of 20.
    cairo_set_line_width(cr, size * 0.075);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        const double dx = std::cos(a), dy = std::sin(a);
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, c + dx * c * 0.82, c + dy * c * 0.82);
        // Small side twigs.
        const double bx = c + dx * c * 0.5, by = c + dy * c * 0.5;
        for (double s : {-1.0, 1.0}) {
            // Twigs leave the arm's midpoint at 45 degrees to either side.
            const double b = a + s * kPi / 4;
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + std::cos(b) * c * 0.25, by + std::sin(b) * c * 0.25);
        }
    }
    // Stroked once for all arms; separate strokes would build up alpha at the centre.
    cairo_stroke(cr);
    return pic;
}

kit::Picture dropletTexture(int size) {
    kit::Picture pic(size, size);
    cairo_t* cr = pic.cr();
    const double c = size / 2.0;
    kit::circle(cr, c, c, c * 0.8);
    // Setting a source leaves the circle's path in place. The gradient begins up and left, and its
    // rim is bluer and more transparent than its core.
    cairo_pattern_t* p = cairo_pattern_create_radial(c * 0.8, c * 0.7, 0, c, c, c * 0.8);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0.85, 0.95, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.7, 0.88, 1, 0.55);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A small opaque glint on the same upper left side.
    kit::ellipse(cr, c * 0.75, c * 0.68, c * 0.22, c * 0.15);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_fill(cr);
    return pic;
}

}  // namespace particles
