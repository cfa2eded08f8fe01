#pragma once
// Turns draw commands into pixels. The engine draws everything through this interface.
#include "engine/math/color.h"
#include "engine/render/draw_command.h"

namespace eng {

class RenderTarget;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void clear(RenderTarget& target, Color4F color) = 0;
    virtual void draw(RenderTarget& target, const DrawQuad& quad) = 0;
    // The renderer the engine uses (the software renderer unless replaced).
    static Renderer& instance();
};

}  // namespace eng
