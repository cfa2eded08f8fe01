#pragma once
// The henna designs of the hand and of the foot, numbered 1 to 10 in the order of these lists.
#include <array>

#include <cairo.h>

#include "tools/pictures/mehndi_henna.h"

namespace mehndi {

struct Design {
    void (*draw)(cairo_t* cr);  // adds the design's lines, in stage coordinates, to the ink
    Stain stain;
};

const std::array<Design, 10>& handDesigns();
const std::array<Design, 10>& legDesigns();

}  // namespace mehndi
