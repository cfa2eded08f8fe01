/*
 * Orders the gathered quads and passes them to the renderer as one batch.
 */
#include "engine/render/render_queue.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace eng {

void RenderQueue::sortForDrawing() {
    // Stability keeps visit order among equals: globalZ 1, 0, 1 draws second, first, third.
    std::stable_sort(quads_.begin(), quads_.end(),
                     [](const DrawQuad& a, const DrawQuad& b) { return a.globalZ < b.globalZ; });
}

void RenderQueue::flush(Renderer& renderer, RenderTarget& target) {
    sortForDrawing();
    renderer.drawAll(target, quads_);
    quads_.clear();
}

}  // namespace eng
