#pragma once
// When a stage bride blinks, breathes and beams, counted in whole frames of the fixed clock. Every
// draw comes from the random source it is given (the stages give it the bride-life stream), so the
// game's other draws never shift and a replay blinks on the same frames.
#include <cstdint>

namespace eng {
class Random;
}

namespace stageKit {

class BrideLifeSchedule {
public:
    // The first blink comes 2 s after she is built (so a shot at a known frame finds her eyes
    // shut); each next one follows the one before after 2.5 to 5.5 s. A blink keeps the eyes shut
    // for 0.12 s.
    static constexpr int kFirstBlinkFrames = 120;
    static constexpr int kBlinkGapMinFrames = 150;
    static constexpr int kBlinkGapMaxFrames = 330;
    static constexpr int kBlinkFrames = 7;
    // A delighted reaction lasts 0.7 s; a breath 4 s.
    static constexpr int kReactionFrames = 42;
    static constexpr int kBreathFrames = 240;

    // Draws nothing yet: the waits after the first blink are drawn as they come.
    explicit BrideLifeSchedule(eng::Random& random);

    // One frame of the fixed clock.
    void step();
    // A reaction from now (a second one starts it again); calm() ends it at once.
    void react();
    void calm() { reactionAt_ = -1; }
    // Held: no blinks (the eyes are the stage's), while reactions and the breath go on; free
    // again, the next blink is drawn afresh.
    void hold();
    void release();
    bool held() const { return held_; }

    bool eyesClosed() const { return !held_ && blinkLeft_ > 0; }
    // 0 at rest, rising to 1 halfway through a reaction and back.
    float reaction() const;
    // 0 to 1 and back over each breath.
    float breath() const;
    // Frames until the next blink starts (0 while one lasts).
    int framesToBlink() const { return blinkLeft_ > 0 ? 0 : toBlink_; }
    uint64_t frame() const { return frame_; }

private:
    int drawGap();

    eng::Random* random_;
    uint64_t frame_ = 0;
    int toBlink_ = 0;
    int blinkLeft_ = 0;
    int reactionAt_ = -1;  // frames into the reaction, -1 when none
    bool held_ = false;
};

}  // namespace stageKit
