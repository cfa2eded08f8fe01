#pragma once
// The hint hand: the pointing "Inidication_hand.png" a stage moves and animates to show what to
// touch next, and the idle counter that brings it back when the player hesitates.
#include <initializer_list>

#include "engine/math/vec2.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace stageKit {

// A leg of the hand's way: where it moves and how long it takes.
struct HandLeg {
    eng::Vec2 to;
    double seconds;
};

// A turn of the hand's swing: the angle (degrees) it turns to and how long it takes.
struct HandTurn {
    float degrees;
    double seconds;
};

class HintHand {
public:
    // Repeat count for travel(): 0 repeats without end.
    static constexpr unsigned kForever = 0;

    // Adds the hand to `stage` at `zOrder`, hidden when `hidden`, else shown at scale 0 (stages whose
    // hand grows out of nothing on its first press).
    void build(eng::Node* stage, int zOrder, bool hidden = true);
    eng::Sprite* sprite() const { return hand_; }

    // Placing and pulsing: puts the hand at `at`, shows it, and presses it without end:
    // [scale to (base.x, 0.9 base.y) in 0.3 s, scale to base in 0.3 s]. From scale 0 the first press
    // makes it appear.
    void pressAt(eng::Vec2 at, eng::Vec2 base = {1, 1});
    // The same, pointing sideways at a button: the hand turns a quarter so that its finger points
    // right (`Towards::Right`, at a button on its right) or left, and stands where the fingertip
    // touches `target`. pressAt keeps whatever turn the hand has; straighten() takes it back.
    enum class Towards { Right, Left };
    void pressToward(eng::Vec2 target, Towards towards, eng::Vec2 base = {1, 1});
    void straighten();
    // Travels `times` times (kForever: without end): jumps to `from`, shows, moves along the legs,
    // waits `rest` seconds (none when 0), hides.
    void travel(eng::Vec2 from, std::initializer_list<HandLeg> legs, double rest = 0, unsigned times = kForever);
    // Alongside a travel, without end: turns to 0 degrees at once, then through the turns.
    void swing(std::initializer_list<HandTurn> turns);

    // Stopping: the hand's actions end; it hides and stands upright at scale 1.
    void stop();
    // Stopping for stages whose hand rests at scale 0: the actions end and the scale becomes 0.
    void shrink();
    // True while any of its motions runs.
    bool isBusy() const;

private:
    eng::Sprite* hand_ = nullptr;  // owned by the stage's scene graph
};

// The idle counter of the stages whose hand comes back on its own: ticked every kTickSeconds, it
// shows the hand on the tick at which it reaches kShowAt, and only then (it counts on past it).
class IdleCounter {
public:
    static constexpr float kTickSeconds = 0.15f;
    static constexpr int kShowAt = 6;
    // Where a stopped hand holds the counter: 36 ticks (5.4 s) before it comes back.
    static constexpr int kHeldBack = -30;
    // Where a category choice leaves it: the hand comes back on the next tick.
    static constexpr int kSoon = 5;

    explicit IdleCounter(int start = 0) : count_(start) {}

    // One tick; true on the tick that reaches kShowAt (show the hand now).
    bool tick() { return ++count_ == kShowAt; }
    // A touch brings the counter back to 0, but only from above 0: a held-back hand keeps waiting.
    void touched() {
        if (count_ > 0) count_ = 0;
    }
    void holdBack() { count_ = kHeldBack; }
    void comeBackSoon() { count_ = kSoon; }
    void set(int count) { count_ = count; }
    int value() const { return count_; }

private:
    int count_;
};

}  // namespace stageKit
