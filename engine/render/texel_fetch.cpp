#include "engine/render/texel_fetch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/bilinear_span.h"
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

// A pair of neighbouring texels and the weight (0..256) of the second. Positions beyond the window
// are pulled back onto its edge texels, so the pair always lies inside it.
struct Pair {
    int first;
    uint32_t weight;
};
inline Pair pairAt(Fixed32 pos, Fixed32 lo, Fixed32 hi, int last) {
    const Fixed32 p = std::clamp(pos - kHalf, lo, hi);
    const int i = std::min(static_cast<int>(p >> 32), last - 1);
    return {i, static_cast<uint32_t>((p - (Fixed32(i) << 32)) >> 24)};
}

}  // namespace

namespace {

// The texel rows a sample at t reads: [lo, hi], one or two rows inside the window.
struct RowPair {
    int lo, hi;
};
inline RowPair rowsAt(const TexelWindow& w, Fixed32 t) {
    const Fixed32 tt = t - kHalf;
    const int iy = tt < (Fixed32(w.top) << 32) ? w.top : tt > (Fixed32(w.bottom) << 32) ? w.bottom : int(tt >> 32);
    RowPair r{std::clamp(iy, w.top, w.bottom), std::clamp(iy + 1, w.top, w.bottom)};
    if (r.lo == r.hi && r.lo > w.top) --r.lo;  // on the last row the sampler keeps the pair before it
    return r;
}

// Stepping to the far end of the row must stay inside 64 bits.
inline bool stepsFit(Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, int count) {
    return std::abs(double(s)) + count * std::abs(double(ds)) < 0x1p62 &&
           std::abs(double(t)) + count * std::abs(double(dt)) < 0x1p62;
}

// Along one texel row: the columns each sample reads, against the hull of the rows' non-zero texels.
ClearEnds clearEndsFromExtents(const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, int count) {
    ClearEnds ends;
    const RowPair rows = rowsAt(w, t);
    const RowExtent a = w.rows[rows.lo], b = w.rows[rows.hi];
    const int first = std::min(a.first <= a.last ? a.first : INT32_MAX, b.first <= b.last ? b.first : INT32_MAX);
    const int last = std::max(a.first <= a.last ? a.last : INT32_MIN, b.first <= b.last ? b.last : INT32_MIN);
    if (first > last) {
        ends.leading = count;
        return ends;
    }
    const Fixed32 sLo = Fixed32(w.left) << 32, sHi = Fixed32(w.right) << 32;
    // The pair of columns sample i reads (one column in a window one texel wide).
    auto columns = [&](int i, int& c0, int& c1) {
        if (w.right == w.left) {
            c0 = c1 = w.left;
            return;
        }
        c0 = pairAt(s + Fixed32(i) * ds, sLo, sHi, w.right).first, c1 = c0 + 1;
    };
    auto beforeFirst = [&](int i) {
        int c0, c1;
        columns(i, c0, c1);
        return c1 < first;
    };
    auto afterLast = [&](int i) {
        int c0, c1;
        columns(i, c0, c1);
        return c0 > last;
    };
    // Columns move one way along the row, so each test holds on a prefix or a suffix of the samples.
    auto prefix = [&](auto holds) {
        int lo = 0, hi = count;  // holds for [0, lo), not at hi (or hi == count)
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (holds(mid)) lo = mid + 1;
            else hi = mid;
        }
        return lo;
    };
    auto suffix = [&](auto holds) {
        int lo = 0, hi = count;  // the first sample of the suffix lies in [lo, hi]
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (holds(mid)) hi = mid;
            else lo = mid + 1;
        }
        return count - lo;
    };
    if (ds > 0 && w.right > w.left) {
        // Left to right the pair starts at floor(p) for p = s - 1/2 + i ds, held inside the window: the
        // samples before `first` are those with p below first - 1, those after `last` the ones from last + 1.
        if (afterLast(0)) {
            ends.leading = count;
            return ends;
        }
        const Fixed32 p0 = s - kHalf;
        auto samplesBelow = [&](Fixed32 bound) {  // how many i in [0, count) have p0 + i ds < bound
            const Fixed32 gap = bound - p0;
            return gap <= 0 ? Fixed32(0) : std::min<Fixed32>(count, (gap + ds - 1) / ds);
        };
        ends.leading = first - 1 > w.right - 1 ? count : first - 1 <= w.left ? 0 : int(samplesBelow(Fixed32(first - 1) << 32));
        if (ends.leading < count)
            ends.trailing = last >= w.right - 1 ? 0 : count - int(samplesBelow(Fixed32(last + 1) << 32));
    } else if (ds >= 0) {
        ends.leading = afterLast(0) ? count : prefix(beforeFirst);
        if (ends.leading < count) ends.trailing = suffix(afterLast);
    } else {
        ends.leading = beforeFirst(0) ? count : prefix(afterLast);
        if (ends.leading < count) ends.trailing = suffix(beforeFirst);
    }
    return ends;
}

}  // namespace

ClearEnds clearEnds(const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, int count) {
    ClearEnds ends;
    if (count <= 0 || !stepsFit(s, t, ds, dt, count)) return ends;
    if (w.rows && dt == 0) return clearEndsFromExtents(w, s, t, ds, count);
    if (w.right <= w.left || w.bottom <= w.top) return ends;
    const Fixed32 sLo = Fixed32(w.left) << 32, sHi = Fixed32(w.right) << 32;
    const Fixed32 tLo = Fixed32(w.top) << 32, tHi = Fixed32(w.bottom) << 32;
    auto clear = [&](Fixed32 ss, Fixed32 tt) {
        const int x = pairAt(ss, sLo, sHi, w.right).first, y = pairAt(tt, tLo, tHi, w.bottom).first;
        const uint32_t* r0 = w.pixels + static_cast<std::ptrdiff_t>(y) * w.stride + x;
        const uint32_t* r1 = r0 + w.stride;
        return (r0[0] | r0[1] | r1[0] | r1[1]) == 0;
    };
    while (ends.leading < count && clear(s, t)) ++ends.leading, s += ds, t += dt;
    if (ends.leading == count) return ends;
    // From the last sample back; positions as the sampler reaches them, start plus whole steps.
    Fixed32 se = s + Fixed32(count - 1 - ends.leading) * ds, te = t + Fixed32(count - 1 - ends.leading) * dt;
    while (clear(se, te)) ++ends.trailing, se -= ds, te -= dt;
    return ends;
}

ClearEnds clearBlocks(const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, int count) {
    // Short spans are cheaper sampled whole than searched.
    constexpr int kBlock = 8;
    ClearEnds ends;
    if (!w.rows || count < 2 * kBlock || w.right <= w.left || w.bottom <= w.top || !stepsFit(s, t, ds, dt, count)) return ends;
    // A sample at p reads the pair of texels from clamp(floor(p - 1/2), first, last - 1) on each axis
    // (as pairAt), which only grows with p: over a block the pairs lie between those of its end samples.
    auto pairs = [](Fixed32 a, Fixed32 b, int first, int last, int& lo, int& hi) {
        lo = std::clamp(int((std::min(a, b) - kHalf) >> 32), first, last - 1);
        hi = std::clamp(int((std::max(a, b) - kHalf) >> 32), first, last - 1) + 1;
    };
    auto clear = [&](int from, int to) {
        const Fixed32 sa = s + Fixed32(from) * ds, sb = s + Fixed32(to - 1) * ds;
        const Fixed32 ta = t + Fixed32(from) * dt, tb = t + Fixed32(to - 1) * dt;
        int c0, c1, r0, r1;
        pairs(sa, sb, w.left, w.right, c0, c1);
        pairs(ta, tb, w.top, w.bottom, r0, r1);
        if (r1 - r0 > 4 * kBlock) return false;  // steep: not worth it
        for (int r = r0; r <= r1; ++r) {
            const RowExtent e = w.rows[r];
            if (e.first <= e.last && e.first <= c1 && e.last >= c0) return false;
        }
        return true;
    };
    while (ends.leading < count && clear(ends.leading, std::min(ends.leading + kBlock, count))) ends.leading += kBlock;
    if (ends.leading >= count) return {count, 0};
    while (count - ends.trailing - kBlock >= ends.leading && clear(count - ends.trailing - kBlock, count - ends.trailing))
        ends.trailing += kBlock;
    return ends;
}

bool rowIsOpaque(const TexelWindow& w, Fixed32 t) {
    if (!w.rows) return false;
    const RowPair rows = rowsAt(w, t);
    return w.rows[rows.lo].opaque && w.rows[rows.hi].opaque;
}

#if defined(__SSE2__)

namespace {

inline uint32_t lerpColumns(__m128i v, uint32_t wx) {
    // [256 - wx, wx] spread over the four lanes of each texel.
    __m128i w = _mm_cvtsi32_si128(static_cast<int>((256 - wx) | (wx << 16)));
    w = _mm_unpacklo_epi16(w, w);
    w = _mm_unpacklo_epi32(w, w);
    __m128i h = _mm_mullo_epi16(v, w);
    h = _mm_srli_epi16(_mm_add_epi16(h, _mm_srli_si128(h, 8)), 8);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(h, h)));
}

// One output pixel: both lerps as multiply-adds of interleaved pairs with weight pairs (256 - w, w),
// so each weight needs one register, not two broadcasts.
inline uint32_t bilinearAt(const uint32_t* row0, const uint32_t* row1, uint32_t wx, uint32_t wy) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row0));
    const __m128i bot = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row1));
    const __m128i mixed = _mm_unpacklo_epi8(top, bot);  // per channel: top, bottom
    const __m128i wv = _mm_shuffle_epi32(_mm_cvtsi32_si128(static_cast<int>((256 - wy) | (wy << 16))), 0);
    const __m128i left = _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(mixed, zero), wv), 8);
    const __m128i right = _mm_srli_epi32(_mm_madd_epi16(_mm_unpackhi_epi8(mixed, zero), wv), 8);
    // left and right fit 16 bits; interleave them per channel for the second multiply-add.
    const __m128i pairs = _mm_or_si128(left, _mm_slli_epi32(right, 16));
    const __m128i wh = _mm_shuffle_epi32(_mm_cvtsi32_si128(static_cast<int>((256 - wx) | (wx << 16))), 0);
    const __m128i h = _mm_srli_epi32(_mm_madd_epi16(pairs, wh), 8);
    const __m128i h16 = _mm_packs_epi32(h, h);
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(h16, h16)));
}

// Windows one texel wide or high have no neighbour pairs; they repeat their single texel line.
void fetchNarrow(const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, uint32_t* out, int count) {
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
        out[i] = lerpColumns(v, k.wx);
    }
}

}  // namespace

void fetchBilinear(const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, uint32_t* out, int count) {
    if (w.right <= w.left || w.bottom <= w.top) {
        fetchNarrow(w, s, t, ds, dt, out, count);
        return;
    }
    if (wideSpanFits(w, s, t, ds, dt, count)) {
        fetchBilinearWide(w, s, t, ds, dt, out, count);
        return;
    }
    // Positions too far out for the four-wide kernel's 32-bit lanes: one pixel at a time.
    const Fixed32 sLo = Fixed32(w.left) << 32, sHi = Fixed32(w.right) << 32;
    const Fixed32 tLo = Fixed32(w.top) << 32, tHi = Fixed32(w.bottom) << 32;
    for (int i = 0; i < count; ++i, s += ds, t += dt) {
        const Pair y = pairAt(t, tLo, tHi, w.bottom), x = pairAt(s, sLo, sHi, w.right);
        const uint32_t* r0 = w.pixels + static_cast<std::ptrdiff_t>(y.first) * w.stride + x.first;
        out[i] = bilinearAt(r0, r0 + w.stride, x.weight, y.weight);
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

void coverRow(uint32_t* pixels, const uint8_t* coverage, int count) {
    const __m128i zero = _mm_setzero_si128(), round = _mm_set1_epi16(128);
    auto mul = [&](__m128i x, __m128i g) {
        const __m128i m = _mm_add_epi16(_mm_mullo_epi16(x, g), round);
        return _mm_srli_epi16(_mm_add_epi16(m, _mm_srli_epi16(m, 8)), 8);
    };
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        int four;
        std::memcpy(&four, coverage + i, sizeof four);
        // Each factor over the four channels of its pixel: c0 x4 c1 x4 | c2 x4 c3 x4.
        const __m128i c = _mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero);
        const __m128i pairs = _mm_unpacklo_epi16(c, c);
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        const __m128i lo = mul(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi32(pairs, pairs));
        const __m128i hi = mul(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi32(pairs, pairs));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_packus_epi16(lo, hi));
    }
    for (; i < count; ++i) pixels[i] = px::scale(pixels[i], coverage[i]);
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

void coverRow(uint32_t* pixels, const uint8_t* coverage, int count) {
    for (int i = 0; i < count; ++i) pixels[i] = px::scale(pixels[i], coverage[i]);
}

#endif

}  // namespace eng::raster
