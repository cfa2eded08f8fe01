#pragma once
// A surface to draw into: the window's frame or an off-screen canvas. Premultiplied RGBA, rows from
// the top; drawing coordinates are pixels with the origin at the bottom-left, y up.
#include <algorithm>

#include "engine/render/texture.h"

namespace eng {

// Pixels [x0, x1) x [y0, y1), rows from the top.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    PixelRect intersect(PixelRect o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    constexpr bool operator==(const PixelRect&) const = default;
};

class RenderTarget {
public:
    explicit RenderTarget(Texture* texture) : texture_(texture) {}
    int width() const { return texture_->width(); }
    int height() const { return texture_->height(); }
    Texture* texture() const { return texture_.get(); }

    // Drawing and clearing change only the pixels inside the clip, and those come out as they would
    // without it. The whole target unless set.
    PixelRect clip() const { return clipped_ ? clip_.intersect(whole()) : whole(); }
    void setClip(PixelRect r) { clip_ = r, clipped_ = true; }
    void clearClip() { clipped_ = false; }

private:
    PixelRect whole() const { return {0, 0, width(), height()}; }

    Ptr<Texture> texture_;
    PixelRect clip_;
    bool clipped_ = false;
};

}  // namespace eng
