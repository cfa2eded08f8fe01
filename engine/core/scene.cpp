/*
 * Sizes layers and scenes to the director's window when they are initialised, and draws a colour
 * layer as one untextured quad.
 */
#include "engine/core/scene.h"

#include "engine/director/director.h"
#include "engine/render/render_queue.h"

namespace eng {

// The size is read once, so a design resolution set later does not resize existing nodes.
static void fillWindow(Node& n) {
    n.setIgnoreAnchorPointForPosition(true);
    n.setAnchorPoint({0.5f, 0.5f});
    n.setContentSize(Director::instance().getWinSize());
}

bool Layer::init() {
    fillWindow(*this);
    return true;
}

bool LayerColor::init(Color4B color) {
    fillWindow(*this);
    setColor({color.r, color.g, color.b});
    // Alpha is kept as node opacity, which is why draw takes it from its argument.
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(RenderQueue& queue, const Affine& toTarget, uint8_t opacity) {
    DrawQuad q;
    q.transform = toTarget;
    q.size = getContentSize();
    q.color = {getColor().r, getColor().g, getColor().b, opacity};
    q.globalZ = getGlobalZOrder();
    queue.add(q);
}

bool Scene::init() {
    fillWindow(*this);
    return true;
}

}  // namespace eng
