#include "engine/backends/desktop/window_rows.h"

#include <SDL.h>

#include <cstring>

namespace eng {

namespace {

// R, G, B, A as a little-endian word is 0xAABBGGRR; the window wants 0xAARRGGBB.
void swapRedAndBlue(const uint8_t* from, uint8_t* to, int width) {
    for (int i = 0; i < width; ++i) {
        uint32_t p;
        std::memcpy(&p, from + 4 * i, 4);
        p = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
        std::memcpy(to + 4 * i, &p, 4);
    }
}

}  // namespace

bool copyFrameRows(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, int width, int height,
                   uint32_t format) {
    // Which formats hold the frame's bytes as they are, and which with red and blue swapped (on a
    // little-endian machine; the word formats name their channels from the high byte down).
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN) return false;
    const bool same = format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_XBGR8888;
    const bool swapped = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_XRGB8888;
    if (!same && !swapped) return false;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = from + ptrdiff_t(y) * fromPitch;
        uint8_t* out = to + ptrdiff_t(y) * toPitch;
        if (same) std::memcpy(out, row, size_t(width) * 4);
        else swapRedAndBlue(row, out, width);
    }
    return true;
}

}  // namespace eng
