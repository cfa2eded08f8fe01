#pragma once
// The same quads composited by pixman, the reference software compositor: each texture wrapped as a
// pixman image, placed by a transform from target pixels to texels, bilinear filtering, opacity as
// a solid mask. Normal, erase and fill-behind map exactly; additive and solid quads closely enough for timing.
// With band workers each band of rows is composited on its own, clipped to its rows: every drawing
// thread has its own pixman images over the same pixels, as pixman images are not shared between threads.
#include <memory>
#include <vector>

#include "engine/render/band_workers.h"
#include "engine/render/draw_command.h"
#include "engine/render/texture.h"

namespace bench {

class PixmanCompositor {
public:
    // `threads`: the most drawing threads a frame may be shared over.
    PixmanCompositor(eng::Texture& target, const std::vector<eng::DrawQuad>& quads, int threads = 1);
    ~PixmanCompositor();
    PixmanCompositor(const PixmanCompositor&) = delete;
    PixmanCompositor& operator=(const PixmanCompositor&) = delete;
    // Clears the target to opaque black and composites every quad; with workers, in bands of rows
    // shared out over them (at most `threads` of them).
    void frame(eng::BandWorkers* workers = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bench
