#pragma once
// The four-wide steps of the bilinear span kernels (SSE2, and WebAssembly's SIMD128 through it),
// shared by the kernel files: positions walked exactly in 32.32 fixed point, clamped to the window,
// split into texel pairs and 1/256 weights, and four samples lerped from their pairs the way the
// per-pixel sampler rounds.
#include <cstddef>
#include <cstdint>

#include "engine/render/texel_fetch.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace eng::raster::bilinear4 {

constexpr Fixed32 kHalf = kFixedOne / 2;

// Four positions p, p + d, p + 2d, p + 3d kept exactly as 64-bit lanes, advanced four steps at a time.
struct Walk {
    __m128i lo, hi, step4;
    Walk(Fixed32 p, Fixed32 d)
        : lo(_mm_set_epi64x(p + d, p)), hi(_mm_set_epi64x(p + 3 * d, p + 2 * d)), step4(_mm_set1_epi64x(4 * d)) {}
    // The four positions >> 24 (24.8 fixed point), as 32-bit lanes.
    __m128i fixed8() const {
        const __m128 a = _mm_castsi128_ps(_mm_srli_epi64(lo, 24)), b = _mm_castsi128_ps(_mm_srli_epi64(hi, 24));
        return _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
    }
    void advance() {
        lo = _mm_add_epi64(lo, step4);
        hi = _mm_add_epi64(hi, step4);
    }
};

// 24.8 positions held to the window's edge texels. SSE2 has no 32-bit min and max, so it clamps
// through floats: lanes inside the window are exact there (below 2^24), lanes far outside round but
// land on the bound anyway, so the result is the integer clamp, which SIMD128 does directly (its
// build of the float conversion back to integers is a scalar loop).
#if defined(__wasm_simd128__)
struct Bounds {
    __m128i lo, hi;
    Bounds(int first, int last) : lo(wasm_i32x4_splat(first * 256)), hi(wasm_i32x4_splat(last * 256)) {}
    __m128i clamp(__m128i q) const { return wasm_i32x4_min(wasm_i32x4_max(q, lo), hi); }
};
#else
struct Bounds {
    __m128 lo, hi;
    Bounds(int first, int last) : lo(_mm_set1_ps(float(first * 256))), hi(_mm_set1_ps(float(last * 256))) {}
    __m128i clamp(__m128i q) const { return _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(_mm_cvtepi32_ps(q), lo), hi)); }
};
#endif

// The left (or top) texel of each lane's neighbour pair and the weight (0..256) of the other one. A
// position on the last texel keeps the pair before it with weight 256, like the per-pixel sampler.
struct Pairs {
    __m128i first, weight;
};
inline Pairs pairsOf(__m128i q, const Bounds& bounds, __m128i last) {
    const __m128i c = bounds.clamp(q);
    __m128i i = _mm_srai_epi32(c, 8);
    __m128i w = _mm_sub_epi32(c, _mm_slli_epi32(i, 8));
    const __m128i onLast = _mm_cmpeq_epi32(i, last);
    i = _mm_add_epi32(i, onLast);
    w = _mm_add_epi32(w, _mm_and_si128(onLast, _mm_set1_epi32(256)));
    return {i, w};
}

// (a * (256 - w) + b * w) >> 8 on 16-bit lanes, as a * 256 + (b - a) * w: the sum lies in 0..65280,
// so arithmetic modulo 2^16 gives it exactly.
inline __m128i lerp16(__m128i a, __m128i b, __m128i w) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_slli_epi16(a, 8), _mm_mullo_epi16(_mm_sub_epi16(b, a), w)), 8);
}

inline __m128i loadPair(const uint32_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }

// Horizontal lerps of four samples; each v holds a sample's left texel in its low half and its right
// texel in the high half, wxPairs the samples' weights as [wx0 wx0 wx1 wx1 ...] on 16-bit lanes.
inline __m128i lerpColumns(__m128i v0, __m128i v1, __m128i v2, __m128i v3, __m128i wxPairs) {
    const __m128i h01 = lerp16(_mm_unpacklo_epi64(v0, v1), _mm_unpackhi_epi64(v0, v1),
                               _mm_shuffle_epi32(wxPairs, _MM_SHUFFLE(1, 1, 0, 0)));
    const __m128i h23 = lerp16(_mm_unpacklo_epi64(v2, v3), _mm_unpackhi_epi64(v2, v3),
                               _mm_shuffle_epi32(wxPairs, _MM_SHUFFLE(3, 3, 2, 2)));
    return _mm_packus_epi16(h01, h23);
}

// Four samples whose texel pairs start at `offsets` (in pixels from `pixels`), weights in 32-bit lanes.
inline __m128i sampleFour(const uint32_t* pixels, std::ptrdiff_t stride, const int* offsets, __m128i wx, __m128i wy) {
    const uint32_t *r0 = pixels + offsets[0], *r1 = pixels + offsets[1], *r2 = pixels + offsets[2],
                   *r3 = pixels + offsets[3];
    const __m128i top01 = _mm_unpacklo_epi64(loadPair(r0), loadPair(r1));
    const __m128i top23 = _mm_unpacklo_epi64(loadPair(r2), loadPair(r3));
    const __m128i bot01 = _mm_unpacklo_epi64(loadPair(r0 + stride), loadPair(r1 + stride));
    const __m128i bot23 = _mm_unpacklo_epi64(loadPair(r2 + stride), loadPair(r3 + stride));
    const __m128i zero = _mm_setzero_si128();

    // Weights as 16-bit lanes: [wy0 x8], ... for the vertical lerps, [wx0 x4 | wx1 x4], ... for the horizontal ones.
    const __m128i w16 = _mm_packs_epi32(wy, wx);
    const __m128i wyPairs = _mm_unpacklo_epi16(w16, w16), wxPairs = _mm_unpackhi_epi16(w16, w16);
    const __m128i v0 = lerp16(_mm_unpacklo_epi8(top01, zero), _mm_unpacklo_epi8(bot01, zero),
                              _mm_shuffle_epi32(wyPairs, _MM_SHUFFLE(0, 0, 0, 0)));
    const __m128i v1 = lerp16(_mm_unpackhi_epi8(top01, zero), _mm_unpackhi_epi8(bot01, zero),
                              _mm_shuffle_epi32(wyPairs, _MM_SHUFFLE(1, 1, 1, 1)));
    const __m128i v2 = lerp16(_mm_unpacklo_epi8(top23, zero), _mm_unpacklo_epi8(bot23, zero),
                              _mm_shuffle_epi32(wyPairs, _MM_SHUFFLE(2, 2, 2, 2)));
    const __m128i v3 = lerp16(_mm_unpackhi_epi8(top23, zero), _mm_unpackhi_epi8(bot23, zero),
                              _mm_shuffle_epi32(wyPairs, _MM_SHUFFLE(3, 3, 3, 3)));
    return lerpColumns(v0, v1, v2, v3, wxPairs);
}

// The last group of a short span is stored piece by piece: a call to copy a few bytes costs more than
// the samples of a small sprite's row.
inline void storeUpTo(uint32_t* out, int n, __m128i four) {
    if (n >= 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), four);
        return;
    }
    if (n & 2) {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), four);
        four = _mm_srli_si128(four, 8), out += 2;
    }
    if (n & 1) *out = static_cast<uint32_t>(_mm_cvtsi128_si32(four));
}

}  // namespace eng::raster::bilinear4

#endif
