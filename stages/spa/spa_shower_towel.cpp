// The shower rinses the reveal canvas under its spray, fades the page's dirt once its soap or mask is
// done and brings the water drops out; the towel then wipes the drops off one by one.
#include <algorithm>

#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "stages/spa/spa.h"
#include "stages/spa/spa_layout.h"

using namespace spaLayout;

namespace {

// Dirt fades by this much a move until it is faint, then the shower's completion clears it.
constexpr int kDirtFadeStep = 2;
constexpr int kDirtFaintest = 51;
// Wetness: drops rise to this opacity one step a move; the shower is done from kShowerWet on.
constexpr int kDropsRiseTo = 250;
constexpr int kShowerWet = 240;
constexpr int kShowerPointsToFinish = 40;

}  // namespace

eng::Sprite* Spa::pageDirt() const { return washPage() ? dirt_[pageGroup_ - 1].onFace : nullptr; }

// Only a page with dirt fades it; the snapshot's copy fades with the face's.
void Spa::setDirtOpacity(uint8_t opacity) {
    if (!washPage()) return;
    dirt_[pageGroup_ - 1].onFace->setOpacity(opacity);
    dirt_[pageGroup_ - 1].copy->setOpacity(opacity);
}

void Spa::shower(stageKit::Segment move) {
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

    if (probe->getBoundingBox().intersectsRect(ctx_.layers.foam()->getBoundingBox()) && ctx_.hintHand.isBusy()) StopHand();
    ctx_.countRubPoint(probe, SpaContext::kRinsed, showerCounter_);

    eng::Sprite* dirt = pageDirt();
    if (dirt && dirt->getOpacity() >= kDirtFaintest && rubCounter_ == kRubDone)
        setDirtOpacity(uint8_t(dirt->getOpacity() - kDirtFadeStep));

    // Each drop from its own wetness: those the towel has not dried yet stay as wet as they are.
    if (ctx_.drops.wetness() < kDropsRiseTo)
        ctx_.drops.raise();

    const int wet = ctx_.drops.wetness();
    if (showerCounter_ >= kShowerPointsToFinish && wet >= kShowerWet && wet != 255) {
        ctx_.drops.setOpacity(255);
        if (dirt && dirt->getOpacity() != 0 && rubCounter_ == kRubDone) setDirtOpacity(0);
        ctx_.canvas.clear();
        ctx_.canvas.setVisible(false);
        ctx_.stepDone(2, HintStep::Towel);
    }
}

void Spa::towel(stageKit::Segment move) {
    ctx_.drag.follow(move.current);

    ctx_.updateRubSound(ctx_.drag.probe(), "p1_bubble on face.mp3");

    // One drop a move: the first wet one under the towel.
    if (!ctx_.drops.wipe(ctx_.tool(kTowel)->getBoundingBox())) return;
    ctx_.drops.setOpacity(0);
    ctx_.stepDone(3, HintStep::NextPage);
}
