#pragma once
// One frame of the running scene into a target: whole, for screenshots and tools, or only where it
// differs from the frame drawn there before, for the windows that show frame after frame.
#include <vector>

#include "engine/math/color.h"
#include "engine/render/render_target.h"

namespace eng {

class DamageTracker;

// Clears `target` to `background`, visits the running scene and draws it with Renderer::instance(),
// then tells the renderer the frame is done.
void renderFrame(RenderTarget& target, Color4F background = {0, 0, 0, 1});

// The same pixels as renderFrame, drawn only where they differ from the frame `tracker` drew into
// `target` last. Returns the rectangles drawn again: empty when nothing changed.
const std::vector<PixelRect>& renderFrameDamage(RenderTarget& target, DamageTracker& tracker,
                                                Color4F background = {0, 0, 0, 1});

}  // namespace eng
