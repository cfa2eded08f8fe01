#include "pixman_compositor.h"

#include <pixman.h>

#include "engine/render/pixel_math.h"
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

}  // namespace

struct PixmanCompositor::Impl {
    Texture& target;
    pixman_image_t* dst = nullptr;
    std::vector<Placed> placed;
    std::vector<pixman_image_t*> owned;
    explicit Impl(Texture& t) : target(t) {}
    pixman_image_t* own(pixman_image_t* i) {
        owned.push_back(i);
        return i;
    }
};

PixmanCompositor::PixmanCompositor(Texture& target, const std::vector<DrawQuad>& quads)
    : impl_(std::make_unique<Impl>(target)) {
    Impl& m = *impl_;
    m.dst = wrap(target);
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
            source = m.own(pixman_image_create_solid_fill(&c));
        } else {
            // Each quad has its own transform, so each gets its own image header over the shared texels.
            source = m.own(wrap(const_cast<Texture&>(*q.texture)));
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
                mask = m.own(pixman_image_create_solid_fill(&c));
            }
        }
        m.placed.push_back({source, mask, opFor(q.blend), g.x0, g.y0, g.x1 - g.x0, g.y1 - g.y0});
    }
}

PixmanCompositor::~PixmanCompositor() {
    for (pixman_image_t* i : impl_->owned) pixman_image_unref(i);
    pixman_image_unref(impl_->dst);
}

void PixmanCompositor::frame() {
    Impl& m = *impl_;
    const pixman_color_t black{0, 0, 0, 0xFFFF};
    const pixman_rectangle16_t all{0, 0, uint16_t(m.target.width()), uint16_t(m.target.height())};
    pixman_image_fill_rectangles(PIXMAN_OP_SRC, m.dst, &black, 1, &all);
    for (const Placed& p : m.placed)
        pixman_image_composite32(p.op, p.source, p.mask, m.dst, p.x, p.y, 0, 0, p.x, p.y, p.w, p.h);
}

}  // namespace bench
