#pragma once
// The same quads drawn by cairo's image backend: each quad's outline filled (anti-aliased) with its
// texture as a bilinear surface pattern, opacity by painting through the outline as a clip. With band
// workers each band of rows is drawn on its own, clipped to its rows: every drawing thread has its own
// context, surfaces and patterns over the same pixels.
#include <memory>
#include <vector>

#include "engine/render/band_workers.h"
#include "engine/render/draw_command.h"
#include "engine/render/texture.h"

namespace bench {

class CairoCompositor {
public:
    // `threads`: the most drawing threads a frame may be shared over.
    CairoCompositor(eng::Texture& target, const std::vector<eng::DrawQuad>& quads, int threads = 1);
    ~CairoCompositor();
    CairoCompositor(const CairoCompositor&) = delete;
    CairoCompositor& operator=(const CairoCompositor&) = delete;
    // Clears the target to opaque black and draws every quad; with workers, in bands of rows shared
    // out over them (at most `threads` of them).
    void frame(eng::BandWorkers* workers = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bench
