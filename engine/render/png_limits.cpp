#include "engine/render/png_limits.h"

#include <png.h>

#include <algorithm>
#include <string_view>

namespace eng {

namespace {
// Larger pictures are refused rather than risk an allocation the device cannot make: no side
// beyond kMaxSide, no more than kMaxPixels in all (64 MiB of texture).
constexpr uint32_t kMaxSide = 8192;
constexpr uint64_t kMaxPixels = uint64_t(4096) * 4096;
// Deflate shrinks data at best about 1032 to 1; a file whose compressed picture data could not
// hold the rows it declares is cut short.
constexpr uint64_t kBestDeflateRatio = 1032;
constexpr uint64_t kZlibOverhead = 64;

// Bytes of compressed picture data present: the IDAT chunks, as far as the file goes.
uint64_t compressedBytes(const std::string& png) {
    uint64_t total = 0;
    for (size_t at = 8; at + 8 <= png.size();) {
        const uint64_t length = png_get_uint_32(reinterpret_cast<png_const_bytep>(png.data() + at));
        const std::string_view type(png.data() + at + 4, 4);
        if (type == "IDAT") total += std::min<uint64_t>(length, png.size() - at - 8);
        if (type == "IEND") break;
        at += 12 + length;
    }
    return total;
}
}  // namespace

std::string pngRefusal(uint32_t width, uint32_t height, const std::string& bytes) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const uint64_t pixels = uint64_t(width) * height;
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || pixels > kMaxPixels)
        return "picture size " + size + " out of range";
    // Every pixel takes at least one bit before compression.
    if (compressedBytes(bytes) * kBestDeflateRatio + kZlibOverhead < pixels / 8)
        return "picture data too short for " + size;
    return {};
}

}  // namespace eng
