#pragma once
// The row blend's four-wide step (SSE2, and WebAssembly's SIMD128 through it), shared with the kernels
// that sample and blend in one pass. Its bits are those of blendPixel.
#include <cstdint>

#include "engine/render/draw_command.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::raster::blend4 {

using F = BlendFactor;

// Combinations where a whole group of pixels can be settled without arithmetic.
template <F S, F D>
constexpr bool transparentSourceKeepsDst = D == F::One || D == F::OneMinusSrcAlpha;
template <F S, F D>
constexpr bool opaqueDstKeepsDst = S == F::OneMinusDstAlpha && D == F::One;

#if defined(__SSE2__)

inline __m128i alphaPerLane(__m128i px16) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// x * f / 255 on 16-bit lanes, rounded exactly like px::div255.
inline __m128i mulDiv255(__m128i x, __m128i f) {
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, f), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

template <F f>
inline __m128i factorVec(__m128i sa, __m128i da) {
    const __m128i full = _mm_set1_epi16(255);
    if constexpr (f == F::Zero) return _mm_setzero_si128();
    else if constexpr (f == F::One) return full;
    else if constexpr (f == F::SrcAlpha) return sa;
    else if constexpr (f == F::OneMinusSrcAlpha) return _mm_sub_epi16(full, sa);
    else if constexpr (f == F::DstAlpha) return da;
    else return _mm_sub_epi16(full, da);
}

// Two pixels on 16-bit lanes.
template <F S, F D>
inline __m128i blendHalf(__m128i s, __m128i d, __m128i& dstTerm) {
    const __m128i sa = alphaPerLane(s), da = alphaPerLane(d);
    __m128i st, dt;
    if constexpr (S == F::Zero) st = _mm_setzero_si128();
    else if constexpr (S == F::One) st = s;
    else st = mulDiv255(s, factorVec<S>(sa, da));
    if constexpr (D == F::Zero) dt = _mm_setzero_si128();
    else if constexpr (D == F::One) dt = d;
    else dt = mulDiv255(d, factorVec<D>(sa, da));
    dstTerm = dt;
    return st;
}

// True when the alpha of all four pixels equals that of `value` (whose other bytes are 0).
inline bool alphasAre(__m128i v, __m128i value) {
    const __m128i a = _mm_and_si128(v, _mm_set1_epi32(int(0xFF000000u)));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(a, value)) == 0xFFFF;
}

// One group of four source pixels blended onto dst[0..3].
template <F S, F D>
inline void blendFour(__m128i s, uint32_t* dst) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    if constexpr (transparentSourceKeepsDst<S, D>) {
        if (alphasAre(s, zero)) return;
    }
    if constexpr (D == F::OneMinusSrcAlpha && (S == F::One || S == F::Zero)) {
        if (alphasAre(s, opaque)) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), S == F::One ? s : zero);
            return;
        }
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    if constexpr (opaqueDstKeepsDst<S, D>) {
        if (alphasAre(d, opaque)) return;
    }
    __m128i dLo, dHi;
    const __m128i sLo = blendHalf<S, D>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), dLo);
    const __m128i sHi = blendHalf<S, D>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), dHi);
    const __m128i out = _mm_adds_epu8(_mm_packus_epi16(sLo, sHi), _mm_packus_epi16(dLo, dHi));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), out);
}

#endif

}  // namespace eng::raster::blend4
