/*
 * Draws the running scene through one queue that both functions share: visiting the scene fills
 * it, and each function leaves it empty. One clears the target and draws everything; the other
 * hands the sorted quads to a tracker that draws what changed.
 */
#include "engine/render/render_frame.h"

#include "engine/director/director.h"
#include "engine/render/damage_tracker.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"

namespace eng {

namespace {
// Kept between frames so its storage is reused.
RenderQueue& frameQueue() {
    static RenderQueue queue;
    return queue;
}
}  // namespace

void renderFrame(RenderTarget& target, Color4F background) {
    RenderQueue& queue = frameQueue();
    Renderer& renderer = Renderer::instance();
    renderer.clear(target, background);
    Director::instance().visitScene(queue);
    queue.flush(renderer, target);
    renderer.frameDone();
}

const std::vector<PixelRect>& renderFrameDamage(RenderTarget& target, DamageTracker& tracker, Color4F background) {
    RenderQueue& queue = frameQueue();
    Director::instance().visitScene(queue);
    queue.sortForDrawing();
    Renderer& renderer = Renderer::instance();
    const std::vector<PixelRect>& damage = tracker.draw(renderer, target, queue.quads(), background);
    // The queue outlives the call, so quads left in it would be drawn again next frame.
    queue.clear();
    renderer.frameDone();
    return damage;
}

}  // namespace eng
