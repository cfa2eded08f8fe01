#pragma once
// PNG decoding into premultiplied textures.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/ref.h"
#include "engine/render/texture.h"

namespace eng {

// The picture in `bytes` (a whole PNG file), premultiplied; null with `error` set when it cannot be
// decoded.
Ptr<Texture> decodePng(const std::string& bytes, std::string& error);

// The straight-alpha RGBA pixels libpng gives, premultiplied in place.
void premultiplyPngPixels(uint8_t* rgba, size_t pixels);

}  // namespace eng
