/*
 * Keeps, for each texture row, the span between its outermost non-zero texels and whether the
 * whole row is opaque. Taking pixels for writing widens a single stale row range; rowExtents()
 * rescans that range and then empties it.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include "engine/render/pixel_math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

namespace {

// Four texels at a time while they are all zero.
int skipClearForward(const uint32_t* row, int from, int n) {
    int x = from;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    while (x + 4 <= n && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)),
                                                           zero)) == 0xFFFF)
        x += 4;
#endif
    while (x < n && row[x] == 0) ++x;
    return x;
}

int skipClearBackward(const uint32_t* row, int last) {
    // x is the last index of the group under test, so a load starts at x - 3 and needs x >= 3. A
    // row of zeros ends at -1.
    int x = last;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    while (x >= 3 && _mm_movemask_epi8(_mm_cmpeq_epi32(
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x - 3)), zero)) == 0xFFFF)
        x -= 4;
#endif
    while (x >= 0 && row[x] == 0) --x;
    return x;
}

RowExtent scanRow(const uint32_t* row, int n) {
    RowExtent e;
    const int first = skipClearForward(row, 0, n);
    if (first == n) return e;
    const int last = skipClearBackward(row, n - 1);
    e.first = first, e.last = last;
    if (first != 0 || last != n - 1) return e;  // a clear texel: not opaque
    int x = 0;
#if defined(__SSE2__)
    const __m128i alphas = _mm_set1_epi32(int(0xFF000000u));
    __m128i all = alphas;
    // ANDing whole texels leaves an alpha byte at 255 only if it was 255 in each of them, so one
    // compare after the loop settles every full group. With n = 10 this covers texels 0 to 7, and
    // the scalar loop takes 8 and 9.
    for (; x + 4 <= n; x += 4) all = _mm_and_si128(all, _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(all, alphas), alphas)) != 0xFFFF) return e;
#endif
    for (; x < n; ++x)
        if (px::alpha(row[x]) != 255) return e;
    e.opaque = true;
    return e;
}

}  // namespace

uint8_t* Texture::pixelsForRows(int y0, int y1) {
    ++generation_;
    // Clamping y1 from y0 up turns a reversed range into an empty one, which marks nothing stale.
    y0 = std::clamp(y0, 0, height_), y1 = std::clamp(y1, y0, height_);
    if (y0 < y1) {
        if (staleFrom_ >= staleTo_) {
            staleFrom_ = y0, staleTo_ = y1;
        } else {
            // One range covers all stale rows: writing [2, 4) and then [10, 12) gives [2, 12), so
            // rows 4 to 9 are rescanned too.
            staleFrom_ = std::min(staleFrom_, y0), staleTo_ = std::max(staleTo_, y1);
        }
    }
    return pixels_.data();
}

const std::vector<RowExtent>& Texture::rowExtents() const {
    if (extents_.size() != size_t(height_)) {
        extents_.assign(size_t(height_), RowExtent{});
        staleFrom_ = 0, staleTo_ = height_;
    }
    // Nothing is written while the extents are up to date, so drawing threads may share them.
    if (staleFrom_ >= staleTo_) return extents_;
    const uint32_t* texels = px::words(pixels_.data());
    for (int y = staleFrom_; y < staleTo_; ++y) extents_[size_t(y)] = scanRow(texels + size_t(y) * width_, width_);
    staleFrom_ = staleTo_ = 0;
    return extents_;
}

}  // namespace eng
