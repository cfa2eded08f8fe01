#pragma once
// Draws quads into a RenderTarget on the CPU.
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

    // Target pixels [x0, x1) x [y0, y1), rows from the top.
    struct Clip {
        int x0, y0, x1, y1;
    };
    // Working rows of one drawing thread.
    struct Scratch {
        std::vector<uint32_t> row;       // source pixels of the span being drawn
        std::vector<uint8_t> coverage;   // coverage of the span's edge pixels
    };
    // Draws the part of `quad` inside `clip`: those pixels come out exactly as an unclipped draw makes
    // them, the others stay untouched.
    static void drawClipped(Texture& target, const DrawQuad& quad, Clip clip, Scratch& scratch);

private:
    struct Source;
    static void drawExact(Texture& dst, const Source& src, int x0, int y0, Clip clip, Scratch& scratch);
    static void drawTransformed(Texture& dst, const Source& src, const DrawQuad& quad, Clip clip, Scratch& scratch);

    Scratch scratch_;
};

}  // namespace eng
