/*
 * Owns a cairo image surface together with its drawing context and works on the raw pixels:
 * finding the visible area, cropping, encoding as PNG and blurring. Trimming scans for the visible
 * box, widens it by the margin and hands it to the crop, which paints into a new picture. Code
 * that touches pixels directly flushes the surface first, so that pending drawing has reached
 * memory. Pixels are handled as 32-bit words with alpha in the top byte.
 */
#include "tools/kit/picture.h"

#include "tools/kit/output.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kit {

Picture::Picture(int w, int h) : w_(w), h_(h) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr_ = cairo_create(surface_);
    // A context made on a failed surface carries that surface's error, so this one check covers
    // both calls.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo: cannot create picture");
}

Picture::~Picture() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

// Nulls the source's handles so that its destructor releases nothing; its width and height stay as
// they were.
Picture::Picture(Picture&& o) noexcept
    : w_(o.w_), h_(o.h_), surface_(std::exchange(o.surface_, nullptr)), cr_(std::exchange(o.cr_, nullptr)) {}

Picture& Picture::operator=(Picture&& o) noexcept {
    // Without this test a self-move would destroy the handles and then keep using them.
    if (this != &o) {
        if (cr_) cairo_destroy(cr_);
        if (surface_) cairo_surface_destroy(surface_);
        w_ = o.w_;
        h_ = o.h_;
        surface_ = std::exchange(o.surface_, nullptr);
        cr_ = std::exchange(o.cr_, nullptr);
    }
    return *this;
}

Box Picture::visibleBox(int threshold) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // The bounds start inside out, so the first pixel that passes sets all four, and x1 stays at
    // -1 when none does.
    int x0 = w_, y0 = h_, x1 = -1, y1 = -1;
    for (int y = 0; y < h_; ++y) {
        const auto* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < w_; ++x) {
            uint32_t px;
            // Copying four bytes avoids reading the byte buffer through a pointer of another type.
            std::memcpy(&px, row + x * 4, 4);
            if (static_cast<int>(px >> 24) > threshold) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) return {};
    // Both ends are inclusive, hence the + 1: columns 3 to 7 give a width of 5.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Picture Picture::cropped(Box box) const {
    // An empty box still yields a picture of 1 by 1.
    Picture out(std::max(1, box.w), std::max(1, box.h));
    cairo_surface_flush(surface_);
    // Shifting by the negated origin brings the box corner to (0, 0). With box.x = 10, source
    // column 10 lands in column 0; with box.x = -4, four clear columns come first.
    cairo_set_source_surface(out.cr(), surface_, -box.x, -box.y);
    cairo_set_operator(out.cr(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(out.cr());
    // Back to cairo's default, so that later drawing on the returned picture blends instead of
    // replacing.
    cairo_set_operator(out.cr(), CAIRO_OPERATOR_OVER);
    return out;
}

Picture Picture::trimmed(int margin) const {
    Box b = visibleBox();
    if (b.empty()) return cropped({0, 0, 1, 1});
    return cropped({b.x - margin, b.y - margin, b.w + 2 * margin, b.h + 2 * margin});
}

// Cairo hands over the PNG in pieces, so each call appends to the string behind closure.
static cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string Picture::png() const {
    cairo_surface_flush(surface_);
    std::string bytes;
    if (cairo_surface_write_to_png_stream(surface_, appendBytes, &bytes) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cairo: cannot encode PNG");
    return bytes;
}

void Picture::save(AssetWriter& out, const std::string& name) const { out.write(name, png()); }

// One horizontal or vertical box pass over all four premultiplied channels.
static void boxPass(std::vector<uint32_t>& px, int w, int h, int r, bool horizontal) {
    // Holds the unblurred line, because results overwrite px while the window still needs the old
    // values.
    std::vector<uint32_t> line(static_cast<size_t>(horizontal ? w : h));
    const int n = horizontal ? w : h;
    const int lines = horizontal ? h : w;
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> uint32_t& {
            return horizontal ? px[static_cast<size_t>(l) * w + i] : px[static_cast<size_t>(i) * w + l];
        };
        for (int i = 0; i < n; ++i) line[static_cast<size_t>(i)] = at(i);
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            if (i < 0 || i >= n) return;
            uint32_t v = line[static_cast<size_t>(i)];
            for (int c = 0; c < 4; ++c) sum[c] += sign * static_cast<int>((v >> (c * 8)) & 0xff);
        };
        // Fills the window for pixel 0. Positions off the line add nothing but still count in
        // span, so edges fade: with r = 1 and a line of 255, the first pixel becomes 510 / 3 =
        // 170.
        for (int i = -r; i <= r; ++i) add(i, 1);
        const int span = 2 * r + 1;
        for (int i = 0; i < n; ++i) {
            uint32_t v = 0;
            for (int c = 0; c < 4; ++c) v |= static_cast<uint32_t>(std::clamp(sum[c] / span, 0, 255)) << (c * 8);
            at(i) = v;
            // Slides the window by one, so the cost per pixel doesn't grow with r.
            add(i - r, -1);
            add(i + r + 1, 1);
        }
    }
}

void blurSurface(cairo_surface_t* s, int radius) {
    if (radius <= 0) return;
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) std::memcpy(&px[static_cast<size_t>(y) * w], data + static_cast<std::ptrdiff_t>(y) * stride, static_cast<size_t>(w) * 4);
    // Each pass uses about half the radius: 9 gives r = 4, a window of 9 pixels, and three passes
    // spread a pixel by up to 12. Radius 1 is raised to r = 1, as r = 0 would change nothing.
    const int r = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(px, w, h, r, true);
        boxPass(px, w, h, r, false);
    }
    for (int y = 0; y < h; ++y) std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride, &px[static_cast<size_t>(y) * w], static_cast<size_t>(w) * 4);
    // Tells cairo that the pixels changed behind its back, so it drops anything it derived from
    // the old ones.
    cairo_surface_mark_dirty(s);
}

}  // namespace kit
