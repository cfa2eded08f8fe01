#include "engine/render/software_renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <thread>
#include <utility>

#include "engine/render/bilinear_span.h"
#include "engine/render/blend_row.h"
#include "engine/render/pixel_math.h"
#include "engine/render/render_target.h"
#include "engine/render/texel_fetch.h"
#include "engine/render/texture.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

Renderer& Renderer::instance() {
    static SoftwareRenderer renderer;
    return renderer;
}

namespace {

constexpr uint32_t kNoTint = 0xFFFFFFFFu;
// Offsets below a 512th of a pixel change no bilinear weight, so such placements count as whole.
constexpr double kWholePixel = 1.0 / 512;
constexpr double kUnitScale = 1e-5;

bool nearInteger(double v) { return std::abs(v - std::round(v)) < kWholePixel; }
bool isWhole(double v) { return std::floor(v) == v; }

// Within this range a position that is a whole number of 2^-32 pixels keeps every step of the sampled
// path's arithmetic exact (53-bit doubles), so moving it by whole pixels moves its pixels unchanged.
constexpr double kShiftRange = 0x1p16;
bool onFixedGrid(double v) { return std::abs(v) <= kShiftRange && isWhole(std::ldexp(v, 32)); }

// Pixels whose untouched state a transparent source leaves alone can be skipped when nothing shows.
bool transparentSourceIsNoOp(BlendFunc b) {
    return b.dst == BlendFactor::One || b.dst == BlendFactor::OneMinusSrcAlpha;
}

// The range of pixel centres x where lo < slope * x + base < hi; `inverse` is 1 / slope.
struct Interval {
    double lo, hi;
};
Interval solve(double slope, double inverse, double base, double lo, double hi) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    if (std::abs(slope) < 1e-12) return (base > lo && base < hi) ? Interval{-inf, inf} : Interval{inf, -inf};
    double a = (lo - base) * inverse, b = (hi - base) * inverse;
    if (a > b) std::swap(a, b);
    return {a, b};
}
Interval intersect(Interval a, Interval b) { return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)}; }

int clampToInt(double v, int lo, int hi) {
    if (!(v > lo)) return lo;  // also NaN
    if (v > hi) return hi;
    return static_cast<int>(v);
}

// floor and ceil clamped to [lo, hi], inline: without SSE4.1 the library versions are calls, and
// these run for every row.
int floorIn(double v, int lo, int hi) {
    if (!(v > lo)) return lo;
    if (v > hi) return hi;
    const int i = static_cast<int>(v);
    return i - (v < i);
}
int ceilIn(double v, int lo, int hi) {
    if (!(v > lo)) return lo;
    if (v > hi) return hi;
    const int i = static_cast<int>(v);
    return i + (v > i);
}

// The least and greatest of du u + dv v + base over the quad's corners (u, v).
std::pair<double, double> cornerRange(const DrawQuad& q, double du, double dv, double base) {
    const double w = q.size.width, h = q.size.height;
    double lo = base, hi = base;
    for (auto [u, v] : {std::pair{w, 0.0}, std::pair{0.0, h}, std::pair{w, h}}) {
        const double at = du * u + dv * v + base;
        lo = std::min(lo, at), hi = std::max(hi, at);
    }
    return {lo, hi};
}

// Part of a pixel (1 wide, centred on c) that lies inside [0, extent].
double overlap(double c, double extent) {
    return std::clamp(std::min(c + 0.5, extent) - std::max(c - 0.5, 0.0), 0.0, 1.0);
}

// How many of line[0..n) are 0 from the start, and from the end; four at a time where SSE2 is there.
int zerosAtStart(const uint32_t* line, int n) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        const unsigned set = ~unsigned(_mm_movemask_epi8(
                                 _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(line + i)), _mm_setzero_si128()))) &
                             0xFFFFu;
        if (set) return i + std::countr_zero(set) / 4;
    }
#endif
    while (i < n && line[i] == 0) ++i;
    return i;
}
int zerosAtEnd(const uint32_t* line, int n) {
    int i = n;
#if defined(__SSE2__)
    for (; i >= 4; i -= 4) {
        const unsigned set = ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi32(
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + i - 4)), _mm_setzero_si128()))) &
                             0xFFFFu;
        if (set) return n - i + std::countl_zero(set << 16) / 4;
    }
#endif
    while (i > 0 && line[i - 1] == 0) --i;
    return n - i;
}

// How much of each pixel of a row lies inside a quad, across both pairs of its edges: at pixel centre
// xc the quad coordinates are u = ia xc + uRow, v = ib xc + vRow, in pixels u invPu and v invPv.
struct EdgeCoverage {
    double ia, ib, uRow, vRow, invPu, invPv, wPx, hPx;
    uint8_t at(int X) const {
        const double xc = X + 0.5;
        const double cu = overlap((ia * xc + uRow) * invPu, wPx), cv = overlap((ib * xc + vRow) * invPv, hPx);
        return static_cast<uint8_t>(cu * cv * 255 + 0.5);
    }
    // Pixels [from, to) into out[0..]. The edge pixels of every row of every turned or scaled quad pass
    // here, so two go at a time: the same operations in the same order give the same bits (the minimum
    // and maximum differ from std's only in the sign of a zero, which the last addition drops).
    void row(int from, int to, uint8_t* out) const {
        int X = from;
#if defined(__SSE2__)
        const __m128d vIa = _mm_set1_pd(ia), vIb = _mm_set1_pd(ib), vU = _mm_set1_pd(uRow), vV = _mm_set1_pd(vRow);
        const __m128d vPu = _mm_set1_pd(invPu), vPv = _mm_set1_pd(invPv), vW = _mm_set1_pd(wPx), vH = _mm_set1_pd(hPx);
        const __m128d half = _mm_set1_pd(0.5), zero = _mm_setzero_pd(), one = _mm_set1_pd(1.0), full = _mm_set1_pd(255);
        auto part = [&](__m128d c, __m128d extent) {
            const __m128d in = _mm_sub_pd(_mm_min_pd(_mm_add_pd(c, half), extent), _mm_max_pd(_mm_sub_pd(c, half), zero));
            return _mm_min_pd(_mm_max_pd(in, zero), one);
        };
        for (; X + 2 <= to; X += 2) {
            const __m128d xc = _mm_add_pd(_mm_set_pd(X + 1, X), half);
            const __m128d cu = part(_mm_mul_pd(_mm_add_pd(_mm_mul_pd(vIa, xc), vU), vPu), vW);
            const __m128d cv = part(_mm_mul_pd(_mm_add_pd(_mm_mul_pd(vIb, xc), vV), vPv), vH);
            const __m128i c = _mm_cvttpd_epi32(_mm_add_pd(_mm_mul_pd(_mm_mul_pd(cu, cv), full), half));
            out[X - from] = static_cast<uint8_t>(_mm_cvtsi128_si32(c));
            out[X + 1 - from] = static_cast<uint8_t>(_mm_cvtsi128_si32(_mm_srli_si128(c, 4)));
        }
#endif
        for (; X < to; ++X) out[X - from] = at(X);
    }
};

}  // namespace

// Quad space (0,0)..(w,h) to pixel space with rows from the top: X = a u + c v + tx, Y = b u + d v + ty.
struct SoftwareRenderer::Placement {
    double a, b, c, d, tx, ty, w, h;
};

struct SoftwareRenderer::Source {
    const Texture* texture = nullptr;
    // Texel rectangle, origin top-left.
    double x = 0, y = 0, w = 0, h = 0;
    bool flipX = false, flipY = false;
    uint32_t tint = kNoTint;  // per-channel factors, alpha = opacity
    uint32_t solid = 0;       // premultiplied colour of a texture-less quad
    BlendFunc blend;
    const RowExtent* rows = nullptr;  // the texture's row extents
};

void SoftwareRenderer::clear(RenderTarget& target, Color4F color) {
    Texture* t = target.texture();
    if (!t) return;
    const uint32_t p = px::premultiply(color);
    const PixelRect clip = target.clip();
    if (clip.empty()) return;
    if (clip != PixelRect{0, 0, t->width(), t->height()}) {
        uint32_t* w = px::words(t->pixelsForRows(clip.y0, clip.y1));
        for (int y = clip.y0; y < clip.y1; ++y)
            std::fill(w + size_t(y) * t->width() + clip.x0, w + size_t(y) * t->width() + clip.x1, p);
        return;
    }
    uint32_t* w = px::words(t->pixels());
    const size_t n = size_t(t->width()) * t->height();
    // A window-sized fill is worth sharing out as well.
    constexpr size_t kMinShared = 1 << 18;
    if (!workers_ || n < kMinShared) {
        std::fill(w, w + n, p);
        return;
    }
    const int parts = workers_->threads();
    workers_->run(parts, [&](int part, int) { std::fill(w + n * size_t(part) / size_t(parts), w + n * size_t(part + 1) / size_t(parts), p); });
}

void SoftwareRenderer::draw(RenderTarget& target, const DrawQuad& q) {
    Texture* dst = target.texture();
    if (!dst) return;
    const Clip clip = target.clip();
    const RowSpan rows = rowsOf(q, dst->height());
    const int y0 = std::max(rows.y0, clip.y0), y1 = std::min(rows.y1, clip.y1);
    const ShiftedDraw shifted = y0 < y1 ? copyOf(*dst, q, clip) : ShiftedDraw{};
    const Surface surface{px::words(dst->pixelsForRows(y0, y1)), dst->width(), dst->height()};
    drawOn(surface, q, clip, scratch_, shifted);
}

PixelRect SoftwareRenderer::reach(const RenderTarget& target, const DrawQuad& q) const {
    return reachOf(q, target.width(), target.height());
}

// Each pixel of the part is then one sample at full coverage (its centre lies inside the quad by more
// than the half pixel edge coverage takes, with a margin against rounding), the sample is opaque as the
// texels it mixes are, and a normal blend writes an opaque source over the pixel exactly, on every path
// (exact, shifted or still copy, sampled).
bool SoftwareRenderer::replaces(const RenderTarget& target, const DrawQuad& q, PixelRect part) const {
    const Texture* dst = target.texture();
    if (!dst || part.empty() || q.texture == dst) return false;
    if (q.blend != BlendFunc::normal() || q.color.a != 255 || !(q.size.width > 0 && q.size.height > 0)) return false;
    Source src;
    if (!sourceOf(q, src)) return false;
    if (q.texture) {
        if (src.tint != kNoTint) return false;
        // The rows the samples may read, as drawTransformed's texel window holds them.
        const int top = static_cast<int>(std::floor(src.y));
        const int bottom = std::max(top, static_cast<int>(std::ceil(src.y + src.h)) - 1);
        for (int y = top; y <= bottom; ++y)
            if (!src.rows[y].opaque) return false;
    }
    const Placement at = placementOf(q, dst->height());
    const double det = at.a * at.d - at.b * at.c;
    if (!std::isfinite(det) || std::abs(det) < 1e-12) return false;
    const double ia = at.d / det, ic = -at.c / det, ib = -at.b / det, id = at.a / det;
    const double iu = (at.c * at.ty - at.d * at.tx) / det, iv = (at.b * at.tx - at.a * at.ty) / det;
    constexpr double kInside = 0.5 + 1.0 / 64;  // pixels from the edges
    const double padU = kInside * std::hypot(ia, ic), padV = kInside * std::hypot(ib, id);
    // The pixel centres of the part span a rectangle, the inside is convex: its corners decide.
    for (const double X : {part.x0 + 0.5, part.x1 - 0.5})
        for (const double Y : {part.y0 + 0.5, part.y1 - 0.5}) {
            const double u = ia * X + ic * Y + iu, v = ib * X + id * Y + iv;
            if (!(u >= padU && u <= at.w - padU && v >= padV && v <= at.h - padV)) return false;
        }
    return true;
}

PixelRect SoftwareRenderer::reachOf(const DrawQuad& q, int W, int H) {
    const RowSpan rows = rowsOf(q, H);
    const auto [lo, hi] = cornerRange(q, q.transform.a, q.transform.c, q.transform.tx);
    // The columns the rasterizer lays spans over, with the spare pixel on each side its edges may use.
    return {clampToInt(std::floor(lo) - 1, 0, W), rows.y0, clampToInt(std::ceil(hi) + 1, 0, W), rows.y1};
}

void SoftwareRenderer::drawClipped(Texture& dst, const DrawQuad& q, Clip clip, Scratch& scratch) {
    const RowSpan rows = rowsOf(q, dst.height());
    const Surface surface{px::words(dst.pixelsForRows(std::max(rows.y0, clip.y0), std::min(rows.y1, clip.y1))),
                          dst.width(), dst.height()};
    drawOn(surface, q, clip, scratch, ShiftedDraw{});
}

int SoftwareRenderer::machineThreads() {
#if defined(__EMSCRIPTEN__)
    return 1;  // a web page has its main thread only (workers would need shared memory)
#else
    return std::clamp(int(std::thread::hardware_concurrency()), 1, kMaxThreads);
#endif
}

void SoftwareRenderer::setShiftedCopies(bool on) {
    shiftedCopiesOn_ = on;
    if (!on) shiftedCopies_.clear(), stillCopies_.clear();
}

void SoftwareRenderer::setThreads(int threads) {
    threads = std::clamp(threads, 1, kMaxThreads);
    if (threads == this->threads()) return;
    workers_.reset();
    if (threads > 1) workers_ = std::make_unique<BandWorkers>(threads);
    bandScratch_.resize(size_t(threads));
}

void SoftwareRenderer::drawAll(RenderTarget& target, const std::vector<DrawQuad>& quads) {
    Texture* dst = target.texture();
    if (!dst) return;
    const int W = dst->width(), H = dst->height();
    const PixelRect clip = target.clip();
    if (clip.empty()) return;
    // Bands pay only for batches that cover many rows of the target's width: not for a brush dab drawn
    // into a canvas, nor for a small part of a frame drawn through a clip.
    constexpr int kMinRows = 256, kMinBandRows = 16;
    spans_.resize(quads.size());
    int lo = H, hi = 0;
    long rows = 0;
    for (size_t i = 0; i < quads.size(); ++i) {
        spans_[i] = rowsOf(quads[i], H);
        spans_[i].y0 = std::max(spans_[i].y0, clip.y0), spans_[i].y1 = std::min(spans_[i].y1, clip.y1);
        lo = std::min(lo, spans_[i].y0), hi = std::max(hi, spans_[i].y1);
        rows += std::max(0, spans_[i].y1 - spans_[i].y0);
    }
    if (!workers_ || rows * (clip.x1 - clip.x0) < long(kMinRows) * W || hi - lo < 2 * kMinBandRows) {
        for (const DrawQuad& q : quads) draw(target, q);
        return;
    }
    // What the bands share is settled here, on this thread: the pictures' row extents, their shifted
    // copies and the target's rows to scan again.
    shifted_.resize(quads.size());
    for (size_t i = 0; i < quads.size(); ++i) {
        if (quads[i].texture) quads[i].texture->rowExtents();
        shifted_[i] = spans_[i].y0 < spans_[i].y1 ? copyOf(*dst, quads[i], clip) : ShiftedDraw{};
    }
    const Surface surface{px::words(dst->pixelsForRows(lo, hi)), W, H};
    // A few bands a thread, so that one thread's share of a busy part of the picture evens out.
    const int bands = std::clamp((hi - lo) / kMinBandRows, 1, 4 * workers_->threads());
    workers_->run(bands, [&](int band, int thread) {
        const int y0 = lo + int(long(hi - lo) * band / bands), y1 = lo + int(long(hi - lo) * (band + 1) / bands);
        Scratch& scratch = bandScratch_[size_t(thread)];
        for (size_t i = 0; i < quads.size(); ++i)
            if (spans_[i].y0 < y1 && spans_[i].y1 > y0)
                drawOn(surface, quads[i], {clip.x0, y0, clip.x1, y1}, scratch, shifted_[i]);
    });
}

SoftwareRenderer::RowSpan SoftwareRenderer::rowsOf(const DrawQuad& q, int height) {
    const auto [lo, hi] = cornerRange(q, q.transform.b, q.transform.d, q.transform.ty);
    // Rows from the top, one spare on each side as the rasterizer allows for its edge pixels.
    return {clampToInt(std::floor(height - hi) - 1, 0, height), clampToInt(std::ceil(height - lo) + 1, 0, height)};
}

bool SoftwareRenderer::sourceOf(const DrawQuad& q, Source& src) {
    src.texture = q.texture;
    src.blend = q.blend;
    src.flipX = q.flipX;
    src.flipY = q.flipY;
    const uint32_t op = q.color.a;
    src.tint = px::pack(px::div255(q.color.r * op), px::div255(q.color.g * op), px::div255(q.color.b * op), op);
    if (q.color.r == 255 && q.color.g == 255 && q.color.b == 255 && op == 255) src.tint = kNoTint;
    if (!q.texture) {
        src.solid = px::premultiply(q.color.r, q.color.g, q.color.b, op);
        return true;
    }
    // The texel rectangle, kept inside the picture; an empty one means the whole picture.
    const double tw = q.texture->width(), th = q.texture->height();
    double sx0 = q.source.minX(), sy0 = q.source.minY(), sx1 = q.source.maxX(), sy1 = q.source.maxY();
    if (q.source.empty()) sx0 = 0, sy0 = 0, sx1 = tw, sy1 = th;
    sx0 = std::max(sx0, 0.0), sy0 = std::max(sy0, 0.0), sx1 = std::min(sx1, tw), sy1 = std::min(sy1, th);
    if (!(sx1 > sx0 && sy1 > sy0)) return false;
    src.x = sx0, src.y = sy0, src.w = sx1 - sx0, src.h = sy1 - sy0;
    src.rows = q.texture->rowExtents().data();
    return true;
}

SoftwareRenderer::Placement SoftwareRenderer::placementOf(const DrawQuad& q, int height) {
    const Affine& m = q.transform;
    return {m.a, -double(m.b), m.c, -double(m.d), m.tx, height - double(m.ty), q.size.width, q.size.height};
}

namespace {

// The top-left corner of a textured quad in pixels with rows from the top.
struct Corner {
    double left, top;
};
Corner cornerOf(const DrawQuad& q, int height) {
    return {q.transform.tx, double(height) - (double(q.transform.ty) + q.size.height)};
}

}  // namespace

// Texels one to one on pixels, up to offsets too small to change a bilinear weight.
bool SoftwareRenderer::placedWhole(const DrawQuad& q, const Source& src, int height) {
    const Affine& m = q.transform;
    const bool unit = std::abs(m.a - 1) < kUnitScale && std::abs(m.d - 1) < kUnitScale && std::abs(m.b) < kUnitScale &&
                      std::abs(m.c) < kUnitScale;
    const Corner at = cornerOf(q, height);
    return unit && std::abs(q.size.width - src.w) < kWholePixel && std::abs(q.size.height - src.h) < kWholePixel &&
           nearInteger(at.left) && nearInteger(at.top) && nearInteger(src.x) && nearInteger(src.y) &&
           nearInteger(src.w) && nearInteger(src.h);
}

// The copy is the sampled draw itself, made once onto clear pixels with the quad moved by whole
// pixels. While the arithmetic stays exact every sample position, coverage and span end moves by just
// those pixels, so each pixel of the copy holds the value the sampled draw would blend there.
SoftwareRenderer::ShiftedDraw SoftwareRenderer::shiftedDrawOf(const Texture& target, const DrawQuad& q) {
    if (!shiftedCopiesOn_ || !q.texture || q.texture == &target) return {};
    if (!(q.size.width > 0 && q.size.height > 0) || q.color.a == 0) return {};
    // The sampled path leaves clear samples out of its spans and the copy blends its clear pixels:
    // the same only where a clear source leaves the target alone.
    if (!transparentSourceIsNoOp(q.blend)) return {};
    // Samples exactly a texel apart along texel rows: ds one texel, dt 0 in the fixed-point walk.
    if (!q.transform.isTranslationOnly()) return {};
    Source src;
    if (!sourceOf(q, src)) return {};
    const double w = q.size.width, h = q.size.height;
    if (w != src.w || h != src.h || !isWhole(src.x) || !isWhole(src.y) || !isWhole(w) || !isWhole(h)) return {};
    if (w > kShiftRange || h > kShiftRange || placedWhole(q, src, target.height())) return {};
    const Corner at = cornerOf(q, target.height());
    if (!onFixedGrid(at.left) || !onFixedGrid(at.top)) return {};
    // Off the target nothing is saved. A quad ending inside the target's first column is left to the
    // sampled path too: there its span, cut at the target's edge, takes that column for interior.
    if (at.left + w < 1 || at.left >= target.width() || at.top + h <= 0 || at.top >= target.height()) return {};

    const double column = std::floor(at.left), row = std::floor(at.top);
    const ShiftedCopies::Key key{q.texture,
                                 q.texture->generation(),
                                 int(src.x),
                                 int(src.y),
                                 int(w),
                                 int(h),
                                 q.flipX,
                                 q.flipY,
                                 src.tint,
                                 uint32_t(std::ldexp(at.left - column, 32)),
                                 uint32_t(std::ldexp(at.top - row, 32))};
    // The copy reaches a pixel beyond the quad on each side, where its edges' coverage may fall.
    const int x = int(column) - 1, y = int(row) - 1;
    const Texture* picture = shiftedCopies_.find(key, int(w) + 2, int(h) + 2, [&](Texture& copy) {
        Placement shiftedAt = placementOf(q, target.height());
        shiftedAt.tx -= x, shiftedAt.ty -= y;
        src.blend = BlendFunc::normal();  // onto clear pixels: the samples themselves
        const Surface surface{px::words(copy.pixels()), copy.width(), copy.height()};
        drawTransformed(surface, src, shiftedAt, {0, 0, copy.width(), copy.height()}, scratch_);
    });
    return {picture, x, y};
}

SoftwareRenderer::ShiftedDraw SoftwareRenderer::copyOf(const Texture& target, const DrawQuad& q, Clip clip) {
    const ShiftedDraw shifted = shiftedDrawOf(target, q);
    return shifted.picture ? shifted : stillDrawOf(target, q, clip);
}

// The copy is the sampled draw itself, made onto clear pixels that stand for the part of the target
// the quad reaches: spans are laid out over the whole target and never depend on the clip, so each
// pixel of the copy holds the value the sampled draw would blend there.
SoftwareRenderer::ShiftedDraw SoftwareRenderer::stillDrawOf(const Texture& target, const DrawQuad& q, Clip clip) {
    if (!shiftedCopiesOn_ || !q.texture || q.texture == &target) return {};
    if (!(q.size.width > 0 && q.size.height > 0) || q.color.a == 0) return {};
    // As for shifted copies: the copy's clear pixels must leave the target alone.
    if (!transparentSourceIsNoOp(q.blend)) return {};
    Source src;
    if (!sourceOf(q, src)) return {};
    // Layers at texel scale 1 are drawn exactly or from shifted copies.
    if (q.transform.isTranslationOnly() && q.size.width == src.w && q.size.height == src.h) return {};
    const Placement at = placementOf(q, target.height());
    const std::array<double, 12> placement{at.a, at.b, at.c, at.d, at.tx, at.ty, at.w, at.h, src.x, src.y, src.w, src.h};
    for (double v : placement)
        if (!std::isfinite(v)) return {};
    // The pixels drawing it may change, with a spare one on each side against rounding.
    const PixelRect all{0, 0, target.width(), target.height()};
    PixelRect part = reachOf(q, target.width(), target.height());
    part = PixelRect{part.x0 - 1, part.y0 - 1, part.x1 + 1, part.y1 + 1}.intersect(all);
    if (part.empty()) return {};
    const PixelRect drawn = part.intersect(clip);
    ShiftedCopies::Key key;
    key.picture = q.texture;
    key.generation = q.texture->generation();
    key.flipX = q.flipX, key.flipY = q.flipY;
    key.tint = src.tint;
    key.placement = placement;
    key.targetW = target.width(), key.targetH = target.height();
    const Texture* picture = stillCopies_.find(
        key, part.x1 - part.x0, part.y1 - part.y0,
        [&](Texture& copy) {
            src.blend = BlendFunc::normal();  // onto clear pixels: the samples themselves
            const Surface surface{px::words(copy.pixels()), target.width(), target.height(), part.x0, part.y0, copy.width()};
            drawTransformed(surface, src, at, part, scratch_);
        },
        drawn.empty() ? 0 : long(drawn.x1 - drawn.x0) * (drawn.y1 - drawn.y0));
    return {picture, part.x0, part.y0};
}

void SoftwareRenderer::drawOn(const Surface& dst, const DrawQuad& q, Clip clip, Scratch& scratch,
                              const ShiftedDraw& shifted) {
    if (dst.width <= 0 || dst.height <= 0) return;
    clip.x0 = std::max(clip.x0, 0), clip.y0 = std::max(clip.y0, 0);
    clip.x1 = std::min(clip.x1, dst.width), clip.y1 = std::min(clip.y1, dst.height);
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return;
    if (!(q.size.width > 0 && q.size.height > 0)) return;
    if (q.color.a == 0 && transparentSourceIsNoOp(q.blend)) return;

    if (shifted.picture) {
        Source copy;
        copy.texture = shifted.picture;
        copy.w = shifted.picture->width(), copy.h = shifted.picture->height();
        copy.blend = q.blend;
        copy.rows = shifted.picture->rowExtents().data();
        drawExact(dst, copy, shifted.x, shifted.y, clip, scratch);
        return;
    }
    Source src;
    if (!sourceOf(q, src)) return;
    if (q.texture && placedWhole(q, src, dst.height)) {
        const Corner at = cornerOf(q, dst.height);
        src.x = std::round(src.x), src.y = std::round(src.y), src.w = std::round(src.w), src.h = std::round(src.h);
        // Wholly off the target it draws nothing; its position may then be past what an int holds.
        if (at.left >= dst.width || at.top >= dst.height || at.left + src.w <= 0 || at.top + src.h <= 0) return;
        drawExact(dst, src, static_cast<int>(std::round(at.left)), static_cast<int>(std::round(at.top)), clip, scratch);
    } else {
        drawTransformed(dst, src, placementOf(q, dst.height), clip, scratch);
    }
}

// Texels land one to one on pixels: no sampling, no edge coverage.
void SoftwareRenderer::drawExact(const Surface& dst, const Source& src, int x0, int y0, Clip clip, Scratch& scratch) {
    const int w = static_cast<int>(src.w), h = static_cast<int>(src.h);
    const int cx0 = std::max(x0, clip.x0), cy0 = std::max(y0, clip.y0);
    const int cx1 = std::min(x0 + w, clip.x1), cy1 = std::min(y0 + h, clip.y1);
    if (cx0 >= cx1 || cy0 >= cy1) return;
    std::vector<uint32_t>& row = scratch.row;
    if (row.size() < size_t(cx1 - cx0)) row.resize(size_t(cx1 - cx0));
    const Texture& tex = *src.texture;
    const uint32_t* texels = px::words(tex.pixels());
    uint32_t* pixels = dst.pixels;
    const int texX = static_cast<int>(src.x), texY = static_cast<int>(src.y);
    const bool skipClear = transparentSourceIsNoOp(src.blend);
    const bool copyOpaque = src.blend == BlendFunc::normal() && (src.tint == kNoTint || px::alpha(src.tint) == 255);
    for (int y = cy0; y < cy1; ++y) {
        const int ty = texY + (src.flipY ? h - 1 - (y - y0) : y - y0);
        const RowExtent e = src.rows[ty];
        int xs = cx0, xe = cx1;
        if (skipClear) {
            // Pixel x shows texel texX + (x - x0), or texX + w - 1 - (x - x0) when flipped.
            const int a = e.first - texX, b = e.last - texX;  // extent in picture columns of the rectangle
            const int ps = src.flipX ? x0 + w - 1 - b : x0 + a, pe = src.flipX ? x0 + w - 1 - a : x0 + b;
            xs = std::max(xs, ps), xe = std::min(xe, pe + 1);
            if (xs >= xe) continue;
        }
        const int n = xe - xs;
        const uint32_t* texRow = texels + size_t(ty) * tex.width() + texX;
        uint32_t* out = pixels + size_t(y) * dst.width + xs;
        const uint32_t* line = texRow + (xs - x0);
        if (src.flipX) {
            // Pixel x shows texel w-1-(x-x0).
            const uint32_t* last = texRow + (w - 1 - (xs - x0));
            for (int i = 0; i < n; ++i) row[size_t(i)] = *(last - i);
            line = row.data();
        }
        // An opaque source replaces what lies under it: no need to read it.
        if (copyOpaque && e.opaque) {
            if (src.tint != kNoTint) raster::modulateRow(line, out, n, src.tint);
            else std::copy(line, line + n, out);
            continue;
        }
        if (src.tint != kNoTint) {
            raster::modulateRow(line, row.data(), n, src.tint);
            line = row.data();
        }
        raster::blendRow(src.blend, line, out, n);
    }
}

void SoftwareRenderer::drawTransformed(const Surface& dst, const Source& src, const Placement& at, Clip clip,
                                       Scratch& scratch) {
    const int W = dst.width;
    const double w = at.w, h = at.h;
    const double a = at.a, b = at.b, c = at.c, d = at.d, tx = at.tx, ty = at.ty;
    const double det = a * d - b * c;
    if (!std::isfinite(det) || std::abs(det) < 1e-12) return;
    // Pixel space back to quad space: u = ia X + ic Y + iu, v = ib X + id Y + iv.
    const double ia = d / det, ic = -c / det, ib = -b / det, id = a / det;
    const double iu = (c * ty - d * tx) / det, iv = (b * tx - a * ty) / det;
    // Quad units a pixel across each pair of edges, to measure coverage in pixels.
    const double pu = std::hypot(ia, ic), pv = std::hypot(ib, id);
    const double wPx = w / pu, hPx = h / pv;
    const double padU = 0.5 * pu, padV = 0.5 * pv, invPu = 1 / pu, invPv = 1 / pv;
    const double invIa = ia != 0 ? 1 / ia : 0, invIb = ib != 0 ? 1 / ib : 0;

    double bx0 = tx, bx1 = tx, by0 = ty, by1 = ty;
    for (auto [u, v] : {std::pair{w, 0.0}, std::pair{0.0, h}, std::pair{w, h}}) {
        const double X = a * u + c * v + tx, Y = b * u + d * v + ty;
        bx0 = std::min(bx0, X), bx1 = std::max(bx1, X), by0 = std::min(by0, Y), by1 = std::max(by1, Y);
    }
    // Spans are laid out over the whole target, so a clip changes which pixels are drawn, never their values.
    const int x0 = clampToInt(std::floor(bx0) - 1, 0, W), x1 = clampToInt(std::ceil(bx1) + 1, 0, W);
    const int y0 = clampToInt(std::floor(by0) - 1, clip.y0, clip.y1), y1 = clampToInt(std::ceil(by1) + 1, clip.y0, clip.y1);
    if (x0 >= x1 || y0 >= y1 || x1 <= clip.x0 || x0 >= clip.x1) return;
    std::vector<uint32_t>& row = scratch.row;
    std::vector<uint8_t>& coverage = scratch.coverage;
    if (row.size() < size_t(W)) row.resize(size_t(W));
    if (coverage.size() < size_t(W)) coverage.resize(size_t(W));

    // Quad space to texel space: s = sA u + sB, t = tA v + tB (texel rows from the top).
    raster::TexelWindow win;
    double sA = 0, sB = 0, tA = 0, tB = 0;
    if (src.texture) {
        const double kx = src.w / w, ky = src.h / h;
        sA = src.flipX ? -kx : kx;
        sB = src.flipX ? src.x + src.w : src.x;
        tA = src.flipY ? ky : -ky;
        tB = src.flipY ? src.y : src.y + src.h;
        win.pixels = px::words(src.texture->pixels());
        win.stride = src.texture->width();
        win.left = static_cast<int>(std::floor(src.x));
        win.top = static_cast<int>(std::floor(src.y));
        win.right = std::max(win.left, static_cast<int>(std::ceil(src.x + src.w)) - 1);
        win.bottom = std::max(win.top, static_cast<int>(std::ceil(src.y + src.h)) - 1);
        win.rows = src.rows;
    }
    // Truncation is off by at most 2^-32 texel, so no rounding call is needed in the row loop; the clamp
    // keeps absurd scales from overflowing the fixed-point range.
    auto toFixed = [](double v) {
        return static_cast<raster::Fixed32>(std::clamp(v, -1e9, 1e9) * double(raster::kFixedOne));
    };
    const raster::Fixed32 ds = toFixed(sA * ia), dt = toFixed(tA * ib);
    // Where the blend leaves the target alone under a clear source, samples of all-zero texels at the
    // ends of a span need not be drawn at all.
    const bool skipClearTexels = transparentSourceIsNoOp(src.blend);
    // An opaque sample at full coverage replaces the pixel under a normal blend, so where a span reads only
    // opaque texel rows its inside is sampled straight into the target.
    const bool copyOpaque = src.texture && dt == 0 && src.blend == BlendFunc::normal() &&
                            (src.tint == kNoTint || px::alpha(src.tint) == 255);
    // Layers, dabs and masks at scale 1 that are not turned, placed at fractional positions: their samples
    // are one texel apart and blend in the same pass.
    const bool unitStep = src.texture && dt == 0 && ds == raster::kFixedOne && src.tint == kNoTint &&
                          raster::blendsUnitStepInOnePass(src.blend);
    // Turned samples cross texel rows: whole blocks of clear samples at the span's ends are skipped
    // from the row extents, and the clear samples left at the ends, which leave the target alone, are
    // taken but not blended.
    const bool trimClearSamples = skipClearTexels && dt != 0;
    // Turned layers without a tint: the inside of each span sampled and blended in one pass.
    const bool turnedInOnePass = src.texture && dt != 0 && src.tint == kNoTint && raster::blendsUnitStepInOnePass(src.blend);

    for (int Y = y0; Y < y1; ++Y) {
        const double yc = Y + 0.5;
        const double uRow = ic * yc + iu, vRow = id * yc + iv;
        const Interval outer =
            intersect(solve(ia, invIa, uRow, -padU, w + padU), solve(ib, invIb, vRow, -padV, h + padV));
        if (!(outer.hi > outer.lo)) continue;
        int xs = floorIn(outer.lo - 0.5, x0, x1);
        int xe = std::min(ceilIn(outer.hi - 0.5, x0, x1) + 1, x1);
        if (xs >= xe) continue;
        const Interval inner = intersect(solve(ia, invIa, uRow, padU, w - padU), solve(ib, invIb, vRow, padV, h - padV));
        int is = xs, ie = xs;
        if (inner.hi > inner.lo) {
            is = ceilIn(inner.lo - 0.5, xs, xe);
            ie = std::min(floorIn(inner.hi - 0.5, is, xe) + 1, xe);
        }
        // Only the few pixels at the quad's edges need coverage; those it does not reach stay untouched
        // whatever the blend.
        const EdgeCoverage edges{ia, ib, uRow, vRow, invPu, invPv, wPx, hPx};
        const int base = xs;
        edges.row(xs, is, coverage.data());
        edges.row(ie, xe, coverage.data() + (ie - base));
        auto cov = [&](int X) { return coverage[size_t(X - base)]; };
        if (is < ie) {
            while (xs < is && cov(xs) == 0) ++xs;
            while (xe > ie && cov(xe - 1) == 0) --xe;
        } else {  // no interior: the whole span is edge
            while (xs < xe && cov(xs) == 0) ++xs;
            while (xe > xs && cov(xe - 1) == 0) --xe;
            is = ie = xe;
        }
        if (xs >= xe) continue;

        raster::Fixed32 s = 0, t = 0;
        if (src.texture) {
            const double xc = xs + 0.5;
            s = toFixed(sA * (ia * xc + uRow) + sB), t = toFixed(tA * (ib * xc + vRow) + tB);
            if (skipClearTexels) {
                const raster::ClearEnds clear = dt == 0 ? raster::clearEnds(win, s, t, ds, dt, xe - xs)
                                                        : raster::clearBlocks(win, s, t, ds, dt, xe - xs);
                if (clear.leading == xe - xs) continue;
                xs += clear.leading, xe -= clear.trailing;
                s += clear.leading * ds, t += clear.leading * dt;
                is = std::clamp(is, xs, xe), ie = std::clamp(ie, is, xe);
            }
        }
        // The clip last: the samples inside it keep the positions the whole span gives them.
        if (xs < clip.x0) {
            const int k = clip.x0 - xs;
            xs += k, s += k * ds, t += k * dt;
        }
        xe = std::min(xe, clip.x1);
        if (xs >= xe) continue;
        is = std::clamp(is, xs, xe), ie = std::clamp(ie, is, xe);

        // Pixels [from, to) of the span through the row buffer, edge coverage applied, blended.
        auto blendPart = [&](int from, int to) {
            if (from >= to) return;
            uint32_t* line = row.data();
            int n = to - from;
            if (src.texture) {
                raster::fetchBilinear(win, s + (from - xs) * ds, t + (from - xs) * dt, ds, dt, line, n);
                if (trimClearSamples) {
                    // Clear samples leave the target alone: only what lies between them is blended.
                    const int lead = zerosAtStart(line, n);
                    if (lead == n) return;
                    line += lead, from += lead;
                    to -= zerosAtEnd(line, n - lead);
                    n = to - from;
                }
                if (src.tint != kNoTint) raster::modulateRow(line, line, n, src.tint);
            } else {
                std::fill(line, line + n, src.solid);
            }
            if (from < is) raster::coverRow(line, &coverage[size_t(from - base)], std::min(to, is) - from);
            if (to > ie) {
                const int edge = std::max(from, ie);
                raster::coverRow(line + (edge - from), &coverage[size_t(edge - base)], to - edge);
            }
            raster::blendRow(src.blend, line, dst.at(from, Y), n);
        };
        if (copyOpaque && is < ie && raster::rowIsOpaque(win, t)) {
            blendPart(xs, is);
            uint32_t* out = dst.at(is, Y);
            raster::fetchBilinear(win, s + (is - xs) * ds, t, ds, dt, out, ie - is);
            if (src.tint != kNoTint) raster::modulateRow(out, out, ie - is, src.tint);
            blendPart(ie, xe);
        } else if (unitStep && is < ie) {
            blendPart(xs, is);
            raster::blendUnitStep(src.blend, win, s + (is - xs) * ds, t, dst.at(is, Y), ie - is);
            blendPart(ie, xe);
        } else if (turnedInOnePass && is < ie) {
            blendPart(xs, is);
            raster::blendTurned(src.blend, win, s + (is - xs) * ds, t + (is - xs) * dt, ds, dt, dst.at(is, Y), ie - is);
            blendPart(ie, xe);
        } else {
            blendPart(xs, xe);
        }
    }
}

}  // namespace eng
