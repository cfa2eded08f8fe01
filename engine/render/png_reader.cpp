#include "engine/render/png_reader.h"

#include <png.h>

#include <cstring>

#include "engine/render/pixel_math.h"

namespace eng {

namespace {
// Larger pictures are refused rather than risk an allocation the device cannot make.
constexpr png_uint_32 kMaxSide = 16384;
}  // namespace

Ptr<Texture> decodePng(const std::string& bytes, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = image.message;
        return nullptr;
    }
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        error = "picture size out of range";
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    auto tex = Ptr<Texture>::adopt(new Texture(static_cast<int>(image.width), static_cast<int>(image.height)));
    if (!png_image_finish_read(&image, nullptr, tex->pixels(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return nullptr;
    }
    uint32_t* p = px::words(tex->pixels());
    for (size_t i = 0, n = size_t(tex->width()) * tex->height(); i < n; ++i)
        p[i] = px::premultiply(px::red(p[i]), px::green(p[i]), px::blue(p[i]), px::alpha(p[i]));
    return tex;
}

}  // namespace eng
