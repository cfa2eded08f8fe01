// The tweezers pluck the stray eyebrow hairs under their tip, and the pimple tool squeezes the
// pimples under its tip (the hairs, the pimples and their counts are the blemishes part's); each
// finished step bursts stars and moves the hints on.
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "stages/spa/spa.h"
#include "stages/spa/spa_layout.h"

namespace {

constexpr float kPinchFrame = 0.2f;

}  // namespace

void Spa::pluckHairs(stageKit::Segment move) {
    followFinger(move.current);
    auto& audio = eng::Audio::instance();
    const bool last = blemishes_.pluck(ctx_.drag.probe()->getBoundingBox(), spaLayout::kFallenY * f_.sy, [&] {
        StopHand();
        audio.playEffect("plucker.mp3");
        ctx_.tool(kTweezers)->runAction(eng::Animate::create(
            eng::Animation::create({"Spa_Twizzer_use1.png", "Spa_Twizzer_use2.png"}, kPinchFrame)));
    });
    if (last) ctx_.stepDone(2, HintStep::PimpleTool);
}

void Spa::squeezePimples(stageKit::Segment move) {
    followFinger(move.current);
    if (blemishes_.squeeze(ctx_.drag.probe()->getBoundingBox(), [] { eng::Audio::instance().playEffect("p4_pimle.mp3"); }))
        ctx_.stepDone(3, HintStep::NextPage);
}
