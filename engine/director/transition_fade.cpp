/*
 * Fades through a solid colour: progressTo picks which scene shows and how opaque the veil is, and
 * visit draws that scene with the veil over it.
 */
#include "engine/director/transition_fade.h"

#include <cmath>
#include <limits>

#include "engine/render/render_queue.h"

namespace eng {

bool TransitionFade::init(float duration, Scene* scene, Color3B color) {
    if (!initWithDuration(duration, scene)) return false;
    color_ = color;
    return true;
}

void TransitionFade::progressTo(float t) {
    showingOut_ = t < 0.5f;
    // At t = 0.25 cover is 0.5 and the veil 128; at 0.5 it is 255, hiding the switch of scenes. t
    // must stay within 0..1 to fit the byte.
    const float cover = showingOut_ ? t * 2 : 2 - t * 2;  // 0 clear .. 1 fully covered
    veil_ = static_cast<uint8_t>(std::lround(255 * cover));
}

void TransitionFade::visit(RenderQueue& queue, const Affine& parentToTarget, uint8_t parentOpacity) {
    if (!isVisible()) return;
    if (Scene* shown = showingOut_ ? getOutScene() : getInScene()) shown->visit(queue, parentToTarget, parentOpacity);
    DrawQuad veil;
    veil.transform = parentToTarget * nodeToParentTransform();
    veil.size = getContentSize();
    veil.color = {color_.r, color_.g, color_.b, veil_};
    veil.globalZ = std::numeric_limits<float>::max();  // above every global draw order in the scenes
    queue.add(veil);
}

}  // namespace eng
