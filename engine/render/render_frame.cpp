#include "engine/render/render_frame.h"

#include "engine/director/director.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"

namespace eng {

void renderFrame(RenderTarget& target, Color4F background) {
    // Kept between frames so its storage is reused.
    static RenderQueue queue;
    Renderer& renderer = Renderer::instance();
    renderer.clear(target, background);
    Director::instance().visitScene(queue);
    queue.flush(renderer, target);
    renderer.frameDone();
}

}  // namespace eng
