#pragma once
// The bride's eyes in the spa: open, they blink every couple of seconds; a tool that works near them
// closes them, and they stay closed while a cucumber slice lies on one.
namespace eng {
class Sprite;
}

class SpaEyes {
public:
    SpaEyes() = default;
    SpaEyes(eng::Sprite* eyeliner, eng::Sprite* eyelashes, eng::Sprite* closedEyes)
        : eyeliner_(eyeliner), eyelashes_(eyelashes), closedEyes_(closedEyes) {}

    // Closed now, until the next blink().
    void close();
    // Blinking without end: closed for 0.2 s, open for 2 s.
    void blink();

private:
    eng::Sprite* eyeliner_ = nullptr;
    eng::Sprite* eyelashes_ = nullptr;
    eng::Sprite* closedEyes_ = nullptr;
};
