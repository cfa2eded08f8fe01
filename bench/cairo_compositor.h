#pragma once
// The same quads drawn by cairo's image backend: each quad's outline filled (anti-aliased) with its
// texture as a bilinear surface pattern, opacity by painting through the outline as a clip.
#include <memory>
#include <vector>

#include "engine/render/draw_command.h"
#include "engine/render/texture.h"

namespace bench {

class CairoCompositor {
public:
    CairoCompositor(eng::Texture& target, const std::vector<eng::DrawQuad>& quads);
    ~CairoCompositor();
    CairoCompositor(const CairoCompositor&) = delete;
    CairoCompositor& operator=(const CairoCompositor&) = delete;
    // Clears the target to opaque black and draws every quad.
    void frame();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bench
