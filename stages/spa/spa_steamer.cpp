// The steamer: passed over the face it fogs it with condensation (the water drops rise one step a
// move) and lifts every cucumber slice off when it touches an eye. Once both slices are off and the
// drops are full, the step is done; the towel dries the face afterwards.
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "stages/spa/spa.h"
#include "stages/spa/spa_layout.h"

using namespace spaLayout;

namespace {

// The steam condenses while the drops are at most this opaque; at kDropsFull it has covered the face.
constexpr int kSteamUpTo = 244;
constexpr int kDropsFull = 240;
// The drops' opacity once the step is done: one below full, so it is done only once.
constexpr uint8_t kSteamDone = 254;
constexpr float kSliceFall = 0.7f;
constexpr float kSliceGone = 0.3f;
constexpr int kSteamedSliceThumbZ = 10;

}  // namespace

void Spa::steam(stageKit::Segment move) {
    followFinger(move.current);
    steam_->setPosition(move.current.x, move.current.y + kSteamLift);
    const eng::Rect probe = ctx_.drag.probe()->getBoundingBox();

    // The first mask layer covers the face.
    if (probe.intersectsRect(ctx_.layers.mask(0)->getBoundingBox()) && ctx_.drops.wetness() <= kSteamUpTo) {
        StopHand();
        // The flag holds the steam sound's own id while it plays.
        ctx_.loop.startSteam("p3_steam face.mp3");
        ctx_.drops.raise();
        if (ctx_.drops.wetness() >= kDropsFull) ctx_.drops.setOpacity(255);
    } else {
        ctx_.loop.stopSteam();
        ctx_.loop.flag = 0;
    }

    if (probe.intersectsRect(onStage(kSteamRightEyeTarget)) || probe.intersectsRect(onStage(kLeftEyeTarget)))
        steamSlicesOff();

    if (!slices_.anyEyeCovered() && ctx_.drops.wetness() == 255) {
        ctx_.drops.setFirstWetness(kSteamDone);
        ctx_.stepDone(2, HintStep::TowelAfterSteam);
    }
}

// Every slice still on the face leaves: the left one drops straight down, the right one falls
// towards its thumbnail. Its thumbnail grows back on the panel, ready to be laid again.
void Spa::steamSlicesOff() {
    for (int side = 1; side <= 2; ++side) {
        const int slice = slices_.sliceOn(side);
        if (slice < 0) continue;
        eng::Sprite* sprite = ctx_.tool(kCucumber1 + slice);
        eng::Sprite* sliceThumb = thumb(Thumb(kCucumberThumb1 + slice));
        slices_.steamOff(slice);
        sliceThumb->setLocalZOrder(kSteamedSliceThumbZ);
        // The thumbnail's panel x serves as the stage x.
        const float x = side == 1 ? sprite->getPositionX() : sliceThumb->getPositionX();
        sprite->runAction(eng::Sequence::create({eng::MoveTo::create(kSliceFall, {x, kFallenY * f_.sy}),
                                                 eng::DelayTime::create(kSliceGone), eng::ScaleTo::create(0, 0)}));
        sliceThumb->runAction(eng::Sequence::create({eng::DelayTime::create(1), eng::ScaleTo::create(0.2, 1)}));
        eng::Audio::instance().playEffect("cucumber.mp3");
    }
}
