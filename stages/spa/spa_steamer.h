#pragma once
// The steamer: passed over the face it fogs it with condensation (the water drops rise one step a
// move) and lifts every cucumber slice off when it touches an eye. Once both slices are off and the
// drops are full, the step is done; the towel dries the face afterwards.
#include "stages/spa/spa_cucumbers.h"
#include "stages/spa/spa_step.h"

namespace eng {
class ParticleSystem;
}

class SpaSteamer : public SpaStep {
public:
    SpaSteamer(SpaContext& ctx, SpaCucumbers& cucumbers) : SpaStep(ctx), cucumbers_(cucumbers) {}
    void setSteam(eng::ParticleSystem* steam) { steam_ = steam; }

    void pick(int tool, eng::Vec2 finger) override;
    void move(int tool, stageKit::Segment move) override;
    void release(int tool) override;

private:
    SpaCucumbers& cucumbers_;
    eng::ParticleSystem* steam_ = nullptr;
};
