// The full-length body seen through a close-up-model pen: the parts of the model that show her
// below the head (the torso and the two arms) are drawn from the dress-up bride's one body, in
// her first dress, so the title and the level cards show the same shoulders, arms and hands.
#include "tools/full_length_paint.h"

namespace full_length {

using namespace paint;

namespace {

// The dress these parts wear: the red lehenga, matching the model's own skirt.
const DressLook& modelDress() { return dressLook(1, 1); }

// Dress-up stage coordinates seen through a pen for the close-up model: the inverse of
// kHeadFrame first, so the body meets the head exactly as it does in dress-up.
Pen stagePen(const Pen& model) {
    const bride::Frame toModel{1 / kHeadFrame.scale, -kHeadFrame.dx / kHeadFrame.scale, -kHeadFrame.dy / kHeadFrame.scale};
    return upperBody({compose(toModel, model.frame), model.place});
}

}  // namespace

void drawModelTorso(cairo_t* cr, const Pen& model, double waistY) {
    const Pen up = stagePen(model);
    cairo_save(cr);
    // The midriff ends where the skirt's waistband begins, so the band drawn before stays on top.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, model.place.w, model.py(waistY));
    cairo_clip(cr);
    drawTorso(cr, up);
    drawBlouse(cr, up, modelDress());
    cairo_restore(cr);
}

void drawModelArm(cairo_t* cr, const Pen& model, double side) {
    const Pen up = stagePen(model);
    const DressLook& look = modelDress();
    drawArm(cr, up, side, bangleColour(look));
    drawSleeve(cr, up, side, sleeveReach(look.garment), look.blouse, look.border);
}

}  // namespace full_length
