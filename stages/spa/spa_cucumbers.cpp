// The cucumber slices: a slice held over a free eye target is laid on that eye and stays there,
// keeping the bride's eyes closed, until the steamer lifts it off.
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "stages/spa/spa.h"
#include "stages/spa/spa_layout.h"

using namespace spaLayout;

namespace {

constexpr int kLaidSliceZ = 15;

}  // namespace

// Slice 0 is cucumber 1, 1 is cucumber 2; its cover side says which eye it lies on.
void Spa::layCucumber(stageKit::Segment move) {
    const int slice = ctx_.held - kCucumber1;
    followFinger(move.current);
    const eng::Rect probe = ctx_.drag.probe()->getBoundingBox();
    const int otherSide = slices_.side(1 - slice);
    int side = 0;
    if (probe.intersectsRect(onStage(kLeftEyeTarget)) && otherSide != 1)
        side = 1;
    else if (probe.intersectsRect(onStage(kRightEyeTarget)) && otherSide != 2)
        side = 2;
    if (side == 0) return;

    auto& audio = eng::Audio::instance();
    audio.playEffect("cucumber.mp3");
    StopHand();
    slices_.lay(slice, side);
    // The slice stays on the eye; the release of this touch does nothing.
    ctx_.held = kNoTool;
    ctx_.drag.letGo();

    eng::Sprite* sprite = ctx_.tool(kCucumber1 + slice);
    sprite->setLocalZOrder(kLaidSliceZ);
    sprite->setPosition(onStage(kSliceRest[side]));
    ctx_.sparkle(kSliceRest[side]);

    // Both slices lie: the steamer is next.
    if (ctx_.stepPhase == 1 && otherSide != 0) ctx_.moveHints(HintStep::Steamer, 2);
    else ctx_.moveHints(HintStep::Cucumbers, 1);
    ToolAction();
}
