#pragma once
// Quads gathered while visiting a scene, drawn in order of global draw order and then visit order.
#include <vector>

#include "engine/render/draw_command.h"

namespace eng {

class Renderer;
class RenderTarget;

class RenderQueue {
public:
    void add(const DrawQuad& q) { quads_.push_back(q); }
    const std::vector<DrawQuad>& quads() const { return quads_; }
    void clear() { quads_.clear(); }
    // Stable-sorts by globalZ: quads() is then in drawing order.
    void sortForDrawing();
    // Sorts for drawing, draws every quad onto `target`, then empties the queue.
    void flush(Renderer& renderer, RenderTarget& target);

private:
    std::vector<DrawQuad> quads_;
};

}  // namespace eng
