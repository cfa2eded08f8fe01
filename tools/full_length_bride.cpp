#include "tools/full_length_bride.h"

#include "tools/full_length_paint.h"

namespace full_length {

using namespace paint;
namespace pal = kit::palette;
using items::softSpot;

void drawFace(cairo_t* cr, const Pen& pen) {
    cairo_save(cr);
    // The neck, cut from the same torso the dresses draw, so the two meet without a seam.
    cairo_save(cr);
    // The window is 44 units wide around a 28-unit neck, which leaves room for the outline, and it
    // cuts off the torso below kNeckBottomY. The inner save and restore confine it to the neck;
    // otherwise the head would be cut to the same strip.
    cairo_new_path(cr);
    pen.move(cr, C - 22, kNeckBottomY);
    pen.line(cr, C + 22, kNeckBottomY);
    pen.line(cr, C + 22, 860);
    pen.line(cr, C - 22, 860);
    cairo_close_path(cr);
    cairo_clip(cr);
    drawTorso(cr, upperBody(pen));
    softSpot(cr, pen, C, 822, 16, 9, kit::withAlpha(pal::skinShade, 0.55));
    cairo_restore(cr);
    bride::drawPart(cr, headPen(pen), bride::Part::BareHead);
    cairo_restore(cr);
}

void drawBehindFace(cairo_t* cr, const Pen& pen) {
    const Pen up = upperBody(pen);
    cairo_save(cr);
    cairo_push_group(cr);
    bride::drawPart(cr, headPen(pen), bride::Part::HairBack);
    // The shoulders and the blouse stand in front of the hair: each cut on its own, as their outlines
    // overlap and run opposite ways.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_new_path(cr);
    torsoPath(cr, up);
    cairo_fill(cr);
    blousePath(cr, up);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    bride::drawPart(cr, headPen(pen), bride::Part::EyeWhites);
    cairo_restore(cr);
}

}  // namespace full_length
