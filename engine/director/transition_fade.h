#pragma once
// A transition that fades the outgoing scene out to a colour (black by default) over the first
// half of its duration, then the incoming scene in from that colour over the second half.
#include "engine/director/transition_scene.h"
#include "engine/math/color.h"

namespace eng {

class TransitionFade : public TransitionScene {
public:
    // Returns nullptr without an incoming scene.
    static TransitionFade* create(float duration, Scene* scene, Color3B color = Color3B::black()) {
        return makeAutoreleased<TransitionFade>(duration, scene, color);
    }
    bool init(float duration, Scene* scene, Color3B color);

    // Opacity of the veil over the shown scene: 0 -> 255 in the first half, 255 -> 0 in the second.
    uint8_t getVeilOpacity() const { return veil_; }
    // The outgoing scene is shown during the first half, the incoming one after.
    bool isShowingOutScene() const { return showingOut_; }

    // Draws the shown scene, then the veil above everything in it.
    void visit(RenderQueue& queue, const Affine& parentToTarget, uint8_t parentOpacity = 255) override;

protected:
    void progressTo(float t) override;

private:
    Color3B color_;
    uint8_t veil_ = 0;
    bool showingOut_ = true;
};

}  // namespace eng
