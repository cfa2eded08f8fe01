#include "engine/render/turned_span_four.h"

#if defined(__SSE2__)

#include <cstddef>
#include <cstring>

#include "engine/render/bilinear_four.h"
#include "engine/render/blend_four.h"

namespace eng::raster {

namespace {

using namespace bilinear4;
using F = BlendFactor;

// True when all four pixels of dst are opaque.
inline bool opaqueFour(const uint32_t* dst) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    return blend4::alphasAre(d, _mm_set1_epi32(int(0xFF000000u)));
}

// The turned-span loop. With Blend each group of four samples is blended onto out with S, D as soon
// as it is sampled, rather than stored and blended in a second pass over the row. Groups whose result
// is known before sampling are skipped: four samples of clear texels under a blend that leaves the
// target alone where the source is clear, four opaque target pixels under one that keeps them. The
// last group may sample past the span, which wideSpanFits allows for; only its part of the span is
// blended.
template <bool Blend, F S = F::One, F D = F::OneMinusSrcAlpha>
void turnedFour(const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, uint32_t* out, int count) {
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
        const int n = count - i;
        if constexpr (Blend && blend4::opaqueDstKeepsDst<S, D>) {
            if (n >= 4 && opaqueFour(out + i)) continue;
        }
        _mm_store_si128(reinterpret_cast<__m128i*>(offsets),
                        _mm_add_epi32(_mm_madd_epi16(y.first, strideLanes), x.first));
        if constexpr (!Blend) {
            storeUpTo(out + i, n, sampleFour(w.pixels, w.stride, offsets, x.weight, y.weight));
        } else {
            const __m128i samples = sampleFour(w.pixels, w.stride, offsets, x.weight, y.weight);
            if (n >= 4) {
                blend4::blendFour<S, D>(samples, out + i);
            } else {
                // The span's last pixels blended in a group of four, which is lane by lane.
                alignas(16) uint32_t last[4] = {};
                std::memcpy(last, out + i, size_t(n) * sizeof(uint32_t));
                blend4::blendFour<S, D>(samples, last);
                std::memcpy(out + i, last, size_t(n) * sizeof(uint32_t));
            }
        }
    }
}

}  // namespace

void fetchTurnedFour(const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, uint32_t* out, int count) {
    turnedFour<false>(w, s, t, ds, dt, out, count);
}

bool blendTurnedFour(BlendFunc blend, const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt,
                     uint32_t* dst, int count) {
    if (blend == BlendFunc::normal()) turnedFour<true, F::One, F::OneMinusSrcAlpha>(w, s, t, ds, dt, dst, count);
    else if (blend == BlendFunc::erase()) turnedFour<true, F::Zero, F::OneMinusSrcAlpha>(w, s, t, ds, dt, dst, count);
    else if (blend == BlendFunc::fillBehind()) turnedFour<true, F::OneMinusDstAlpha, F::One>(w, s, t, ds, dt, dst, count);
    else return false;
    return true;
}

}  // namespace eng::raster

#endif
