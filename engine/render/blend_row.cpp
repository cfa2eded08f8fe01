/*
 * Blends rows or single pixels through tables holding one compiled function per pair of source and
 * destination factors. blendRow picks the row function by indexOf; with SSE2 it hands whole groups
 * of eight to the AVX2 loop where the CPU allows, then groups of four to the SSE2 loop, and the
 * rest to blendOne. Other builds use blendOne throughout. blendPixel reaches the same blendOne
 * through a parallel table, so both tables must keep the same order.
 */
#include "engine/render/blend_row.h"

#include <array>
#include <utility>

#include "engine/render/blend_eight.h"
#include "engine/render/cpu_features.h"
#include "engine/render/pixel_math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>
#endif

namespace eng::raster {

namespace {

using F = BlendFactor;

// Factors run from 0 to 255, with 255 standing for one; the last branch serves OneMinusDstAlpha.
template <F f>
constexpr uint32_t factor(uint32_t sa, uint32_t da) {
    if constexpr (f == F::Zero) return 0;
    else if constexpr (f == F::One) return 255;
    else if constexpr (f == F::SrcAlpha) return sa;
    else if constexpr (f == F::OneMinusSrcAlpha) return 255 - sa;
    else if constexpr (f == F::DstAlpha) return da;
    else return 255 - da;
}

template <F f>
inline uint32_t term(uint32_t p, uint32_t sa, uint32_t da) {
    if constexpr (f == F::Zero) return 0;
    else if constexpr (f == F::One) return p;
    else return px::scale(p, factor<f>(sa, da));
}

// Each channel is clamped on its own, so 200 + 100 gives 255 instead of carrying into the next
// channel.
inline uint32_t addSaturated(uint32_t x, uint32_t y) {
    using namespace px;
    return pack(std::min<uint32_t>(255, red(x) + red(y)), std::min<uint32_t>(255, green(x) + green(y)),
                std::min<uint32_t>(255, blue(x) + blue(y)), std::min<uint32_t>(255, alpha(x) + alpha(y)));
}

template <F S, F D>
inline uint32_t blendOne(uint32_t s, uint32_t d) {
    // Both factors use the alphas from before the blend, and alpha is blended by the same formula
    // as the colours.
    const uint32_t sa = px::alpha(s), da = px::alpha(d);
    return addSaturated(term<S>(s, sa, da), term<D>(d, sa, da));
}

using blend8::opaqueDstKeepsDst;
using blend8::transparentSourceKeepsDst;

#if defined(__SSE2__)

// Alpha is the fourth 16-bit lane of each pixel; copying it over all four lets one multiply scale
// the whole pixel.
inline __m128i alphaPerLane(__m128i px16) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// x * f / 255 on 16-bit lanes, rounded exactly like px::div255.
inline __m128i mulDiv255(__m128i x, __m128i f) {
    // Adding the high byte back corrects a shift by 8 into a division by 255: 200 * 127 + 128 =
    // 25528, plus 99 is 25627, which shifts to 100 where 25528 alone would give 99.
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

// Each pixel owns four mask bits, so 0xFFFF means all four alphas match; a single mismatch sends
// the group through the full blend.
inline int alphaMask(__m128i v, __m128i value) {
    const __m128i a = _mm_and_si128(v, _mm_set1_epi32(int(0xFF000000u)));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(a, value));
}

template <F S, F D>
void blendRowSse2(const uint32_t* src, uint32_t* dst, int n) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i opaque = _mm_set1_epi32(int(0xFF000000u));
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        // A premultiplied pixel with alpha 0 has zero colours too, so the source term vanishes and
        // the destination factor is one.
        if constexpr (transparentSourceKeepsDst<S, D>) {
            if (alphaMask(s, zero) == 0xFFFF) continue;
        }
        if constexpr (D == F::OneMinusSrcAlpha && (S == F::One || S == F::Zero)) {
            if (alphaMask(s, opaque) == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), S == F::One ? s : zero);
                continue;
            }
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        if constexpr (opaqueDstKeepsDst<S, D>) {
            if (alphaMask(d, opaque) == 0xFFFF) continue;
        }
        __m128i dLo, dHi;
        const __m128i sLo = blendHalf<S, D>(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), dLo);
        const __m128i sHi = blendHalf<S, D>(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), dHi);
        // The two terms are packed to bytes before they are added, so the byte addition clamps at
        // 255 as addSaturated does.
        const __m128i out = _mm_adds_epu8(_mm_packus_epi16(sLo, sHi), _mm_packus_epi16(dLo, dHi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
    }
    for (; i < n; ++i) dst[i] = blendOne<S, D>(src[i], dst[i]);
}

#if ENG_AVX2_KERNELS
// Eight pixels at a time on AVX2 machines (whole groups of eight); returns how many it blended.
template <F S, F D>
BLEND_AVX2 int blendRowAvx2(const uint32_t* src, uint32_t* dst, int n) {
    int i = 0;
    for (; i + 8 <= n; i += 8) blend8::blendEight<S, D>(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)), dst + i);
    return i;
}
#endif

template <F S, F D>
void blendRowT(const uint32_t* src, uint32_t* dst, int n) {
#if ENG_AVX2_KERNELS
    // The CPU test must come before the call, since AVX2 instructions fault on processors without
    // them. With AVX2, a row of 23 gives done = 16, leaving one group of four and three single
    // pixels.
    const int done = n >= 8 && px::hasAvx2() ? blendRowAvx2<S, D>(src, dst, n) : 0;
#else
    const int done = 0;
#endif
    blendRowSse2<S, D>(src + done, dst + done, n - done);
}

#else

template <F S, F D>
void blendRowT(const uint32_t* src, uint32_t* dst, int n) {
    for (int i = 0; i < n; ++i) dst[i] = blendOne<S, D>(src[i], dst[i]);
}

#endif

using RowFn = void (*)(const uint32_t*, uint32_t*, int);
using PixelFn = uint32_t (*)(uint32_t, uint32_t);
// Must equal the number of BlendFactor values, which have to run from 0 to 5 for the casts and
// indexOf to agree.
constexpr size_t kFactors = 6;

template <size_t... I>
constexpr std::array<RowFn, sizeof...(I)> rowTable(std::index_sequence<I...>) {
    return {&blendRowT<F(I / kFactors), F(I % kFactors)>...};
}
template <size_t... I>
constexpr std::array<PixelFn, sizeof...(I)> pixelTable(std::index_sequence<I...>) {
    return {&blendOne<F(I / kFactors), F(I % kFactors)>...};
}

constexpr auto kRows = rowTable(std::make_index_sequence<kFactors * kFactors>());
constexpr auto kPixels = pixelTable(std::make_index_sequence<kFactors * kFactors>());

size_t indexOf(BlendFunc b) { return size_t(b.src) * kFactors + size_t(b.dst); }

}  // namespace

// A count of zero or less leaves dst untouched.
void blendRow(BlendFunc blend, const uint32_t* src, uint32_t* dst, int count) {
    if (count > 0) kRows[indexOf(blend)](src, dst, count);
}

uint32_t blendPixel(BlendFunc blend, uint32_t src, uint32_t dst) { return kPixels[indexOf(blend)](src, dst); }

}  // namespace eng::raster
