// One entry point from (category, item) to the drawing of its look.
#include "tools/items/item_table.h"

#include "stages/makeup/makeup_layout.h"
#include "tools/items/look_drawing.h"

namespace items {

namespace ml = makeupLayout;

// Guards the table lookups in drawOnBride: true means the item is in range and the asked piece
// exists. Hair stops at its look count, while the other categories run up to their none item.
bool drawsAnything(int category, int item, Piece piece) {
    if (category < 1 || category > ml::kCategoryCount) return false;
    if (category == ml::kHair) {
        // Tested before the next line reads kHairLooks[item], which an item out of range would
        // overrun.
        if (item < 1 || item > ml::lookCount(category)) return false;
        return piece == Piece::Front || kHairLooks[item].back;
    }
    // Item 0 fails here, so a stored 0 for none draws nothing. The none item passes, and the
    // switch decides whether it has a look to draw.
    if (piece == Piece::Back || item < 1 || item > ml::noneItem(category)) return false;
    switch (category) {
        case ml::kEyeshadow:
        case ml::kBlush:
        case ml::kNoseRing:
        case ml::kTikka:
        case ml::kEarring:
        case ml::kNecklace:
        case ml::kBindi: return item != ml::noneItem(category);
        default: return true;
    }
}

void drawOnBride(cairo_t* cr, const bride::Pen& pen, int category, int item, Piece piece) {
    // Leaving before cairo_save keeps save and restore paired, and the lookups below need the item
    // already checked.
    if (!drawsAnything(category, item, piece)) return;
    cairo_save(cr);
    switch (category) {
        case ml::kHair: drawHair(cr, pen, kHairLooks[item], piece == Piece::Back); break;
        case ml::kEyeLens: drawLens(cr, pen, kLensLooks[item]); break;
        case ml::kEyelash: drawLashes(cr, pen, kLashLooks[item]); break;
        case ml::kEyeshadow: drawShadow(cr, pen, kShadowLooks[item]); break;
        case ml::kEyebrow: drawBrows(cr, pen, kBrowLooks[item]); break;
        case ml::kEyeliner: drawLiner(cr, pen, kLinerLooks[item]); break;
        case ml::kBlush: drawBlush(cr, pen, kBlushLooks[item]); break;
        case ml::kLipstick: drawLips(cr, pen, kLipLooks[item]); break;
        case ml::kNoseRing: drawNoseRing(cr, pen, kNoseRingLooks[item]); break;
        case ml::kTikka: drawTikka(cr, pen, kTikkaLooks[item]); break;
        case ml::kEarring: drawEarrings(cr, pen, kEarringLooks[item]); break;
        case ml::kNecklace: drawNecklace(cr, pen, kNecklaceLooks[item]); break;
        case ml::kBindi: drawBindi(cr, pen, kBindiLooks[item]); break;
        default: break;
    }
    cairo_restore(cr);
}

void drawEyes(cairo_t* cr, const bride::Pen& pen, const LensLook& lens) {
    // The body leaves the eye openings clear; the whites and the lens show inside them.
    cairo_save(cr);
    // Drops any path left in the context, which would otherwise join the clip and let the whites
    // spill outside the eyes.
    cairo_new_path(cr);
    bride::addAreaPath(cr, pen, bride::Area::Eyes);
    cairo_clip(cr);
    bride::drawPart(cr, pen, bride::Part::EyeWhites);
    drawLens(cr, pen, lens);
    cairo_restore(cr);
}

void drawBareHead(cairo_t* cr, const bride::Pen& pen) {
    // Painted back to front: the body goes first because drawEyes fills the openings it leaves,
    // and the lashes go last so they lie over the liner.
    bride::drawPart(cr, pen, bride::Part::BareBody);
    drawEyes(cr, pen, kLensLooks[ml::noneItem(ml::kEyeLens)]);
    drawLips(cr, pen, kLipLooks[ml::noneItem(ml::kLipstick)]);
    drawBrows(cr, pen, kBrowLooks[ml::noneItem(ml::kEyebrow)]);
    drawLiner(cr, pen, kLinerLooks[ml::noneItem(ml::kEyeliner)]);
    drawLashes(cr, pen, kLashLooks[ml::noneItem(ml::kEyelash)]);
}

}  // namespace items
