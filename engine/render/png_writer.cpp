/*
 * Turns premultiplied textures back to straight alpha and has libpng encode them, into memory or
 * into a file. Both ways start from straightPixels, which fills the image description along with
 * the pixel copy, so they encode the same input.
 */
#include "engine/render/png_writer.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/render/pixel_math.h"

namespace eng {

namespace {

// The texture's pixels with straight alpha, and the image description libpng writes them from.
std::vector<uint32_t> straightPixels(const Texture& texture, png_image& image) {
    const size_t n = size_t(texture.width()) * texture.height();
    std::vector<uint32_t> straight(n);
    const uint32_t* p = px::words(texture.pixels());
    // Rounded to 8 bits: red 1 at alpha 2 becomes (255 + 1) / 2 = 128, and alpha 0 gives an
    // all-zero pixel.
    for (size_t i = 0; i < n; ++i) straight[i] = px::unpremultiply(p[i]);
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.width());
    image.height = static_cast<png_uint_32>(texture.height());
    image.format = PNG_FORMAT_RGBA;
    return straight;
}

}  // namespace

std::string encodePng(const Texture& texture) {
    // straightPixels casts the width to size_t, so a negative side must be turned away before it.
    if (texture.width() <= 0 || texture.height() <= 0) return {};
    png_image image;
    const std::vector<uint32_t> straight = straightPixels(texture, image);
    png_alloc_size_t size = 0;
    // Without a buffer libpng only sets size to the bytes needed; the second call encodes into a
    // string of that length.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, straight.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    // size now holds the count actually written.
    bytes.resize(size);
    return bytes;
}

bool writePng(const Texture& texture, const std::string& path) {
    if (texture.width() <= 0 || texture.height() <= 0) {
        std::fprintf(stderr, "png: cannot write %s: empty picture\n", path.c_str());
        return false;
    }
    png_image image;
    const std::vector<uint32_t> straight = straightPixels(texture, image);
    if (!png_image_write_to_file(&image, path.c_str(), 0, straight.data(), 0, nullptr)) {
        std::fprintf(stderr, "png: cannot write %s: %s\n", path.c_str(), image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace eng
