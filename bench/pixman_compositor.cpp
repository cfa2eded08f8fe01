#include "pixman_compositor.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>

namespace bench {

using namespace eng;

namespace {

pixman_image_t* wrap(Texture& t) {
    return pixman_image_create_bits(PIXMAN_a8b8g8r8, t.width(), t.height(), reinterpret_cast<uint32_t*>(t.pixels()),
                                    t.width() * 4);
}

pixman_op_t opFor(BlendFunc b) {
    if (b == BlendFunc::erase()) return PIXMAN_OP_OUT_REVERSE;
    if (b == BlendFunc::fillBehind()) return PIXMAN_OP_OVER_REVERSE;
    return PIXMAN_OP_OVER;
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
};

PixmanCompositor::PixmanCompositor(Texture& target, std::vector<DrawQuad> quads)
    : impl_(std::make_unique<Impl>(target)) {
    Impl& m = *impl_;
    m.dst = wrap(target);
    const double H = target.height();
    for (const DrawQuad& q : quads) {
        if (!q.texture) continue;
        // Each quad has its own transform, so each gets its own image header over the shared texels.
        pixman_image_t* img = wrap(const_cast<Texture&>(*q.texture));
        m.owned.push_back(img);
        // Target pixel (X, Y down) -> quad (u, v) -> texel (s, t).
        const Affine& a = q.transform;
        const double da = a.a, db = -double(a.b), dc = a.c, dd = -double(a.d), dtx = a.tx, dty = H - double(a.ty);
        const double det = da * dd - db * dc;
        const double ia = dd / det, ic = -dc / det, ib = -db / det, id = da / det;
        const double iu = (dc * dty - dd * dtx) / det, iv = (db * dtx - da * dty) / det;
        const double kx = q.source.size.width / q.size.width, ky = q.source.size.height / q.size.height;
        pixman_f_transform f;
        pixman_f_transform_init_identity(&f);
        f.m[0][0] = kx * ia, f.m[0][1] = kx * ic, f.m[0][2] = kx * iu + q.source.minX();
        f.m[1][0] = -ky * ib, f.m[1][1] = -ky * id, f.m[1][2] = -ky * iv + q.source.minY() + q.source.size.height;
        pixman_transform t;
        pixman_transform_from_pixman_f_transform(&t, &f);
        pixman_image_set_transform(img, &t);
        pixman_image_set_filter(img, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(img, PIXMAN_REPEAT_NONE);

        pixman_image_t* mask = nullptr;
        if (q.color.a != 255) {
            const uint16_t v = uint16_t(q.color.a * 257);
            const pixman_color_t c{v, v, v, v};
            mask = pixman_image_create_solid_fill(&c);
            m.owned.push_back(mask);
        }
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (auto [u, v] : {std::pair{0.0, 0.0}, {double(q.size.width), 0.0}, {0.0, double(q.size.height)},
                            {double(q.size.width), double(q.size.height)}}) {
            const double X = da * u + dc * v + dtx, Y = db * u + dd * v + dty;
            x0 = std::min(x0, X), x1 = std::max(x1, X), y0 = std::min(y0, Y), y1 = std::max(y1, Y);
        }
        const int rx0 = std::max(0, int(std::floor(x0))), ry0 = std::max(0, int(std::floor(y0)));
        const int rx1 = std::min(target.width(), int(std::ceil(x1))), ry1 = std::min(target.height(), int(std::ceil(y1)));
        if (rx0 >= rx1 || ry0 >= ry1) continue;
        m.placed.push_back({img, mask, opFor(q.blend), rx0, ry0, rx1 - rx0, ry1 - ry0});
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
