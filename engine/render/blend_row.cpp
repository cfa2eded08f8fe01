/*
 * Blends a row of packed pixels, or a single pixel, for any pairing of six source and six
 * destination factors. Each pairing is its own template instantiation, and two tables sharing one
 * index turn the runtime BlendFunc into a function pointer, so the choice is made once per row and
 * not per pixel. A row is worked through in groups of eight where the processor allows, then
 * groups of four, then single pixels.
 */
#include "engine/render/blend_row.h"

#include <array>
#include <utility>

#include "engine/render/blend_eight.h"
#include "engine/render/blend_four.h"
#include "engine/render/cpu_features.h"
#include "engine/render/pixel_math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>
#endif

namespace eng::raster {

namespace {

using F = BlendFactor;

// The last branch takes whichever factor is left, so a newly added one would silently land there.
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

// Clamps each channel by itself: 200 + 100 gives 255 and cannot carry into the neighbouring
// channel.
inline uint32_t addSaturated(uint32_t x, uint32_t y) {
    using namespace px;
    return pack(std::min<uint32_t>(255, red(x) + red(y)), std::min<uint32_t>(255, green(x) + green(y)),
                std::min<uint32_t>(255, blue(x) + blue(y)), std::min<uint32_t>(255, alpha(x) + alpha(y)));
}

template <F S, F D>
inline uint32_t blendOne(uint32_t s, uint32_t d) {
    // Both alphas come from the unblended pixels, since either term may depend on either of them.
    const uint32_t sa = px::alpha(s), da = px::alpha(d);
    return addSaturated(term<S>(s, sa, da), term<D>(d, sa, da));
}

#if defined(__SSE2__)

template <F S, F D>
void blendRowSse2(const uint32_t* src, uint32_t* dst, int n) {
    int i = 0;
    for (; i + 4 <= n; i += 4) blend4::blendFour<S, D>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), dst + i);
    for (; i < n; ++i) dst[i] = blendOne<S, D>(src[i], dst[i]);
}

#if ENG_AVX2_KERNELS
// Eight pixels at a time on AVX2 machines (whole groups of eight); returns how many it blended.
template <F S, F D>
BLEND_AVX2 int blendRowAvx2(const uint32_t* src, uint32_t* dst, int n) {
    int i = 0;
    for (; i + 8 <= n; i += 8) blend8::blendEight<S, D>(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)), dst + i);
    // The count is a multiple of eight, which tells the caller where to resume.
    return i;
}
#endif

template <F S, F D>
void blendRowT(const uint32_t* src, uint32_t* dst, int n, px::KernelWidth width) {
#if ENG_AVX2_KERNELS
    // For n = 15 this blends 8 pixels, and the SSE2 pass takes the other 7 as one group of four
    // and three singles. The width test must come before the call, as the AVX2 code cannot run on
    // other processors.
    const int done = n >= 8 && px::runsEightWide(width) ? blendRowAvx2<S, D>(src, dst, n) : 0;
#else
    (void)width;
    const int done = 0;
#endif
    blendRowSse2<S, D>(src + done, dst + done, n - done);
}

#else

template <F S, F D>
void blendRowT(const uint32_t* src, uint32_t* dst, int n, px::KernelWidth) {
    for (int i = 0; i < n; ++i) dst[i] = blendOne<S, D>(src[i], dst[i]);
}

#endif

using RowFn = void (*)(const uint32_t*, uint32_t*, int, px::KernelWidth);
using PixelFn = uint32_t (*)(uint32_t, uint32_t);
// Must match the number of BlendFactor values, which have to run from 0 to 5 for the casts below.
constexpr size_t kFactors = 6;

template <size_t... I>
constexpr std::array<RowFn, sizeof...(I)> rowTable(std::index_sequence<I...>) {
    // Undoes indexOf: entry 13 gets source factor 13 / 6 = 2 and destination factor 13 % 6 = 1.
    return {&blendRowT<F(I / kFactors), F(I % kFactors)>...};
}
template <size_t... I>
constexpr std::array<PixelFn, sizeof...(I)> pixelTable(std::index_sequence<I...>) {
    return {&blendOne<F(I / kFactors), F(I % kFactors)>...};
}

constexpr auto kRows = rowTable(std::make_index_sequence<kFactors * kFactors>());
constexpr auto kPixels = pixelTable(std::make_index_sequence<kFactors * kFactors>());

// The source factor picks the group of six and the destination factor the place in it; changing
// this order means changing both table builders.
size_t indexOf(BlendFunc b) { return size_t(b.src) * kFactors + size_t(b.dst); }

}  // namespace

void blendRow(BlendFunc blend, const uint32_t* src, uint32_t* dst, int count, px::KernelWidth width) {
    // An empty or negative count leaves dst untouched and skips the table lookup.
    if (count > 0) kRows[indexOf(blend)](src, dst, count, width);
}

uint32_t blendPixel(BlendFunc blend, uint32_t src, uint32_t dst) { return kPixels[indexOf(blend)](src, dst); }

}  // namespace eng::raster
