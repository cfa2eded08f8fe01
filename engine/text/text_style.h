#pragma once
// How a label's text is drawn into its picture.
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/text/text_alignment.h"

namespace eng {

struct TextStyle {
    int pixelSize = 12;
    Color4B color;  // the glyphs' fill
    bool bold = false;
    bool italic = false;

    bool shadow = false;
    Color4B shadowColor{0, 0, 0, 255};
    Vec2 shadowOffset{2, -2};  // pixels, x right, y up

    bool outline = false;
    Color4B outlineColor{0, 0, 0, 255};
    int outlineWidth = 0;  // pixels around each glyph's edge

    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::TOP;
    Size dimensions;  // the box to align in; an axis at 0 takes the text's own extent

    bool operator==(const TextStyle&) const = default;
};

}  // namespace eng
