#include "stages/spa/spa_steamer.h"

#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "stages/spa/spa_layout.h"

using namespace spaLayout;
using namespace spaIds;

namespace {

// The steam condenses while the drops are at most this opaque; at kDropsFull it has covered the face.
constexpr int kSteamUpTo = 244;
constexpr int kDropsFull = 240;
// The drops' opacity once the step is done: one below full, so it is done only once.
constexpr uint8_t kSteamDone = 254;

}  // namespace

void SpaSteamer::pick(int /*tool*/, eng::Vec2 finger) {
    steam_->setLocalZOrder(20);
    steam_->setPosition(finger.x, finger.y + kSteamPickLift);
    steam_->setVisible(true);
}

void SpaSteamer::move(int /*tool*/, stageKit::Segment move) {
    ctx_.drag.follow(move.current, {0, kSteamLift});
    steam_->setPosition(move.current.x, move.current.y + kSteamLift);
    const eng::Rect probe = ctx_.drag.probe()->getBoundingBox();

    // The first mask layer covers the face.
    if (probe.intersectsRect(ctx_.rubLayers[0]->getBoundingBox()) && ctx_.drops.wetness() <= kSteamUpTo) {
        ctx_.hintHand.stop();
        // The flag holds the steam sound's own id while it plays.
        ctx_.loop.startSteam("p3_steam face.mp3");
        ctx_.drops.raise();
        if (ctx_.drops.wetness() >= kDropsFull) ctx_.drops.setOpacity(255);
    } else {
        ctx_.loop.stopSteam();
        ctx_.loop.flag = 0;
    }

    if (probe.intersectsRect(ctx_.onStage(kSteamRightEyeTarget)) || probe.intersectsRect(ctx_.onStage(kLeftEyeTarget)))
        cucumbers_.steamOff();

    if (!cucumbers_.anyEyeCovered() && ctx_.drops.wetness() == 255) {
        ctx_.drops.setFirstWetness(kSteamDone);
        ctx_.stepDone(2, HintStep::TowelAfterSteam);
    }
}

// The flag holds the steam sound's id; it stays set.
void SpaSteamer::release(int /*tool*/) {
    ctx_.loop.stopSteam();
    steam_->setVisible(false);
}
