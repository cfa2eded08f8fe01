#include "engine/render/bilinear_span.h"

#include "engine/render/blend_eight.h"
#include "engine/render/blend_four.h"
#include "engine/render/blend_row.h"
#include "engine/render/cpu_features.h"

#include <algorithm>
#include <vector>

#if defined(__SSE2__)

#include <emmintrin.h>
#include <immintrin.h>

#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace eng::raster {

namespace {

constexpr Fixed32 kHalf = kFixedOne / 2;
// Positions are taken as 24.8 values in 32-bit lanes; beyond this the shift would lose high bits.
constexpr double kWideLimit = 0x1p54;
constexpr int kMaxRows = 32767;  // row indices and the stride are multiplied as signed 16-bit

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

// Four samples of a row already lerped vertically: only the horizontal lerps are left.
inline __m128i sampleFourOfRow(const uint32_t* row, const int* firsts, __m128i wx) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i p01 = _mm_unpacklo_epi64(loadPair(row + firsts[0]), loadPair(row + firsts[1]));
    const __m128i p23 = _mm_unpacklo_epi64(loadPair(row + firsts[2]), loadPair(row + firsts[3]));
    const __m128i w16 = _mm_packs_epi32(wx, wx);
    return lerpColumns(_mm_unpacklo_epi8(p01, zero), _mm_unpackhi_epi8(p01, zero), _mm_unpacklo_epi8(p23, zero),
                       _mm_unpackhi_epi8(p23, zero), _mm_unpacklo_epi16(w16, w16));
}

inline __m128i load4(const uint32_t* q) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q)); }

// Four texels of one row lerped with those below them by wy, back in bytes (a lerp stays within 0..255).
inline __m128i lerpFour(const uint32_t* top, const uint32_t* bottom, __m128i wy) {
    const __m128i a = load4(top), b = load4(bottom), zero = _mm_setzero_si128();
    return _mm_packus_epi16(lerp16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), wy),
                            lerp16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), wy));
}

// Texels [0, n) of two rows lerped with bottom weight wy into `out`, 8 bits a channel as the sampler
// keeps them between its two lerps.
void lerpRows(const uint32_t* row0, const uint32_t* row1, int n, uint32_t wy, uint32_t* out) {
    const __m128i zero = _mm_setzero_si128(), w = _mm_set1_epi16(static_cast<short>(wy));
    int i = 0;
    for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), lerpFour(row0 + i, row1 + i, w));
    for (; i < n; ++i) {
        const __m128i a = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(row0[i])), zero);
        const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(row1[i])), zero);
        out[i] = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(lerp16(a, b, w), zero)));
    }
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

#if ENG_AVX2_KERNELS
void sampleLerpedAvx2(const TexelWindow& w, const uint32_t* lerped, Fixed32 s, Fixed32 ds, uint32_t* out, int count);
#endif

// A span along one texel line (no vertical step) whose samples are about a texel apart or closer:
// the pair of rows is lerped once into `lerped`, then each sample reads two neighbours of it.
void fetchAlongLine(const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, uint32_t* out, int count,
                    std::vector<uint32_t>& lerped, px::KernelWidth width) {
    const Fixed32 tt = std::clamp(t - kHalf, Fixed32(w.top) << 32, Fixed32(w.bottom) << 32);
    const int y = std::min(static_cast<int>(tt >> 32), w.bottom - 1);
    const auto wy = static_cast<uint32_t>((tt - (Fixed32(y) << 32)) >> 24);
    const uint32_t* row0 = w.pixels + static_cast<std::ptrdiff_t>(y) * w.stride;
    const int first = w.left, n = w.right - w.left + 1;
    if (lerped.size() < size_t(n)) lerped.resize(size_t(n));
    // Only the texels the span reaches: from the leftmost to the rightmost pair it uses.
    auto pairStart = [&](Fixed32 p) {
        const Fixed32 c = std::clamp(p - kHalf, Fixed32(w.left) << 32, Fixed32(w.right) << 32);
        return std::min(static_cast<int>(c >> 32), w.right - 1);
    };
    const Fixed32 end = s + Fixed32((count + 7) & ~7) * ds - ds;  // to the end of the last group of eight
    const int k0 = std::min(pairStart(s), pairStart(end)), k1 = std::max(pairStart(s), pairStart(end)) + 1;
    lerpRows(row0 + k0, row0 + w.stride + k0, k1 - k0 + 1, wy, lerped.data() + (k0 - first));
#if ENG_AVX2_KERNELS
    if (px::runsEightWide(width)) {
        sampleLerpedAvx2(w, lerped.data(), s, ds, out, count);
        return;
    }
#else
    (void)width;
#endif
    const __m128i firstLanes = _mm_set1_epi32(first);

    Walk sx(s - kHalf, ds);
    const Bounds sBounds(w.left, w.right);
    const __m128i lastX = _mm_set1_epi32(w.right);
    alignas(16) int firsts[4];
    for (int i = 0; i < count; i += 4) {
        const Pairs x = pairsOf(sx.fixed8(), sBounds, lastX);
        sx.advance();
        _mm_store_si128(reinterpret_cast<__m128i*>(firsts), _mm_sub_epi32(x.first, firstLanes));
        storeUpTo(out + i, count - i, sampleFourOfRow(lerped.data(), firsts, x.weight));
    }
}

#if ENG_AVX2_KERNELS
// The turned-span loop eight samples at a time on AVX2 machines. Each 128-bit half does what the SSE2
// kernel does for four samples (every step stays within its half), so the bits are the same; it
// halves the shuffles a sample, which limit the four-wide kernel. The last group may reach past the
// span, which wideSpanFits allows for.
#define WIDE_AVX2 __attribute__((target("avx2")))

WIDE_AVX2 inline __m256i lerp16x2(__m256i a, __m256i b, __m256i w) {
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_slli_epi16(a, 8), _mm256_mullo_epi16(_mm256_sub_epi16(b, a), w)), 8);
}

// Texel pairs at p[a], p[b] in the low half and p[c], p[d] in the high half.
WIDE_AVX2 inline __m256i loadPairs(const uint32_t* p, int a, int b, int c, int d) {
    const __m128i lo = _mm_unpacklo_epi64(loadPair(p + a), loadPair(p + b));
    const __m128i hi = _mm_unpacklo_epi64(loadPair(p + c), loadPair(p + d));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
}

WIDE_AVX2 inline void storeUpToEight(uint32_t* out, int n, __m256i eight) {
    if (n >= 8) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), eight);
        return;
    }
    __m128i part = _mm256_castsi256_si128(eight);
    if (n >= 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), part);
        part = _mm256_extracti128_si256(eight, 1), out += 4, n -= 4;
    }
    storeUpTo(out, n, part);
}

WIDE_AVX2 inline __m256i fixed8x2(__m256i lo, __m256i hi) {
    const __m256 a = _mm256_castsi256_ps(_mm256_srli_epi64(lo, 24)), b = _mm256_castsi256_ps(_mm256_srli_epi64(hi, 24));
    return _mm256_castps_si256(_mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
}

struct PairsX2 {
    __m256i first, weight;
};
WIDE_AVX2 inline PairsX2 pairsOfX2(__m256i q, __m256 lo, __m256 hi, __m256i last) {
    const __m256i c = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(_mm256_cvtepi32_ps(q), lo), hi));
    __m256i i = _mm256_srai_epi32(c, 8);
    __m256i w = _mm256_sub_epi32(c, _mm256_slli_epi32(i, 8));
    const __m256i onLast = _mm256_cmpeq_epi32(i, last);
    i = _mm256_add_epi32(i, onLast);
    w = _mm256_add_epi32(w, _mm256_and_si256(onLast, _mm256_set1_epi32(256)));
    return {i, w};
}

WIDE_AVX2 inline __m256i lanes(Fixed32 p, Fixed32 d, int k) {
    return _mm256_set_epi64x(p + (k + 5) * d, p + (k + 4) * d, p + (k + 1) * d, p + k * d);
}

// With Blend the samples are blended onto out with S, D instead of stored.
template <bool Blend, BlendFactor S = BlendFactor::One, BlendFactor D = BlendFactor::OneMinusSrcAlpha>
WIDE_AVX2 void fetchTurnedAvx2(const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, uint32_t* out,
                               int count) {
    // Positions of samples 0, 1 | 4, 5 in the first and 2, 3 | 6, 7 in the second, so the halves come out in order.
    const Fixed32 s0 = s - kHalf, t0 = t - kHalf;
    __m256i sLoP = lanes(s0, ds, 0), sHiP = lanes(s0, ds, 2), tLoP = lanes(t0, dt, 0), tHiP = lanes(t0, dt, 2);
    const __m256i sStep = _mm256_set1_epi64x(8 * ds), tStep = _mm256_set1_epi64x(8 * dt);
    const __m256 sLo = _mm256_set1_ps(float(w.left * 256)), sHi = _mm256_set1_ps(float(w.right * 256));
    const __m256 tLo = _mm256_set1_ps(float(w.top * 256)), tHi = _mm256_set1_ps(float(w.bottom * 256));
    const __m256i lastX = _mm256_set1_epi32(w.right), lastY = _mm256_set1_epi32(w.bottom);
    const __m256i strideLanes = _mm256_set1_epi32(w.stride), zero = _mm256_setzero_si256();
    const uint32_t* pixels = w.pixels;
    const std::ptrdiff_t stride = w.stride;
    alignas(32) int o[8];
    int i = 0;
    for (; i < count; i += 8) {
        const PairsX2 x = pairsOfX2(fixed8x2(sLoP, sHiP), sLo, sHi, lastX);
        const PairsX2 y = pairsOfX2(fixed8x2(tLoP, tHiP), tLo, tHi, lastY);
        sLoP = _mm256_add_epi64(sLoP, sStep), sHiP = _mm256_add_epi64(sHiP, sStep);
        tLoP = _mm256_add_epi64(tLoP, tStep), tHiP = _mm256_add_epi64(tHiP, tStep);
        _mm256_store_si256(reinterpret_cast<__m256i*>(o),
                           _mm256_add_epi32(_mm256_madd_epi16(y.first, strideLanes), x.first));
        const __m256i top01 = loadPairs(pixels, o[0], o[1], o[4], o[5]);
        const __m256i top23 = loadPairs(pixels, o[2], o[3], o[6], o[7]);
        const __m256i bot01 = loadPairs(pixels + stride, o[0], o[1], o[4], o[5]);
        const __m256i bot23 = loadPairs(pixels + stride, o[2], o[3], o[6], o[7]);
        const __m256i w16 = _mm256_packs_epi32(y.weight, x.weight);
        const __m256i wyPairs = _mm256_unpacklo_epi16(w16, w16), wxPairs = _mm256_unpackhi_epi16(w16, w16);
        const __m256i v0 = lerp16x2(_mm256_unpacklo_epi8(top01, zero), _mm256_unpacklo_epi8(bot01, zero),
                                    _mm256_shuffle_epi32(wyPairs, _MM_SHUFFLE(0, 0, 0, 0)));
        const __m256i v1 = lerp16x2(_mm256_unpackhi_epi8(top01, zero), _mm256_unpackhi_epi8(bot01, zero),
                                    _mm256_shuffle_epi32(wyPairs, _MM_SHUFFLE(1, 1, 1, 1)));
        const __m256i v2 = lerp16x2(_mm256_unpacklo_epi8(top23, zero), _mm256_unpacklo_epi8(bot23, zero),
                                    _mm256_shuffle_epi32(wyPairs, _MM_SHUFFLE(2, 2, 2, 2)));
        const __m256i v3 = lerp16x2(_mm256_unpackhi_epi8(top23, zero), _mm256_unpackhi_epi8(bot23, zero),
                                    _mm256_shuffle_epi32(wyPairs, _MM_SHUFFLE(3, 3, 3, 3)));
        const __m256i h01 = lerp16x2(_mm256_unpacklo_epi64(v0, v1), _mm256_unpackhi_epi64(v0, v1),
                                     _mm256_shuffle_epi32(wxPairs, _MM_SHUFFLE(1, 1, 0, 0)));
        const __m256i h23 = lerp16x2(_mm256_unpacklo_epi64(v2, v3), _mm256_unpackhi_epi64(v2, v3),
                                     _mm256_shuffle_epi32(wxPairs, _MM_SHUFFLE(3, 3, 2, 2)));
        const __m256i samples = _mm256_packus_epi16(h01, h23);
        if constexpr (Blend) {
            if (count - i >= 8) {
                blend8::blendEight<S, D>(samples, out + i);
            } else {
                alignas(32) uint32_t last[8];
                _mm256_store_si256(reinterpret_cast<__m256i*>(last), samples);
                blendRow(BlendFunc{S, D}, last, out + i, count - i, px::KernelWidth::Eight);
            }
        } else {
            storeUpToEight(out + i, count - i, samples);
        }
    }
}

// fetchAlongLine's loop over the lerped row, eight samples at a time.
WIDE_AVX2 void sampleLerpedAvx2(const TexelWindow& w, const uint32_t* lerped, Fixed32 s, Fixed32 ds, uint32_t* out,
                                int count) {
    const Fixed32 s0 = s - kHalf;
    __m256i sLoP = lanes(s0, ds, 0), sHiP = lanes(s0, ds, 2);
    const __m256i sStep = _mm256_set1_epi64x(8 * ds);
    const __m256 sLo = _mm256_set1_ps(float(w.left * 256)), sHi = _mm256_set1_ps(float(w.right * 256));
    const __m256i lastX = _mm256_set1_epi32(w.right), firstLanes = _mm256_set1_epi32(w.left);
    const __m256i zero = _mm256_setzero_si256();
    alignas(32) int o[8];
    for (int i = 0; i < count; i += 8) {
        const PairsX2 x = pairsOfX2(fixed8x2(sLoP, sHiP), sLo, sHi, lastX);
        sLoP = _mm256_add_epi64(sLoP, sStep), sHiP = _mm256_add_epi64(sHiP, sStep);
        _mm256_store_si256(reinterpret_cast<__m256i*>(o), _mm256_sub_epi32(x.first, firstLanes));
        const __m256i p01 = loadPairs(lerped, o[0], o[1], o[4], o[5]);
        const __m256i p23 = loadPairs(lerped, o[2], o[3], o[6], o[7]);
        const __m256i w16 = _mm256_packs_epi32(x.weight, x.weight);
        const __m256i wxPairs = _mm256_unpacklo_epi16(w16, w16);
        const __m256i v0 = _mm256_unpacklo_epi8(p01, zero), v1 = _mm256_unpackhi_epi8(p01, zero);
        const __m256i v2 = _mm256_unpacklo_epi8(p23, zero), v3 = _mm256_unpackhi_epi8(p23, zero);
        const __m256i h01 = lerp16x2(_mm256_unpacklo_epi64(v0, v1), _mm256_unpackhi_epi64(v0, v1),
                                     _mm256_shuffle_epi32(wxPairs, _MM_SHUFFLE(1, 1, 0, 0)));
        const __m256i h23 = lerp16x2(_mm256_unpacklo_epi64(v2, v3), _mm256_unpackhi_epi64(v2, v3),
                                     _mm256_shuffle_epi32(wxPairs, _MM_SHUFFLE(3, 3, 2, 2)));
        storeUpToEight(out + i, count - i, _mm256_packus_epi16(h01, h23));
    }
}
#endif

thread_local std::vector<uint32_t> lerpedRow;

// Samples [from, to) of a unit-step span the general way: stored into out, or blended onto it with S, D.
template <bool Blend, BlendFactor S = BlendFactor::One, BlendFactor D = BlendFactor::OneMinusSrcAlpha>
void unitStepRest(const TexelWindow& w, Fixed32 s, Fixed32 t, uint32_t* out, int from, int to, px::KernelWidth width) {
    if (from >= to) return;
    const Fixed32 sFrom = s + Fixed32(from) * kFixedOne;
    if constexpr (!Blend) {
        fetchAlongLine(w, sFrom, t, kFixedOne, out + from, to - from, lerpedRow, width);
    } else {
        thread_local std::vector<uint32_t> samples;
        if (samples.size() < size_t(to - from)) samples.resize(size_t(to - from));
        fetchAlongLine(w, sFrom, t, kFixedOne, samples.data(), to - from, lerpedRow, width);
        blendRow(BlendFunc{S, D}, samples.data(), out + from, to - from, width);
    }
}

// A span one texel apart along a texel row, the layers at scale 1 placed at fractional positions:
// every sample has the same pair of weights and reads the pair of texels after its neighbour's, so
// each group comes from unaligned loads rather than gathered pairs. Samples that the window's edges
// clamp go the general way.
struct UnitStepRow {
    const uint32_t *row0, *row1;  // the two texel rows, from the first sample's left texel (unclamped)
    short wx, wy;                 // the weights every sample has
    int kLo, kHi;                 // samples [kLo, kHi) read a pair inside the window
};
inline UnitStepRow unitStepRow(const TexelWindow& w, Fixed32 s, Fixed32 t, int count) {
    const Fixed32 tt = std::clamp(t - kHalf, Fixed32(w.top) << 32, Fixed32(w.bottom) << 32);
    const int y = std::min(static_cast<int>(tt >> 32), w.bottom - 1);
    const Fixed32 p = s - kHalf;
    const Fixed32 i0 = p >> 32;  // the first sample's left texel, unclamped
    UnitStepRow u;
    u.wy = static_cast<short>((tt - (Fixed32(y) << 32)) >> 24);
    u.wx = static_cast<short>((p >> 24) & 0xFF);
    // Samples whose pair lies inside the window: left <= i0 + k <= right - 1.
    u.kLo = static_cast<int>(std::clamp<Fixed32>(w.left - i0, 0, count));
    u.kHi = static_cast<int>(std::clamp<Fixed32>(w.right - i0, u.kLo, count));
    u.row0 = w.pixels + static_cast<std::ptrdiff_t>(y) * w.stride + i0;
    u.row1 = u.row0 + w.stride;
    return u;
}

// Texels 1 to 4 of the eight in a then b.
inline __m128i afterFirst(__m128i a, __m128i b) {
#if defined(__wasm_simd128__)
    return wasm_i32x4_shuffle(a, b, 1, 2, 3, 4);
#else
    return _mm_or_si128(_mm_srli_si128(a, 4), _mm_slli_si128(b, 12));
#endif
}

inline bool allZero(__m128i v) { return _mm_movemask_epi8(_mm_cmpeq_epi32(v, _mm_setzero_si128())) == 0xFFFF; }

// The unit-step span four samples at a time: stores the samples into out, or with Blend blends them
// onto it with the factors S, D.
template <bool Blend, BlendFactor S = BlendFactor::One, BlendFactor D = BlendFactor::OneMinusSrcAlpha>
void unitStepSse2(const TexelWindow& w, Fixed32 s, Fixed32 t, uint32_t* out, int count) {
    const UnitStepRow u = unitStepRow(w, s, t, count);
    const int kEnd = u.kLo + ((u.kHi - u.kLo) & ~3);
    unitStepRest<Blend, S, D>(w, s, t, out, 0, u.kLo, px::KernelWidth::Four);
    const __m128i zero = _mm_setzero_si128(), wyv = _mm_set1_epi16(u.wy), wxv = _mm_set1_epi16(u.wx);
    // Each sample's right texel is its neighbour's left one, so the lerped texels k + 1 .. k + 4 come
    // from those of this group and the next; the last group, whose next texels may lie past the window,
    // lerps its own.
    __m128i left = u.kLo < kEnd ? lerpFour(u.row0 + u.kLo, u.row1 + u.kLo, wyv) : zero;
    for (int k = u.kLo; k < kEnd; k += 4) {
        __m128i next = zero, right;
        if (k + 4 < kEnd) {
            next = lerpFour(u.row0 + k + 4, u.row1 + k + 4, wyv);
            right = afterFirst(left, next);
        } else {
            right = lerpFour(u.row0 + k + 1, u.row1 + k + 1, wyv);
        }
        // Clear texels make clear samples, which these blends leave alone.
        constexpr bool skipClear = Blend && blend4::transparentSourceKeepsDst<S, D>;
        if (!skipClear || !allZero(_mm_or_si128(left, right))) {
            const __m128i samples =
                _mm_packus_epi16(lerp16(_mm_unpacklo_epi8(left, zero), _mm_unpacklo_epi8(right, zero), wxv),
                                 lerp16(_mm_unpackhi_epi8(left, zero), _mm_unpackhi_epi8(right, zero), wxv));
            if constexpr (Blend) blend4::blendFour<S, D>(samples, out + k);
            else _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), samples);
        }
        left = next;
    }
    unitStepRest<Blend, S, D>(w, s, t, out, kEnd, count, px::KernelWidth::Four);
}

#if ENG_AVX2_KERNELS
WIDE_AVX2 inline __m256i load8(const uint32_t* q) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q)); }

// Eight texels of one row lerped with those below them by wy, back in bytes (a lerp stays within 0..255).
WIDE_AVX2 inline __m256i lerpRows(const uint32_t* top, const uint32_t* bottom, __m256i wy) {
    const __m256i a = load8(top), b = load8(bottom), zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(lerp16x2(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), wy),
                               lerp16x2(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), wy));
}

// The unit-step span eight samples at a time, as unitStepSse2 does four.
template <bool Blend, BlendFactor S = BlendFactor::One, BlendFactor D = BlendFactor::OneMinusSrcAlpha>
WIDE_AVX2 void unitStepAvx2(const TexelWindow& w, Fixed32 s, Fixed32 t, uint32_t* out, int count) {
    const UnitStepRow u = unitStepRow(w, s, t, count);
    const int kLo = u.kLo, kEnd = u.kLo + ((u.kHi - u.kLo) & ~7);
    unitStepRest<Blend, S, D>(w, s, t, out, 0, kLo, px::KernelWidth::Eight);
    const uint32_t *row0 = u.row0, *row1 = u.row1;
    const __m256i zero = _mm256_setzero_si256(), wyv = _mm256_set1_epi16(u.wy), wxv = _mm256_set1_epi16(u.wx);
    // Each sample's right texel is its neighbour's left one, so the lerped texels k + 1 .. k + 8 come
    // from those of this group and the next; the last group, whose next texels may lie past the window,
    // lerps its own.
    __m256i left = kLo < kEnd ? lerpRows(row0 + kLo, row1 + kLo, wyv) : zero;
    for (int k = kLo; k < kEnd; k += 8) {
        __m256i next = zero, right;
        if (k + 8 < kEnd) {
            next = lerpRows(row0 + k + 8, row1 + k + 8, wyv);
            right = _mm256_alignr_epi8(_mm256_permute2x128_si256(left, next, 0x21), left, 4);
        } else {
            right = lerpRows(row0 + k + 1, row1 + k + 1, wyv);
        }
        // Clear texels make clear samples, which these blends leave alone.
        constexpr bool skipClear = Blend && blend8::transparentSourceKeepsDst<S, D>;
        if (!skipClear || !_mm256_testz_si256(_mm256_or_si256(left, right), _mm256_or_si256(left, right))) {
            const __m256i samples = _mm256_packus_epi16(
                lerp16x2(_mm256_unpacklo_epi8(left, zero), _mm256_unpacklo_epi8(right, zero), wxv),
                lerp16x2(_mm256_unpackhi_epi8(left, zero), _mm256_unpackhi_epi8(right, zero), wxv));
            if constexpr (Blend) blend8::blendEight<S, D>(samples, out + k);
            else _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), samples);
        }
        left = next;
    }
    unitStepRest<Blend, S, D>(w, s, t, out, kEnd, count, px::KernelWidth::Eight);
}
#endif

template <bool Blend, BlendFactor S = BlendFactor::One, BlendFactor D = BlendFactor::OneMinusSrcAlpha>
void unitStep(px::KernelWidth width, const TexelWindow& w, Fixed32 s, Fixed32 t, uint32_t* out, int count) {
#if ENG_AVX2_KERNELS
    if (px::runsEightWide(width)) return unitStepAvx2<Blend, S, D>(w, s, t, out, count);
#else
    (void)width;
#endif
    unitStepSse2<Blend, S, D>(w, s, t, out, count);
}

}  // namespace

bool wideSpanFits(const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, int count) {
    if (w.right <= w.left || w.bottom <= w.top || w.top < 0 || w.left < 0) return false;
    if (w.bottom > kMaxRows || w.stride > kMaxRows) return false;
    const double steps = double((count + 7) & ~7);
    return std::abs(double(s)) + steps * std::abs(double(ds)) < kWideLimit &&
           std::abs(double(t)) + steps * std::abs(double(dt)) < kWideLimit;
}

void fetchBilinearWide(const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, uint32_t* out, int count,
                       px::KernelWidth width) {
    if (dt == 0 && ds == kFixedOne) {
        unitStep<false>(width, w, s, t, out, count);
        return;
    }
    // Lerping the rows first pays when samples are no further apart than about a texel.
    if (dt == 0 && std::abs(ds) <= 2 * kFixedOne) {
        fetchAlongLine(w, s, t, ds, out, count, lerpedRow, width);
        return;
    }
#if ENG_AVX2_KERNELS
    if (px::runsEightWide(width)) {
        fetchTurnedAvx2<false>(w, s, t, ds, dt, out, count);
        return;
    }
#endif
    Walk sx(s - kHalf, ds), ty(t - kHalf, dt);
    const Bounds sBounds(w.left, w.right), tBounds(w.top, w.bottom);
    const __m128i lastX = _mm_set1_epi32(w.right), lastY = _mm_set1_epi32(w.bottom);
    // Row index times stride by one multiply-add: the index in the low 16 bits of each lane, 0 above.
    const __m128i strideLanes = _mm_set1_epi32(w.stride);
    alignas(16) int offsets[4];
    for (int i = 0; i < count; i += 4) {
        const Pairs x = pairsOf(sx.fixed8(), sBounds, lastX), y = pairsOf(ty.fixed8(), tBounds, lastY);
        sx.advance();
        ty.advance();
        _mm_store_si128(reinterpret_cast<__m128i*>(offsets),
                        _mm_add_epi32(_mm_madd_epi16(y.first, strideLanes), x.first));
        storeUpTo(out + i, count - i, sampleFour(w.pixels, w.stride, offsets, x.weight, y.weight));
    }
}

void blendTurned(BlendFunc blend, const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, uint32_t* dst,
                 int count, px::KernelWidth width) {
    if (count <= 0) return;
#if ENG_AVX2_KERNELS
    if (dt != 0 && px::runsEightWide(width) && wideSpanFits(w, s, t, ds, dt, count)) {
        using F = BlendFactor;
        if (blend == BlendFunc::normal()) return fetchTurnedAvx2<true, F::One, F::OneMinusSrcAlpha>(w, s, t, ds, dt, dst, count);
        if (blend == BlendFunc::erase()) return fetchTurnedAvx2<true, F::Zero, F::OneMinusSrcAlpha>(w, s, t, ds, dt, dst, count);
        if (blend == BlendFunc::fillBehind())
            return fetchTurnedAvx2<true, F::OneMinusDstAlpha, F::One>(w, s, t, ds, dt, dst, count);
    }
#endif
    thread_local std::vector<uint32_t> samples;
    if (samples.size() < size_t(count)) samples.resize(size_t(count));
    if (wideSpanFits(w, s, t, ds, dt, count)) fetchBilinearWide(w, s, t, ds, dt, samples.data(), count, width);
    else fetchBilinear(w, s, t, ds, dt, samples.data(), count);
    blendRow(blend, samples.data(), dst, count, width);
}

bool blendsUnitStepInOnePass(BlendFunc blend) {
    return blend == BlendFunc::normal() || blend == BlendFunc::erase() || blend == BlendFunc::fillBehind();
}

void blendUnitStep(BlendFunc blend, const TexelWindow& w, Fixed32 s, Fixed32 t, uint32_t* dst, int count,
                   px::KernelWidth width) {
    if (count <= 0) return;
    if (wideSpanFits(w, s, t, kFixedOne, 0, count)) {
        using F = BlendFactor;
        if (blend == BlendFunc::normal())
            return unitStep<true, F::One, F::OneMinusSrcAlpha>(width, w, s, t, dst, count);
        if (blend == BlendFunc::erase())
            return unitStep<true, F::Zero, F::OneMinusSrcAlpha>(width, w, s, t, dst, count);
        if (blend == BlendFunc::fillBehind())
            return unitStep<true, F::OneMinusDstAlpha, F::One>(width, w, s, t, dst, count);
    }
    thread_local std::vector<uint32_t> samples;
    if (samples.size() < size_t(count)) samples.resize(size_t(count));
    fetchBilinear(w, s, t, kFixedOne, 0, samples.data(), count);
    blendRow(blend, samples.data(), dst, count, width);
}

}  // namespace eng::raster

#else

namespace eng::raster {

bool wideSpanFits(const TexelWindow&, Fixed32, Fixed32, Fixed32, Fixed32, int) { return false; }
void fetchBilinearWide(const TexelWindow&, Fixed32, Fixed32, Fixed32, Fixed32, uint32_t*, int, px::KernelWidth) {}

bool blendsUnitStepInOnePass(BlendFunc) { return false; }

void blendTurned(BlendFunc blend, const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, uint32_t* dst,
                 int count, px::KernelWidth) {
    std::vector<uint32_t> samples(size_t(std::max(count, 0)));
    fetchBilinear(w, s, t, ds, dt, samples.data(), count);
    blendRow(blend, samples.data(), dst, count);
}

void blendUnitStep(BlendFunc blend, const TexelWindow& w, Fixed32 s, Fixed32 t, uint32_t* dst, int count,
                   px::KernelWidth) {
    std::vector<uint32_t> samples(size_t(std::max(count, 0)));
    fetchBilinear(w, s, t, kFixedOne, 0, samples.data(), count);
    blendRow(blend, samples.data(), dst, count);
}

}  // namespace eng::raster

#endif
