/*
 * Decodes a whole PNG with libpng's simplified reader: the header gives the size to check, then
 * the pixels are read straight into the new texture's memory and premultiplied there.
 */
#include "engine/render/png_reader.h"

#include <png.h>

#include <cstring>

#include "engine/render/pixel_math.h"
#include "engine/render/png_limits.h"

namespace eng {

Ptr<Texture> decodePng(const std::string& bytes, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = image.message;
        return nullptr;
    }
    // Refused before the texture is allocated.
    if (std::string refusal = pngRefusal(image.width, image.height, bytes); !refusal.empty()) {
        // No finish call follows on this path to release what the begin call allocated.
        png_image_free(&image);
        error = std::move(refusal);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    auto tex = Ptr<Texture>::adopt(new Texture(static_cast<int>(image.width), static_cast<int>(image.height)));
    if (!png_image_finish_read(&image, nullptr, tex->pixels(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return nullptr;
    }
    premultiplyPngPixels(tex->pixels(), size_t(tex->width()) * tex->height());
    return tex;
}

// Each word is read in full before it is overwritten, so no second buffer is needed: red 255 at
// alpha 128 becomes 128.
void premultiplyPngPixels(uint8_t* rgba, size_t pixels) {
    uint32_t* p = px::words(rgba);
    for (size_t i = 0; i < pixels; ++i)
        p[i] = px::premultiply(px::red(p[i]), px::green(p[i]), px::blue(p[i]), px::alpha(p[i]));
}

}  // namespace eng
