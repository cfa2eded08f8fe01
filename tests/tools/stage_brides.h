#pragma once
// The makeup and dress-up brides composed from the generated pictures, layer by layer as the stages
// stack them, for the mock-ups and for the checks that look at a whole look.
#include "tests/tools/stage_pictures.h"

#include <cairo.h>

namespace assetTest {

// A look of the whole bride: the item number of each category (0: eyeshadow or blush unset).
struct BrideLook {
    int hair, lens, lash, shadow, brow, liner, blush, lips, nose, tikka, earring, neck, bindi;
};
// The look the stages start from: the default hair and every other category at its none item.
inline constexpr BrideLook kResetLook{10, 11, 11, 0, 11, 11, 0, 11, 11, 11, 11, 11, 11};
// `look` with one part changed.
inline BrideLook with(BrideLook look, int BrideLook::*part, int value) {
    look.*part = value;
    return look;
}

// The makeup stage's bride layers in `look` (over its background when `background`), in stage
// `column` of a sheet of stages side by side.
void drawMakeupBride(cairo_t* sheet, PictureCache& pictures, int column, const BrideLook& look, bool background = true);
// The dress-up bride in `look`, wearing the first lehenga, on a stage-sized surface.
void drawDressupBride(cairo_t* stage, PictureCache& pictures, const BrideLook& look, bool background = true);

}  // namespace assetTest
