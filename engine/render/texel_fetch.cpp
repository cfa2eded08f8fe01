#include "engine/render/texel_fetch.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/pixel_math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::raster {

namespace {

constexpr Fixed32 kHalf = kFixedOne / 2;

struct Taps {
    const uint32_t *row0, *row1;
    int x0, x1;
    uint32_t wx, wy;  // weights of the right column and the bottom row, 0..255 out of 256
};

inline Taps tapsAt(const TexelWindow& w, Fixed32 s, Fixed32 t) {
    const Fixed32 ss = s - kHalf, tt = t - kHalf;
    const int ix = static_cast<int>(ss >> 32), iy = static_cast<int>(tt >> 32);
    Taps k;
    k.wx = static_cast<uint32_t>(ss >> 24) & 0xFF;
    k.wy = static_cast<uint32_t>(tt >> 24) & 0xFF;
    k.x0 = std::clamp(ix, w.left, w.right);
    k.x1 = std::clamp(ix + 1, w.left, w.right);
    const int y0 = std::clamp(iy, w.top, w.bottom), y1 = std::clamp(iy + 1, w.top, w.bottom);
    k.row0 = w.pixels + static_cast<std::ptrdiff_t>(y0) * w.stride;
    k.row1 = w.pixels + static_cast<std::ptrdiff_t>(y1) * w.stride;
    return k;
}

}  // namespace

#if defined(__SSE2__)

void fetchBilinear(const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, uint32_t* out, int count) {
    const __m128i zero = _mm_setzero_si128();
    for (int i = 0; i < count; ++i, s += ds, t += dt) {
        const Taps k = tapsAt(w, s, t);
        const __m128i top = _mm_unpacklo_epi8(
            _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(k.row0[k.x0])), _mm_cvtsi32_si128(int(k.row0[k.x1]))), zero);
        const __m128i bot = _mm_unpacklo_epi8(
            _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(k.row1[k.x0])), _mm_cvtsi32_si128(int(k.row1[k.x1]))), zero);
        const auto wy = static_cast<short>(k.wy), wyInv = static_cast<short>(256 - k.wy);
        const __m128i v = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(wyInv)), _mm_mullo_epi16(bot, _mm_set1_epi16(wy))), 8);
        const auto wx = static_cast<short>(k.wx), wxInv = static_cast<short>(256 - k.wx);
        __m128i h = _mm_mullo_epi16(v, _mm_set_epi16(wx, wx, wx, wx, wxInv, wxInv, wxInv, wxInv));
        h = _mm_srli_epi16(_mm_add_epi16(h, _mm_srli_si128(h, 8)), 8);
        out[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(h, h)));
    }
}

void modulateRow(const uint32_t* in, uint32_t* out, int count, uint32_t factors) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i f = _mm_unpacklo_epi8(_mm_set1_epi32(int(factors)), zero);
    auto mul = [](__m128i x, __m128i g) {
        __m128i m = _mm_add_epi16(_mm_mullo_epi16(x, g), _mm_set1_epi16(128));
        return _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_epi16(m, 8)), 8);
    };
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i lo = mul(_mm_unpacklo_epi8(p, zero), f), hi = mul(_mm_unpackhi_epi8(p, zero), f);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
    for (; i < count; ++i) {
        const uint32_t p = in[i];
        out[i] = px::pack(px::div255(px::red(p) * px::red(factors)), px::div255(px::green(p) * px::green(factors)),
                          px::div255(px::blue(p) * px::blue(factors)), px::div255(px::alpha(p) * px::alpha(factors)));
    }
}

#else

void fetchBilinear(const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, uint32_t* out, int count) {
    auto lerp = [](uint32_t a, uint32_t b, uint32_t wb) {
        uint32_t r = 0;
        for (int sh = 0; sh < 32; sh += 8) {
            const uint32_t ca = (a >> sh) & 0xFF, cb = (b >> sh) & 0xFF;
            r |= (((ca * (256 - wb) + cb * wb) >> 8) & 0xFF) << sh;
        }
        return r;
    };
    for (int i = 0; i < count; ++i, s += ds, t += dt) {
        const Taps k = tapsAt(w, s, t);
        const uint32_t l = lerp(k.row0[k.x0], k.row1[k.x0], k.wy), r = lerp(k.row0[k.x1], k.row1[k.x1], k.wy);
        out[i] = lerp(l, r, k.wx);
    }
}

void modulateRow(const uint32_t* in, uint32_t* out, int count, uint32_t factors) {
    for (int i = 0; i < count; ++i) {
        const uint32_t p = in[i];
        out[i] = px::pack(px::div255(px::red(p) * px::red(factors)), px::div255(px::green(p) * px::green(factors)),
                          px::div255(px::blue(p) * px::blue(factors)), px::div255(px::alpha(p) * px::alpha(factors)));
    }
}

#endif

}  // namespace eng::raster
