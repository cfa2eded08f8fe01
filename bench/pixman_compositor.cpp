#include "pixman_compositor.h"

#include <pixman.h>

#include <algorithm>

#include "engine/render/pixel_math.h"
#include "frame_bands.h"
#include "quad_geometry.h"

namespace bench {

using namespace eng;

namespace {

// Labelled a8r8g8b8 although the bytes are R, G, B, A: bilinear filtering, the blends, the grey
// opacity masks and the fills treat red and blue alike, so the pixels come out the same, and this
// is the format pixman has its fast affine bilinear fetchers for.
pixman_image_t* wrap(Texture& t) {
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, t.width(), t.height(), reinterpret_cast<uint32_t*>(t.pixels()),
                                    t.width() * 4);
}

pixman_op_t opFor(BlendFunc b) {
    if (b == BlendFunc::erase()) return PIXMAN_OP_OUT_REVERSE;
    if (b == BlendFunc::fillBehind()) return PIXMAN_OP_OVER_REVERSE;
    if (b == BlendFunc::additive()) return PIXMAN_OP_ADD;  // the source's alpha not applied: close enough for timing
    return PIXMAN_OP_OVER;
}

pixman_color_t grey(uint8_t a) {
    const uint16_t v = uint16_t(a * 257);
    return {v, v, v, v};
}

struct Placed {
    pixman_image_t* source;
    pixman_image_t* mask;  // null when fully opaque
    pixman_op_t op;
    int x, y, w, h;  // target rectangle
};

// One drawing thread's images: the target and every placed quad.
struct Layer {
    pixman_image_t* dst = nullptr;
    std::vector<Placed> placed;
    std::vector<pixman_image_t*> owned;

    Layer(Texture& target, const std::vector<DrawQuad>& quads);
    ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    pixman_image_t* own(pixman_image_t* i) {
        owned.push_back(i);
        return i;
    }
    // Rows [y0, y1) of the frame: cleared, then every quad that reaches them, clipped to them.
    void draw(int y0, int y1);
};

Layer::Layer(Texture& target, const std::vector<DrawQuad>& quads) {
    dst = wrap(target);
    for (const DrawQuad& q : quads) {
        const QuadGeometry g = geometryOf(q, target.width(), target.height());
        if (!g.valid || q.color.a == 0) continue;
        pixman_image_t* source = nullptr;
        pixman_image_t* mask = nullptr;
        if (!q.texture) {
            // Solid quads (screen-wide tints and fades) fill their bounds.
            const uint32_t p = px::premultiply(q.color.r, q.color.g, q.color.b, q.color.a);
            const auto c16 = [](uint32_t v) { return uint16_t(v * 257); };
            const pixman_color_t c{c16(px::red(p)), c16(px::green(p)), c16(px::blue(p)), c16(px::alpha(p))};
            source = own(pixman_image_create_solid_fill(&c));
        } else {
            // Each quad has its own transform, so each gets its own image header over the shared texels.
            source = own(wrap(const_cast<Texture&>(*q.texture)));
            pixman_f_transform f;
            pixman_f_transform_init_identity(&f);
            f.m[0][0] = g.ss, f.m[0][1] = g.sy, f.m[0][2] = g.s0;
            f.m[1][0] = g.ts, f.m[1][1] = g.ty2, f.m[1][2] = g.t0;
            pixman_transform t;
            pixman_transform_from_pixman_f_transform(&t, &f);
            pixman_image_set_transform(source, &t);
            pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
            pixman_image_set_repeat(source, PIXMAN_REPEAT_NONE);
            if (q.color.a != 255) {
                const pixman_color_t c = grey(q.color.a);
                mask = own(pixman_image_create_solid_fill(&c));
            }
        }
        placed.push_back({source, mask, opFor(q.blend), g.x0, g.y0, g.x1 - g.x0, g.y1 - g.y0});
    }
}

Layer::~Layer() {
    for (pixman_image_t* i : owned) pixman_image_unref(i);
    pixman_image_unref(dst);
}

void Layer::draw(int y0, int y1) {
    const pixman_color_t black{0, 0, 0, 0xFFFF};
    const pixman_rectangle16_t rows{0, int16_t(y0), uint16_t(pixman_image_get_width(dst)), uint16_t(y1 - y0)};
    pixman_image_fill_rectangles(PIXMAN_OP_SRC, dst, &black, 1, &rows);
    for (const Placed& p : placed) {
        // The source is placed by target pixels, so its origin moves with the clipped rectangle's.
        const int top = std::max(p.y, y0), bottom = std::min(p.y + p.h, y1);
        if (top < bottom) pixman_image_composite32(p.op, p.source, p.mask, dst, p.x, top, 0, 0, p.x, top, p.w, bottom - top);
    }
}

}  // namespace

struct PixmanCompositor::Impl {
    int height;
    std::vector<std::unique_ptr<Layer>> layers;  // one a drawing thread
};

PixmanCompositor::PixmanCompositor(Texture& target, const std::vector<DrawQuad>& quads, int threads)
    : impl_(std::make_unique<Impl>()) {
    impl_->height = target.height();
    for (int i = 0; i < std::max(threads, 1); ++i) impl_->layers.push_back(std::make_unique<Layer>(target, quads));
}

PixmanCompositor::~PixmanCompositor() = default;

void PixmanCompositor::frame(BandWorkers* workers) {
    Impl& m = *impl_;
    forEachBand(workers, m.height, [&](int y0, int y1, int thread) { m.layers.at(size_t(thread))->draw(y0, y1); });
}

}  // namespace bench
