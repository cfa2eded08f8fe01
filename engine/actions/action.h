#pragma once
// Base classes of timed changes to a node.
//
// Timing, which the game's numbers rely on:
// - An action run on a node is first stepped in the next action phase of the frame loop (the same
//   frame when it is run from a touch or key handler, the next frame when run from a scheduled
//   callback or another action).
// - Every step, the first included, adds the frame's dt to the elapsed time; the action is told
//   its progress t = min(1, elapsed / duration) and is done once elapsed reaches its duration
//   (within kTimeEpsilon, so 30 frames of 1/60 s finish a 0.5 s action).
// - A zero-length action completes in its first step.
// - Composites (sequences, spawns, repeats) drive their parts with advanceTo(), so the time left
//   over when a part ends goes straight on to the next part within the same step.
#include "engine/core/ref.h"

namespace eng {

class Node;

inline constexpr double kTimeEpsilon = 1e-6;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target) { target_ = target; }
    // Called when the action is removed before or after finishing.
    virtual void stop() { target_ = nullptr; }
    virtual bool isDone() const = 0;
    // Advances by one frame of `dt` seconds.
    virtual void step(float dt) = 0;
    // Applies progress t in [0, 1].
    virtual void update(float t) = 0;

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Node* target_ = nullptr;
    int tag_ = kInvalidTag;
};

// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
public:
    double getDuration() const { return duration_; }
    void setDuration(double d) { duration_ = d; }
    // Brings the action to `elapsed` seconds after its start (negative counts as 0) and applies
    // the matching progress. Time only moves forward; an instant action happens on its first call.
    virtual void advanceTo(double elapsed) = 0;

protected:
    double duration_ = 0;
};

// Runs over time: tracks elapsed time and maps it to progress.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    // step(dt) is advanceTo(getElapsed() + dt).
    void step(float dt) override;
    void advanceTo(double elapsed) override;
    double getElapsed() const { return elapsed_; }
    // Sets the elapsed time directly (used by composites that hand over leftover time).
    void setElapsed(double e) { elapsed_ = e; }

protected:
    bool initWithDuration(double d);
    double elapsed_ = 0;
};

// Happens at once: its single step calls update(1).
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(float dt) override;
    void advanceTo(double elapsed) override;

protected:
    bool done_ = false;
};

}  // namespace eng
