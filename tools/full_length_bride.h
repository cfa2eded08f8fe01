#pragma once
// The full-length bride of the dress-up stage. Her head is the close-up model seen through
// `kHeadFrame`; her body (full_length_body.cpp) and the twenty dresses (full_length_dresses.cpp)
// are drawn in the dress-up stage's own
// coordinates (design units, origin bottom-left, y up). Every picture of her is drawn through a
// bride::Pen whose frame maps these stage coordinates into the picture (the identity for the
// stage's layers, a reduction for thumbnails), so the face, the hair, the jewellery and every
// dress stay in register with each other.
#include "tools/bride_model.h"
#include "tools/kit/color.h"

#include <cairo.h>

namespace full_length {

// Close-up model coordinates to dress-up stage coordinates: the face near (402, 890).
inline constexpr bride::Frame kHeadFrame{0.34, 271.1, 673.2};

// `inner` first, then `outer`.
constexpr bride::Frame compose(const bride::Frame& inner, const bride::Frame& outer) {
    return {inner.scale * outer.scale, inner.dx * outer.scale + outer.dx, inner.dy * outer.scale + outer.dy};
}
// A pen for the close-up model's parts, seen in the full-length shot through `stage`.
inline bride::Pen headPen(const bride::Pen& stage) { return {compose(kHeadFrame, stage.frame), stage.place}; }

// Body landmarks, in stage coordinates.
inline constexpr double kCentreX = 402;
inline constexpr double kNeckBottomY = 791;  // where the face layer's neck ends over the dress
inline constexpr double kHemY = 140;
// Where her hands rest: the fingertips lie on the hips at this height.
inline constexpr double kHipY = 610;

// The dresses' four cuts: a lehenga's wide bell skirt under a short blouse, a saree's straight
// drape with its pallu, an anarkali's long gown flaring from under the bust over fitted leggings,
// a sharara's knee-length tunic over wide trousers split in two.
enum class Garment { Lehenga, Saree, Anarkali, Sharara };
enum class Motif { Paisley, Lotus, Buti, Mandala, Chevron };

struct DressLook {
    Garment garment;
    kit::Rgba main;    // skirt or saree body
    kit::Rgba border;  // hem, borders and embroidery
    kit::Rgba blouse;
    kit::Rgba drape;   // dupatta or pallu
    Motif motif;
    int tiers;         // embroidered bands across the skirt above its hem
};

// Dress `number` (1 to 10) of set 1 (lehengas and anarkalis) or 2 (sarees and shararas).
const DressLook& dressLook(int set, int number);

// The whole dress with the body it is worn on: skin of shoulders, arms, midriff and feet.
void drawDressed(cairo_t* cr, const bride::Pen& pen, const DressLook& look);
// The garment alone, as a thumbnail shows it.
void drawGarment(cairo_t* cr, const bride::Pen& pen, const DressLook& look);
// The body every dress is cut for, in a plain slip: for looking at the body alone.
void drawBare(cairo_t* cr, const bride::Pen& pen);
// Head, ears and nose of the close-up model with the neck down to kNeckBottomY; eyes left open.
void drawFace(cairo_t* cr, const bride::Pen& pen);
// What lies behind the face: the whites of the eyes, and her own hair behind the head down to
// where the shoulders and the dress take over (the close-up body carries the same hair).
void drawBehindFace(cairo_t* cr, const bride::Pen& pen);

// The body below the head for the close-up model's own parts (the title's skeleton, the level
// cards), through a pen in model coordinates: neck, shoulders, chest and blouse down to `waistY`
// (model units), and one arm with its sleeve, `side` -1 the viewer's left.
void drawModelTorso(cairo_t* cr, const bride::Pen& model, double waistY);
void drawModelArm(cairo_t* cr, const bride::Pen& model, double side);

}  // namespace full_length
