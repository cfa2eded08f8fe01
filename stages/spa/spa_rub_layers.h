#pragma once
// The soap's and the masks' part of the spa: the layers they rub on through the reveal canvas (the
// soap's foam and the three masks) and which of them has a stroke under way, whose first move has
// taken the face's snapshot. Strokes 0 to 2 are the masks', 3 the soap's.
#include <array>
#include <cstddef>

#include "engine/core/sprite.h"

class SpaRubLayers {
public:
    static constexpr size_t kFoamStroke = 3;

    SpaRubLayers() = default;
    SpaRubLayers(std::array<eng::Sprite*, 3> masks, eng::Sprite* foam) : masks_(masks), foam_(foam) {}

    eng::Sprite* foam() const { return foam_; }
    eng::Sprite* mask(int k) const { return masks_[size_t(k)]; }
    // The layer a stroke paints: its mask, or the soap's foam.
    eng::Sprite* layer(size_t stroke) const { return stroke == kFoamStroke ? foam_ : masks_[stroke]; }
    // Every layer hidden and no stroke under way, as on a new page.
    void clear() {
        for (eng::Sprite* layer : {foam_, masks_[0], masks_[1], masks_[2]}) layer->setVisible(false);
        stroking_ = {};
    }

    bool stroking(size_t stroke) const { return stroking_[stroke]; }
    void startStroke(size_t stroke) { stroking_[stroke] = true; }
    void endStroke(size_t stroke) { stroking_[stroke] = false; }

private:
    std::array<eng::Sprite*, 3> masks_{};
    eng::Sprite* foam_ = nullptr;
    std::array<bool, 4> stroking_{};
};
