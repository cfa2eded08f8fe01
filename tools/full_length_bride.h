#pragma once
// The full-length bride of the dress-up stage. Her head is the close-up model seen through
// `kHeadFrame`; her body and the twenty dresses are drawn here in the dress-up stage's own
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

enum class Garment { Lehenga, Saree };
enum class Motif { Paisley, Lotus, Buti, Mandala, Chevron };

struct DressLook {
    Garment garment;
    kit::Rgba main;    // skirt or saree body
    kit::Rgba border;  // hem, borders and embroidery
    kit::Rgba blouse;
    kit::Rgba drape;   // dupatta or pallu
    Motif motif;
    int tiers;         // embroidered bands across a lehenga above its hem
};

// Dress `number` (1 to 10) of set 1 (lehengas) or 2 (sarees).
const DressLook& dressLook(int set, int number);

// The whole dress with the body it is worn on: skin of shoulders, arms, midriff and feet.
void drawDressed(cairo_t* cr, const bride::Pen& pen, const DressLook& look);
// The garment alone, as a thumbnail shows it.
void drawGarment(cairo_t* cr, const bride::Pen& pen, const DressLook& look);
// Head, ears and nose of the close-up model with the neck down to kNeckBottomY; eyes left open.
void drawFace(cairo_t* cr, const bride::Pen& pen);
// What lies behind the face: the whites of the eyes, and her own hair behind the head down to
// where the shoulders and the dress take over (the close-up body carries the same hair).
void drawBehindFace(cairo_t* cr, const bride::Pen& pen);

}  // namespace full_length
