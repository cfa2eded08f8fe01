#pragma once
// One frame of the running scene into a target, for backends and tools that take screenshots.
#include "engine/math/color.h"
#include "engine/render/render_target.h"

namespace eng {

// Clears `target` to `background`, visits the running scene and draws it with Renderer::instance(),
// then tells the renderer the frame is done.
void renderFrame(RenderTarget& target, Color4F background = {0, 0, 0, 1});

}  // namespace eng
