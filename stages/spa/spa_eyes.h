#pragma once
// The bride's eyes in the spa: open, they blink every few seconds (the bride's idle life); a tool
// that works near them closes them, and they stay closed while a cucumber slice lies on one.
namespace eng {
class Sprite;
}
namespace stageKit {
class BrideLife;
}

class SpaEyes {
public:
    SpaEyes() = default;
    SpaEyes(stageKit::BrideLife& life, eng::Sprite* eyeliner, eng::Sprite* eyelashes, eng::Sprite* closedEyes)
        : life_(&life), eyeliner_(eyeliner), eyelashes_(eyelashes), closedEyes_(closedEyes) {}

    // Closed now, until the next blink().
    void close();
    // Open, blinking every few seconds.
    void blink();

private:
    stageKit::BrideLife* life_ = nullptr;
    eng::Sprite* eyeliner_ = nullptr;
    eng::Sprite* eyelashes_ = nullptr;
    eng::Sprite* closedEyes_ = nullptr;
};
