#pragma once
// Draws text with a FreeType face into a premultiplied picture: glyph fill over an optional outline
// over an optional shadow, lines split at '\n' and aligned inside the box.
#include <string>

#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "engine/text/text_style.h"

struct FT_FaceRec_;

namespace eng {

struct RenderedText {
    Ptr<Texture> texture;  // null when there is nothing to draw
    Size box;              // the text's box: the dimensions when set, else what the ink needs
};

RenderedText rasterizeText(FT_FaceRec_* face, const std::u32string& text, const TextStyle& style);

}  // namespace eng
