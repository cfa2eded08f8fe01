#pragma once
// The bride's hand and foot for the mehndi stage, each described once in stage coordinates (design
// units, origin bottom-left, y up). The limb, its shading, its henna designs and its thumbnails are
// all drawn from the same model and cut out around the positions the stage gives them, so every
// layer lies in register with the others.
#include <cairo.h>

#include <functional>
#include <vector>

#include "stages/mehndi/mehndi_layout.h"
#include "tools/kit/picture.h"

namespace mehndi {

struct Pt {
    double x = 0, y = 0;
};

// A finger or a toe: a tapered capsule from a base buried in the palm or foot to a rounded tip.
struct Digit {
    Pt base, tip;
    double width = 0;
    // The point a share `t` of the way from base to tip, and the digit's width there.
    Pt at(double t) const { return {base.x + (tip.x - base.x) * t, base.y + (tip.y - base.y) * t}; }
    double widthAt(double t) const { return width * (1 - 0.18 * t); }
    // The direction from base to tip (unit) and across it.
    Pt along() const;
    Pt across() const { return {-along().y, along().x}; }
    void addPath(cairo_t* cr) const;
};

struct Limb {
    const mehndiLayout::Look* look = nullptr;
    std::vector<std::function<void(cairo_t*)>> skin;  // the skin's shapes, drawn as one
    std::vector<Digit> digits;                        // fingers or toes, thumb or big toe first
    Pt centre;                                        // middle of the palm or of the top of the foot
    Pt wrist;                                         // where the palm meets the wrist, or the ankle
    double wristWidth = 0;
};

const Limb& hand();
const Limb& foot();

// Sets the cairo matrix so that stage coordinates land in a picture of `size` placed at `at`.
void toStage(cairo_t* cr, eng::Vec2 at, eng::Size size);
// A transparent picture of `size`, its context set to stage coordinates around `at`.
kit::Picture stagePicture(eng::Vec2 at, eng::Size size);

// Adds every skin shape of the limb to the current path (for clipping, with the winding rule).
void addSkinPath(cairo_t* cr, const Limb& limb);

// The limb as it shows on the stage, with what it wears (bangles, the hem of the skirt).
kit::Picture limbPicture(const Limb& limb);
// The shading that lies over the limb and its henna: creases, folds, nails and the soft dark edge.
kit::Picture shadowPicture(const Limb& limb);
// 0..255 per pixel of a picture placed at `at`: bare skin that henna may cover, kept `inset` units
// inside the limb's edge and clear of what it wears.
std::vector<unsigned char> hennaArea(const Limb& limb, eng::Vec2 at, eng::Size size, int inset);

}  // namespace mehndi
