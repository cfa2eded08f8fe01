#pragma once
// The layer every stage is: a screen layer that knows the window it is built for and its screen
// factors from the first line of its init(), and whose back key opens the exit pop-up over it.
#include <string>

#include "app/screen_factors.h"
#include "app/screen_layer.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"

namespace eng {
class Sprite;
}

namespace stageKit {

class StageLayer : public ScreenLayer {
public:
    void onKeyReleased(eng::KeyCode key, int platformCode) override;

protected:
    // The layer's own init, then the window and its factors; false when the layer could not be made.
    bool initStage();

    // A point or a square of the portrait design on this window: the stages' layouts are in design
    // units.
    eng::Vec2 onStage(eng::Vec2 design) const { return {design.x * f_.sx, design.y * f_.sy}; }
    eng::Rect onStage(const eng::Rect& design) const;
    // A sprite of `picture` at the design point `at`, unscaled, on `parent` (the stage by default).
    eng::Sprite* addSprite(const std::string& picture, eng::Vec2 at, int zOrder, eng::Node* parent = nullptr);

    ScreenFactors f_;
    eng::Size win_;
};

}  // namespace stageKit
