#include "engine/backends/desktop/window_rows.h"

#include <SDL.h>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

namespace {

// R, G, B, A as a little-endian word is 0xAABBGGRR; the window wants 0xAARRGGBB.
inline uint32_t swapped(uint32_t p) { return (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu); }

#if defined(__SSE2__)
inline __m128i swapFour(__m128i p) {
    const __m128i keep = _mm_set1_epi32(int(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
    return _mm_or_si128(_mm_and_si128(p, keep),
                        _mm_or_si128(_mm_slli_epi32(_mm_and_si128(p, low), 16), _mm_and_si128(_mm_srli_epi32(p, 16), low)));
}
#endif

void copyRow(const uint8_t* from, uint8_t* to, int width, bool swap) {
    int i = 0;
    auto one = [&] {
        uint32_t p;
        std::memcpy(&p, from + 4 * i, 4);
        if (swap) p = swapped(p);
        std::memcpy(to + 4 * i, &p, 4);
        ++i;
    };
#if defined(__SSE2__)
    // The window's pixels are read by the display server, not by this thread again: long rows are
    // written past the caches, which spares reading each line in before writing it. Short ones would
    // leave the write buffers flushed part full.
    constexpr int kStreamedWidth = 64;
    if (width >= kStreamedWidth && (reinterpret_cast<uintptr_t>(to) & 3) == 0) {
        while (i < width && (reinterpret_cast<uintptr_t>(to + 4 * i) & 15) != 0) one();
        for (; i + 4 <= width; i += 4) {
            __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 4 * i));
            if (swap) p = swapFour(p);
            _mm_stream_si128(reinterpret_cast<__m128i*>(to + 4 * i), p);
        }
    } else {
        for (; i + 4 <= width; i += 4) {
            __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 4 * i));
            if (swap) p = swapFour(p);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 4 * i), p);
        }
    }
#endif
    while (i < width) one();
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
        copyRow(row, out, width, !same);
    }
#if defined(__SSE2__)
    _mm_sfence();  // the streamed writes are seen before the display server is told of them
#endif
    return true;
}

}  // namespace eng
