#pragma once
// The water drops on the bride's face, the shower's, the steamer's and the towel's part of the spa:
// the shower and the steamer wet them a step a move (their opacity is their wetness), the towel
// wipes them dry one at a time, and they drip on their own rhythm all along.
#include <array>
#include <cstdint>

#include "engine/math/rect.h"

namespace eng {
class Sprite;
}

class SpaDrops {
public:
    static constexpr int kCount = 10;

    SpaDrops() = default;
    explicit SpaDrops(std::array<eng::Sprite*, kCount> drops) : drops_(drops) {}

    // Each drop slides down a little, vanishes and comes back, on its own random rhythm.
    void startDrips();
    void setOpacity(uint8_t opacity);
    // Each drop one step wetter from its own wetness: after a partial towel wipe they differ.
    void raise();
    // The first drop's wetness, which the steps go by.
    uint8_t wetness() const;
    void setFirstWetness(uint8_t opacity);

    // A new page: no drop wiped yet.
    void resetWipes() { wiped_ = 0; }
    // One drop a move: the first wet one under `cloth` dries a step. True when that dried the last
    // of the ten, which happens once a page.
    bool wipe(const eng::Rect& cloth);

private:
    // The wiped count's mark of a finished towel step.
    static constexpr int kTowelDone = kCount + 1;

    std::array<eng::Sprite*, kCount> drops_{};
    int wiped_ = 0;
};
