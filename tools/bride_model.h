#pragma once
// The bride as one model. Her geometry is described once, in the coordinates of
// the close-up stage (design units, origin bottom-left, y up; the face oval spans
// x 235..535 and y 395..800). Other shots show the same model through a Frame
// (a uniform scale and an offset into their own stage coordinates). Each layer
// picture is cut out around its own position (Placement), so that every layer
// drawn from the model lands in register with the others.
#include "tools/kit/color.h"
#include "tools/kit/picture.h"

#include <cairo.h>

namespace bride {

// Maps model coordinates into one shot's stage coordinates.
struct Frame {
    double scale = 1, dx = 0, dy = 0;
    double x(double mx) const { return mx * scale + dx; }
    double y(double my) const { return my * scale + dy; }
};

// A layer picture placed with its centre at (cx, cy) in stage coordinates.
struct Placement {
    double cx = 0, cy = 0;
    int w = 0, h = 0;
};

// Model points to picture pixels: stage point (x, y) lands at (x - cx + w/2, h/2 - (y - cy)).
struct Pen {
    Frame frame;
    Placement place;
    double px(double mx) const { return frame.x(mx) - place.cx + place.w / 2.0; }
    double py(double my) const { return place.h / 2.0 - (frame.y(my) - place.cy); }
    double len(double v) const { return v * frame.scale; }
    void move(cairo_t* cr, double x, double y) const { cairo_move_to(cr, px(x), py(y)); }
    void line(cairo_t* cr, double x, double y) const { cairo_line_to(cr, px(x), py(y)); }
    void curve(cairo_t* cr, double x1, double y1, double x2, double y2, double x3, double y3) const {
        cairo_curve_to(cr, px(x1), py(y1), px(x2), py(y2), px(x3), py(y3));
    }
    void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) const;
};

// The parts the model is cut into. New stages add their own parts here.
enum class Part {
    HairBack,    // long hair and braid behind the head and shoulders
    Skirt,       // lehenga from the waist to the hem, with the feet beneath it
    // The torso and the arms are the full-length bride's body (tools/full_length_body.cpp) seen
    // through this model's frame, so every full-length shot shows the same shoulders and hands.
    Torso,       // neck, shoulders, bodice, midriff, necklace
    ArmLeft,     // the bride's right arm on the viewer's left, hand resting on the hip
    ArmRight,    // the viewer's right arm
    Head,        // face skin, ears, nose, lips, cheeks, bindi, earrings
    EyesOpen,    // both eyes open, with lashes
    EyesClosed,  // both eyes closed, for blinks
    Brows,       // both brows
    HairFront,   // the hair that frames the face, with the tikka
    // The close-up parts, cut apart so that the eyes and lips can change under
    // and over the skin.
    EyeWhites,   // the whites of both eyes, a little larger than the eye openings
    Irises,      // irises and pupils with their catch-lights, kept inside the whites
    BareBody,    // back hair, shoulders, bodice, neck and face skin without jewellery
                 // or lips, with the eye openings left transparent
    EyeLiner,    // upper lid lines with a small wing
    Lashes,      // upper lashes
    ClosedLids,  // skin-coloured closed lids that cover the open eyes, with lashes
    Lips,        // the lips alone
    HairFrame,   // the whole head of hair with the face, ears and neck cut out,
                 // so it can lie over the face layers and frame them
    BareHead,    // face skin, ears and nose alone, with the eye openings left transparent
};

// Regions of the close-up face, as paths (for clipping masks, dirt and checks).
enum class Area {
    Face,       // the face oval
    Eyes,       // both eye openings
    Lips,       // the mouth
    HairFront,  // the hair that lies over the forehead and temples
    Ears,       // both ears
};
// Adds the area's sub-paths to the current path of `cr`.
void addAreaPath(cairo_t* cr, const Pen& pen, Area area);

// Centres of the eyes in model coordinates.
inline constexpr double kEyeCentreX[2] = {286, 487};

// The smiling mouth, described once for every shot that draws it (model coordinates): parted
// lips showing a crescent of teeth, with corners that rise above the centre.
namespace mouth {
inline constexpr double kCentreX = 385.5;
inline constexpr double kCentreY = 462;    // where the upper lip meets the teeth, at the centre
inline constexpr double kHalfWidth = 46;   // centre to a corner
inline constexpr double kCornerLift = 14;  // the corners stand this far above the centre
inline constexpr double kUpperLip = 17;    // the upper lip's bow, above the centre
inline constexpr double kOpening = 8;      // the teeth showing at the centre
inline constexpr double kLowerLip = 14;    // the lower lip below the teeth
}  // namespace mouth
// Adds the closed path of the smile's opening, where the teeth show between the lips.
void addMouthOpening(cairo_t* cr, const Pen& pen);
// Draws the teeth in the opening, outlined in `line` (the lips' own darkest shade).
void drawMouthOpening(cairo_t* cr, const Pen& pen, kit::Rgba line);

// Key points of the model (model coordinates), used as joints by animations.
namespace joints {
inline constexpr double kCentreX = 385;
inline constexpr double kFeetY = -1400;
inline constexpr double kHipY = -170;
inline constexpr double kChestY = 120;
inline constexpr double kNeckY = 360;
inline constexpr double kHeadPivotY = 430;  // where the head turns on the neck
inline constexpr double kBrowY = 690;
inline constexpr double kEyeY = 630;
inline constexpr double kShoulderLeftX = 215, kShoulderRightX = 555, kShoulderY = 262;
}  // namespace joints

// Draws one part with `pen`; the caller's picture must be large enough.
void drawPart(cairo_t* cr, const Pen& pen, Part part);

// Draws every part in order: a whole bride.
void drawBride(cairo_t* cr, const Pen& pen, bool eyesClosed = false);

// The full-length shot: the model scaled so that she stands about 950 units
// tall with her feet at `feetY` and centred on `centreX` (stage coordinates).
Frame fullLengthFrame(double centreX, double feetY, double height = 950);

// A part rendered into a picture around `place`.
kit::Picture renderPart(Part part, const Frame& frame, const Placement& place);

}  // namespace bride
