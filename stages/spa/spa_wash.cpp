#include "stages/spa/spa_wash.h"

#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "stages/spa/spa_layout.h"
#include "stages/spa/spa_rubbing.h"

using namespace spaLayout;
using namespace spaIds;

namespace {

// Dirt fades by this much a move until it is faint, then the shower's completion clears it.
constexpr int kDirtFadeStep = 2;
constexpr int kDirtFaintest = 51;
// Wetness: drops rise to this opacity one step a move; the shower is done from kShowerWet on.
constexpr int kDropsRiseTo = 250;
constexpr int kShowerWet = 240;

}  // namespace

int SpaWash::pickedFlag(int tool) const {
    if (tool == kShower) return washPage() ? 2 + 3 * (group_ - 1) : 0;
    return washPage() ? 3 + 3 * (group_ - 1) : group_ == 5 ? 20 : 0;
}

// The water runs from the pick to the release.
void SpaWash::pick(int tool, eng::Vec2 /*finger*/) {
    if (const int flag = pickedFlag(tool)) ctx_.picked[size_t(flag - 1)] = true;
    if (tool != kShower) return;
    spray_->setLocalZOrder(49);
    spray_->setPosition(ctx_.tool(kShower)->getPosition() + eng::Vec2(kSprayFromShower));
    ctx_.loop.start("p1_p2_p4_shower.mp3");
}

void SpaWash::move(int tool, stageKit::Segment move) {
    if (tool == kShower) shower(move);
    else towel(move);
}

void SpaWash::release(int tool) {
    if (tool != kShower) return;
    counter_ = 0;
    spray_->setPosition(kSprayAway);
}

// Only a page with dirt fades it; the snapshot's copy fades with the face's.
void SpaWash::setDirtOpacity(uint8_t opacity) {
    if (!washPage()) return;
    dirt_[size_t(group_ - 1)].onFace->setOpacity(opacity);
    dirt_[size_t(group_ - 1)].copy->setOpacity(opacity);
}

void SpaWash::shower(stageKit::Segment move) {
    eng::Sprite* head = ctx_.tool(kShower);
    eng::Sprite* probe = ctx_.drag.probe();
    // The water lands above the finger and rinses the canvas there; the spray and the shower head
    // follow each drop.
    ctx_.canvas.paint([&] {
        ctx_.canvas.dabStroke(move, {0, kSprayLift}, [&](eng::Vec2 l) {
            probe->setPosition(l.x, l.y + kSprayLift);
            spray_->setPosition(l + eng::Vec2(kSprayFromFinger));
            head->setPosition(l + eng::Vec2(kShowerHeadFromFinger));
        });
    });

    if (probe->getBoundingBox().intersectsRect(ctx_.foam()->getBoundingBox()) && ctx_.hintHand.isBusy())
        ctx_.hintHand.stop();
    ctx_.countRubPoint(probe, SpaContext::kRinsed, counter_);

    eng::Sprite* dirt = pageDirt();
    if (dirt && dirt->getOpacity() >= kDirtFaintest && rubbing_.done())
        setDirtOpacity(uint8_t(dirt->getOpacity() - kDirtFadeStep));

    // Each drop from its own wetness: those the towel has not dried yet stay as wet as they are.
    if (ctx_.drops.wetness() < kDropsRiseTo) ctx_.drops.raise();

    const int wet = ctx_.drops.wetness();
    if (counter_ >= SpaContext::kRubPointsToFinish && wet >= kShowerWet && wet != 255) {
        ctx_.drops.setOpacity(255);
        if (dirt && dirt->getOpacity() != 0 && rubbing_.done()) setDirtOpacity(0);
        ctx_.canvas.clear();
        ctx_.canvas.setVisible(false);
        ctx_.stepDone(2, HintStep::Towel);
    }
}

void SpaWash::towel(stageKit::Segment move) {
    ctx_.drag.follow(move.current);

    ctx_.updateRubSound(ctx_.drag.probe(), "p1_bubble on face.mp3");

    // One drop a move: the first wet one under the towel.
    if (!ctx_.drops.wipe(ctx_.tool(kTowel)->getBoundingBox())) return;
    ctx_.drops.setOpacity(0);
    ctx_.stepDone(3, HintStep::NextPage);
}
