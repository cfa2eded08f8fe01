#pragma once
// Draws quads into a RenderTarget on the CPU, one thread.
//
// A quad maps (0,0)..size through its affine transform onto target pixels (origin bottom-left,
// y up). Placements that are a whole-pixel translation at texel scale 1 copy texels exactly; all
// others sample bilinearly and give the quad's edges coverage (anti-aliasing). Colour tints texel
// rgb, its alpha is the opacity; texture-less quads are solid. Blending follows the quad's BlendFunc
// on premultiplied colours.
#include <cstdint>
#include <vector>

#include "engine/render/renderer.h"

namespace eng {

class Texture;

class SoftwareRenderer final : public Renderer {
public:
    void clear(RenderTarget& target, Color4F color) override;
    void draw(RenderTarget& target, const DrawQuad& quad) override;

private:
    struct Source;
    void drawExact(Texture& dst, const Source& src, int x0, int y0);
    void drawTransformed(Texture& dst, const Source& src, const DrawQuad& quad);

    std::vector<uint32_t> row_;      // source pixels of the span being drawn
    std::vector<uint8_t> coverage_;  // coverage of the span's edge pixels
};

}  // namespace eng
