#include "engine/render/png_reader.h"

#include <png.h>

#include <cstring>

#include "engine/render/pixel_math.h"

namespace eng {

namespace {
// Larger pictures are refused rather than risk an allocation the device cannot make: no side
// beyond kMaxSide, no more than kMaxPixels in all (64 MiB of texture).
constexpr png_uint_32 kMaxSide = 8192;
constexpr uint64_t kMaxPixels = uint64_t(4096) * 4096;
// Deflate shrinks data at best about 1032 to 1; a file whose compressed picture data could not
// hold the rows it declares is cut short, and is refused before its texture is allocated.
constexpr uint64_t kBestDeflateRatio = 1032;
constexpr uint64_t kZlibOverhead = 64;

uint32_t bigEndian32(const std::string& b, size_t at) {
    auto byte = [&](size_t k) { return uint32_t(static_cast<unsigned char>(b[at + k])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// Bytes of compressed picture data present: the IDAT chunks, as far as the file goes.
uint64_t compressedBytes(const std::string& png) {
    uint64_t total = 0;
    for (size_t at = 8; at + 8 <= png.size();) {
        const uint64_t length = bigEndian32(png, at);
        const std::string_view type(png.data() + at + 4, 4);
        if (type == "IDAT") total += std::min<uint64_t>(length, png.size() - at - 8);
        if (type == "IEND") break;
        at += 12 + length;
    }
    return total;
}
}  // namespace

Ptr<Texture> decodePng(const std::string& bytes, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = image.message;
        return nullptr;
    }
    const uint64_t pixels = uint64_t(image.width) * image.height;
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide ||
        pixels > kMaxPixels) {
        png_image_free(&image);
        error = "picture size " + std::to_string(image.width) + "x" + std::to_string(image.height) + " out of range";
        return nullptr;
    }
    // Every pixel takes at least one bit before compression.
    if (compressedBytes(bytes) * kBestDeflateRatio + kZlibOverhead < pixels / 8) {
        png_image_free(&image);
        error = "picture data too short for " + std::to_string(image.width) + "x" + std::to_string(image.height);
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
