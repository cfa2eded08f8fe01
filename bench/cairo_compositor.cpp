/*
 * Draws a fixed list of quads into a texture's own pixels with cairo. The constructor turns the
 * list into one Layer per drawing thread, with outlines, patterns and operators worked out ahead,
 * so a frame only replays them. frame() lets forEachBand pick the rows and the thread number, and
 * that number picks the Layer. Bands share no rows, so Layers over the same target write different
 * pixels.
 */
#include "cairo_compositor.h"

#include <cairo.h>

#include <algorithm>

#include "frame_bands.h"
#include "quad_geometry.h"

namespace bench {

using namespace eng;

namespace {

// ARGB32 over R, G, B, A bytes: red and blue trade places, which no operation here tells apart.
cairo_surface_t* wrap(Texture& t) {
    // The surface borrows the texture's memory, so the texture must outlive it.
    return cairo_image_surface_create_for_data(t.pixels(), CAIRO_FORMAT_ARGB32, t.width(), t.height(), t.width() * 4);
}

// Any blend not matched here is drawn as ordinary source-over.
cairo_operator_t opFor(BlendFunc b) {
    if (b == BlendFunc::erase()) return CAIRO_OPERATOR_DEST_OUT;
    if (b == BlendFunc::fillBehind()) return CAIRO_OPERATOR_DEST_OVER;
    if (b == BlendFunc::additive()) return CAIRO_OPERATOR_ADD;
    return CAIRO_OPERATOR_OVER;
}

struct Placed {
    cairo_pattern_t* pattern;
    cairo_operator_t op;
    double alpha;
    QuadGeometry g;
};

// One drawing thread's context: the target, the pictures and their patterns.
struct Layer {
    cairo_surface_t* dst = nullptr;
    cairo_t* cr = nullptr;
    std::vector<cairo_surface_t*> surfaces;
    std::vector<Placed> placed;

    Layer(Texture& target, const std::vector<DrawQuad>& quads);
    ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    // Rows [y0, y1) of the frame: cleared, then every quad that reaches them, clipped to them.
    void draw(int y0, int y1);
};

Layer::Layer(Texture& target, const std::vector<DrawQuad>& quads) {
    dst = wrap(target);
    cr = cairo_create(dst);
    for (const DrawQuad& q : quads) {
        const QuadGeometry g = geometryOf(q, target.width(), target.height());
        if (!g.valid || q.color.a == 0) continue;
        cairo_pattern_t* pattern = nullptr;
        double alpha = q.color.a / 255.0;
        if (!q.texture) {
            // Blue goes in as cairo's red to match the swapped bytes. The pattern already carries
            // the opacity, so alpha becomes 1 and draw() takes the plain fill.
            pattern = cairo_pattern_create_rgba(q.color.b / 255.0, q.color.g / 255.0, q.color.r / 255.0, alpha);
            alpha = 1;
        } else {
            cairo_surface_t* s = wrap(const_cast<Texture&>(*q.texture));
            surfaces.push_back(s);
            pattern = cairo_pattern_create_for_surface(s);
            // The pattern matrix maps user space (target pixels) to pattern space (texels).
            cairo_matrix_t toTexels;
            // s = ss*x + sy*y + s0, and t likewise. For a picture drawn at twice its size from x =
            // 100, ss is 0.5 and s0 is -50, so pixel 120 reads texel 10.
            cairo_matrix_init(&toTexels, g.ss, g.ts, g.sy, g.ty2, g.s0, g.t0);
            cairo_pattern_set_matrix(pattern, &toTexels);
            cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
            cairo_pattern_set_extend(pattern, CAIRO_EXTEND_NONE);
        }
        placed.push_back({pattern, opFor(q.blend), alpha, g});
    }
}

Layer::~Layer() {
    for (Placed& p : placed) cairo_pattern_destroy(p.pattern);
    cairo_destroy(cr);
    for (cairo_surface_t* s : surfaces) cairo_surface_destroy(s);
    cairo_surface_destroy(dst);
}

void Layer::draw(int y0, int y1) {
    const bool whole = y0 == 0 && y1 == cairo_image_surface_get_height(dst);
    if (!whole) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, y0, cairo_image_surface_get_width(dst), y1 - y0);
        cairo_clip(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_paint(cr);
    for (const Placed& p : placed) {
        // Both ranges are half-open: a quad starting at row 32 is skipped in band [16, 32).
        if (p.g.y1 <= y0 || p.g.y0 >= y1) continue;
        const auto& c = p.g.corners;
        cairo_move_to(cr, c[0], c[1]);
        for (size_t i = 2; i < 8; i += 2) cairo_line_to(cr, c[i], c[i + 1]);
        cairo_close_path(cr);
        cairo_set_operator(cr, p.op);
        cairo_set_source(cr, p.pattern);
        if (p.alpha >= 1) {
            cairo_fill(cr);
        } else {
            // cairo_fill takes no opacity, so the outline becomes a clip, which the restore drops
            // before the next quad.
            cairo_save(cr);
            cairo_clip(cr);
            cairo_paint_with_alpha(cr, p.alpha);
            cairo_restore(cr);
        }
    }
    // Without this the next band on this thread would be clipped to these rows too.
    if (!whole) cairo_restore(cr);
    cairo_surface_flush(dst);
}

}  // namespace

struct CairoCompositor::Impl {
    int height;
    std::vector<std::unique_ptr<Layer>> layers;  // one a drawing thread
};

CairoCompositor::CairoCompositor(Texture& target, const std::vector<DrawQuad>& quads, int threads)
    : impl_(std::make_unique<Impl>()) {
    impl_->height = target.height();
    // At least one Layer exists, since a frame without workers draws as thread 0.
    for (int i = 0; i < std::max(threads, 1); ++i) impl_->layers.push_back(std::make_unique<Layer>(target, quads));
}

CairoCompositor::~CairoCompositor() = default;

void CairoCompositor::frame(BandWorkers* workers) {
    Impl& m = *impl_;
    // With 1024 rows and 4 threads this makes 16 bands of 64 rows; at() throws if a thread number
    // has no Layer.
    forEachBand(workers, m.height, [&](int y0, int y1, int thread) { m.layers.at(size_t(thread))->draw(y0, y1); });
}

}  // namespace bench
