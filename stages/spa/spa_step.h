#pragma once
// One step of the spa's face care: its tools, what they work on and how far it has got. The stage
// does what every tool's pick-up and release share and hands the step the rest; the step reaches
// the stage's shared pieces through its context.
#include "stages/kit/reveal_canvas.h"
#include "stages/spa/spa_context.h"

class SpaStep {
public:
    virtual ~SpaStep() = default;
    // The tool is in the finger at `finger`: after the stage's own part of the pick-up.
    virtual void pick(int /*tool*/, eng::Vec2 /*finger*/) {}
    virtual void move(int tool, stageKit::Segment move) = 0;
    // After the tool has been sent home.
    virtual void release(int /*tool*/) {}
    // The hint hand on the face, for the tool just picked: by default it rubs over the face.
    virtual void showHand(int /*tool*/) { ctx_.showRubHand(); }
    // Whether the panel's hints may pulse the tool's thumbnail: the tool has work left.
    virtual bool pulsesOnHint(int /*tool*/) const { return true; }
    // A new page: the step as it stands before its tools are used.
    virtual void reset() {}

protected:
    explicit SpaStep(SpaContext& ctx) : ctx_(ctx) {}

    SpaContext& ctx_;
};
