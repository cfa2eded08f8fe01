#pragma once
// The same quads composited by pixman, the reference software compositor: each texture wrapped as a
// pixman image, placed by a transform from target pixels to texels, bilinear filtering, opacity as
// a solid mask. Normal, erase and fill-behind map exactly; additive and solid quads closely enough for timing.
#include <memory>
#include <vector>

#include "engine/render/draw_command.h"
#include "engine/render/texture.h"

namespace bench {

class PixmanCompositor {
public:
    PixmanCompositor(eng::Texture& target, const std::vector<eng::DrawQuad>& quads);
    ~PixmanCompositor();
    PixmanCompositor(const PixmanCompositor&) = delete;
    PixmanCompositor& operator=(const PixmanCompositor&) = delete;
    // Clears the target to opaque black and composites every quad.
    void frame();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bench
