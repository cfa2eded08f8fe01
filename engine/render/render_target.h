#pragma once
// A surface to draw into: the window's frame or an off-screen canvas. Premultiplied RGBA, rows from
// the top; drawing coordinates are pixels with the origin at the bottom-left, y up.
#include "engine/render/texture.h"

namespace eng {

class RenderTarget {
public:
    explicit RenderTarget(Texture* texture) : texture_(texture) {}
    int width() const { return texture_->width(); }
    int height() const { return texture_->height(); }
    Texture* texture() const { return texture_.get(); }

private:
    Ptr<Texture> texture_;
};

}  // namespace eng
