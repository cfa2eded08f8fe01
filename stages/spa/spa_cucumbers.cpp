// The cucumber slices: a slice held over a free eye target is laid on that eye and stays there,
// keeping the bride's eyes closed, until the steamer lifts it off.
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "stages/spa/spa.h"
#include "stages/spa/spa_eye_layout.h"

using namespace spaEyeLayout;

namespace {

constexpr int kLaidSliceZ = 15;

}  // namespace

// `slice` 0 is cucumber 1, 1 is cucumber 2; its cover side says which eye it lies on.
void Spa::layCucumber(eng::Vec2 point, int slice) {
    followFinger(point);
    const eng::Rect probe = brushProbe_->getBoundingBox();
    const int otherSide = coverSides_[1 - slice];
    int side = 0;
    if (probe.intersectsRect(onStage(kLeftEyeTarget, f_)) && otherSide != 1)
        side = 1;
    else if (probe.intersectsRect(onStage(kRightEyeTarget, f_)) && otherSide != 2)
        side = 2;
    if (side == 0) return;

    auto& audio = eng::Audio::instance();
    audio.playEffect("cucumber.mp3");
    StopHand();
    cucumberThumbs_[slice]->setTag(1);
    coverSides_[slice] = side;
    // The slice stays on the eye; the release of this touch does nothing.
    selectedTool_ = kNoTool;

    eng::Sprite* sprite = cucumbers_[slice];
    sprite->setLocalZOrder(kLaidSliceZ);
    sprite->setPosition(onStage(kSliceRest[side], f_));
    starBurst(kSliceRest[side]);
    audio.playEffect("object_tap_sparkle.mp3");

    if (stepPhase_ == 1 && otherSide != 0) {
        // Both slices lie: the steamer is next.
        hintStep_ = 17;
        stepPhase_ = 2;
    } else {
        hintStep_ = 16;
        stepPhase_ = 1;
    }
    ToolAction();
}
