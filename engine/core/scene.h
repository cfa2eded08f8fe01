#pragma once
// Scenes and layers fill the window and are placed by their lower-left corner.
#include "engine/core/node.h"

namespace eng {

class Layer : public Node {
public:
    static Layer* create() { return makeAutoreleased<Layer>(); }
    bool init() override;
};

// A layer filled with one colour.
class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B color) { return makeAutoreleased<LayerColor>(color); }
    bool init(Color4B color);
    void draw(RenderQueue& queue, const Affine& toTarget, uint8_t opacity) override;
};

// The root of what runs on screen.
class Scene : public Node {
public:
    static Scene* create() { return makeAutoreleased<Scene>(); }
    bool init() override;
};

}  // namespace eng
