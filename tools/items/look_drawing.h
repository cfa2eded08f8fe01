/*
 * Declares one drawing function per kind of look; each takes the look's data and a pen, so none
 * needs to know category or item numbers or which shot of the bride it lands on.
 */
#pragma once
// Drawing of each kind of look, in model coordinates through a pen.
#include "tools/bride_model.h"
#include "tools/items/item_table.h"

namespace items {

void drawLens(cairo_t* cr, const bride::Pen& p, const LensLook& look);
void drawLashes(cairo_t* cr, const bride::Pen& p, const LashLook& look);
void drawShadow(cairo_t* cr, const bride::Pen& p, const ShadowLook& look);
void drawBrows(cairo_t* cr, const bride::Pen& p, const BrowLook& look);
void drawLiner(cairo_t* cr, const bride::Pen& p, const LinerLook& look);
void drawBlush(cairo_t* cr, const bride::Pen& p, const BlushLook& look);
void drawLips(cairo_t* cr, const bride::Pen& p, const LipLook& look);

void drawNoseRing(cairo_t* cr, const bride::Pen& p, const NoseRingLook& look);
void drawTikka(cairo_t* cr, const bride::Pen& p, const TikkaLook& look);
void drawEarrings(cairo_t* cr, const bride::Pen& p, const EarringLook& look);
void drawNecklace(cairo_t* cr, const bride::Pen& p, const NecklaceLook& look);
void drawBindi(cairo_t* cr, const bride::Pen& p, const BindiLook& look);

// A look with `back` needs two calls, one for each value of backPiece, because its rear volume
// lies behind the body and the rest in front of the face.
void drawHair(cairo_t* cr, const bride::Pen& p, const HairLook& look, bool backPiece);

}  // namespace items
