/*
 * Blends eight packed 32-bit pixels onto eight destination pixels, with both blend factors fixed
 * as template arguments so that unused cases drop out at compile time. blendEight first tries to
 * settle the group from its alphas alone. Otherwise it widens the pixels to 16-bit lanes, has
 * blendHalfX2 scale them by their factors, then narrows and adds the two terms. No state is kept
 * between calls, and the kernels exist only where ENG_AVX2_KERNELS is set.
 */
#pragma once
// The row blend's eight-wide step on AVX2 machines, shared with the kernels that sample and blend in
// one pass. Every step stays within a 128-bit half, so the bits are those of the four-wide step and
// of blendPixel.
#include <cstdint>

#include "engine/render/blend_four.h"
#include "engine/render/cpu_features.h"
#include "engine/render/draw_command.h"

#if ENG_AVX2_KERNELS
#include <immintrin.h>
// Enables AVX2 for single functions, so the CPU must be checked before any of them is called.
#define BLEND_AVX2 __attribute__((target("avx2")))
#endif

namespace eng::raster::blend8 {

using F = BlendFactor;

using blend4::opaqueDstKeepsDst;
using blend4::transparentSourceKeepsDst;

#if ENG_AVX2_KERNELS

BLEND_AVX2 inline __m256i alphaPerLaneX2(__m256i px16) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

BLEND_AVX2 inline __m256i mulDiv255X2(__m256i x, __m256i f) {
    // The sums fit unsigned 16-bit lanes even at the top: 255 * 255 + 128 = 65153, plus 254 is
    // 65407, and the shift gives 255.
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, f), _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

template <F f>
BLEND_AVX2 inline __m256i factorVecX2(__m256i sa, __m256i da) {
    const __m256i full = _mm256_set1_epi16(255);
    if constexpr (f == F::Zero) return _mm256_setzero_si256();
    else if constexpr (f == F::One) return full;
    else if constexpr (f == F::SrcAlpha) return sa;
    else if constexpr (f == F::OneMinusSrcAlpha) return _mm256_sub_epi16(full, sa);
    else if constexpr (f == F::DstAlpha) return da;
    else return _mm256_sub_epi16(full, da);
}

template <F S, F D>
BLEND_AVX2 inline __m256i blendHalfX2(__m256i s, __m256i d, __m256i& dstTerm) {
    const __m256i sa = alphaPerLaneX2(s), da = alphaPerLaneX2(d);
    __m256i st, dt;
    if constexpr (S == F::Zero) st = _mm256_setzero_si256();
    else if constexpr (S == F::One) st = s;
    else st = mulDiv255X2(s, factorVecX2<S>(sa, da));
    if constexpr (D == F::Zero) dt = _mm256_setzero_si256();
    else if constexpr (D == F::One) dt = d;
    else dt = mulDiv255X2(d, factorVecX2<D>(sa, da));
    // The terms go back separately because their sum may pass 255; the caller adds them as
    // saturating bytes.
    dstTerm = dt;
    return st;
}

BLEND_AVX2 inline int alphaMaskX2(__m256i v, __m256i value) {
    const __m256i a = _mm256_and_si256(v, _mm256_set1_epi32(int(0xFF000000u)));
    // A result of -1 means all 32 byte bits are set, so all eight alphas match.
    return _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, value));
}

// One group of eight source pixels blended onto dst[0..7].
template <F S, F D>
BLEND_AVX2 inline void blendEight(__m256i s, uint32_t* dst) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i opaque = _mm256_set1_epi32(int(0xFF000000u));
    if constexpr (transparentSourceKeepsDst<S, D>) {
        if (alphaMaskX2(s, zero) == -1) return;
    }
    // With every source alpha at 255 the destination factor is 0, so the result needs no read of
    // dst.
    if constexpr (D == F::OneMinusSrcAlpha && (S == F::One || S == F::Zero)) {
        if (alphaMaskX2(s, opaque) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), S == F::One ? s : zero);
            return;
        }
    }
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
    if constexpr (opaqueDstKeepsDst<S, D>) {
        if (alphaMaskX2(d, opaque) == -1) return;
    }
    __m256i dLo, dHi;
    // Unpacking works per 128-bit half, so the low part holds pixels 0, 1, 4, 5 and the high part
    // 2, 3, 6, 7; packing in the same halves restores the order.
    const __m256i sLo = blendHalfX2<S, D>(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), dLo);
    const __m256i sHi = blendHalfX2<S, D>(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), dHi);
    const __m256i out = _mm256_adds_epu8(_mm256_packus_epi16(sLo, sHi), _mm256_packus_epi16(dLo, dHi));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), out);
}

#endif

}  // namespace eng::raster::blend8
