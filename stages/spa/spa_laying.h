#pragma once
// The shape the eye pads and the cucumber slices share: the piece in the finger follows it until
// the probe overlaps a target it may lie on; there the finger lets go of it, so the rest of the
// touch does nothing, and the step lays it.
#include <initializer_list>

#include "engine/core/sprite.h"
#include "stages/spa/spa_step.h"

class SpaLaying : public SpaStep {
public:
    void move(int tool, stageKit::Segment move) final {
        ctx_.drag.follow(move.current);
        const int target = targetUnder(tool, ctx_.drag.probe()->getBoundingBox());
        if (target == kNoTarget) return;
        ctx_.held = spaIds::kNoTool;
        ctx_.drag.letGo();
        lay(tool, target);
    }

protected:
    static constexpr int kNoTarget = -1;

    explicit SpaLaying(SpaContext& ctx) : SpaStep(ctx) {}
    // The pieces of `tools` left on the face go, with whatever slide or fall they were in.
    void takeOff(std::initializer_list<int> tools) {
        for (int tool : tools) {
            eng::Sprite* laid = ctx_.tool(tool);
            laid->stopAllActions();
            laid->unscheduleAllCallbacks();
            laid->setScale(0);
        }
    }
    // The target under `probe` that the tool's piece may lie on, or kNoTarget.
    virtual int targetUnder(int tool, const eng::Rect& probe) const = 0;
    virtual void lay(int tool, int target) = 0;
};
