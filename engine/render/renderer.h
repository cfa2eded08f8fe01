#pragma once
// Turns draw commands into pixels. The engine draws everything through this interface.
#include <vector>

#include "engine/math/color.h"
#include "engine/render/draw_command.h"
#include "engine/render/render_target.h"

namespace eng {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void clear(RenderTarget& target, Color4F color) = 0;
    virtual void draw(RenderTarget& target, const DrawQuad& quad) = 0;
    // Draws the quads in order: the same pixels as drawing them one by one.
    virtual void drawAll(RenderTarget& target, const std::vector<DrawQuad>& quads) {
        for (const DrawQuad& q : quads) draw(target, q);
    }
    // The pixels of `target` that drawing `quad` may change (the whole target unless a renderer knows
    // better). Pixels outside it are left as they are.
    virtual PixelRect reach(const RenderTarget& target, const DrawQuad&) const {
        return {0, 0, target.width(), target.height()};
    }
    // True when drawing `quad` gives every pixel of `part` a value that does not depend on what was
    // there before, so clearing the part under it first would change nothing (false unless a renderer
    // knows better).
    virtual bool replaces(const RenderTarget&, const DrawQuad&, PixelRect) const { return false; }
    // How many threads drawing may share out rows over; 1 (the default) draws on the calling thread.
    // The pixels are the same whatever the count.
    virtual void setThreads(int) {}
    // The frame is drawn: what a renderer keeps from frame to frame may be let go of here.
    virtual void frameDone() {}
    // The renderer the engine uses (the software renderer unless replaced).
    static Renderer& instance();
};

}  // namespace eng
