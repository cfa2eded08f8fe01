// Soap and masks rubbed on through the reveal canvas: each stroke starts from a snapshot of the face,
// every move erases a line of brush dabs from it and paints the foam or mask into the holes.
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "stages/spa/spa.h"
#include "stages/spa/spa_layout.h"

using namespace spaLayout;

void Spa::Photo_Init() {
    rubCounter_ = 0;
    ctx_.canvas.setZOrder(kCanvasOverFaceZ);
    // Hidden while it holds nothing (the shower's finish empties it), so an empty window-sized
    // picture is not drawn every frame.
    ctx_.canvas.setVisible(true);
    ctx_.canvas.snapshot(snapshotCopies_);

    eng::Sprite* layer = ctx_.layers.layer(rubStroke(ctx_.held));
    layer->setVisible(true);
    // Drawn into the canvas, it adds colour only where the dabs have made it transparent.
    layer->setBlendFunc(eng::BlendFunc::fillBehind());
}

// The step is done: the whole layer now shows through the canvas, where the shower can rinse it off.
void Spa::finishRubStep(eng::Sprite* layer) {
    rubCounter_ = kRubDone;
    ctx_.sparkle(kStarBurstSpot);
    ctx_.moveHints(HintStep::Shower, 2);
    ctx_.canvas.clear();
    layer->setVisible(true);
    ctx_.canvas.paint([&] { ctx_.canvas.draw(layer); });
}

// The soap foams the face from the finger; a brush's mask goes on at its tip, above the finger.
// A stroke's first move snapshots the face (the soap's also starts its page's hints over).
void Spa::rub(stageKit::Segment move) {
    const bool soap = ctx_.held == kSoap;
    const size_t stroke = rubStroke(ctx_.held);
    eng::Sprite* layer = ctx_.layers.layer(stroke);
    if (!ctx_.layers.stroking(stroke)) {
        if (soap) ctx_.moveHints(HintStep::Soap, 1);
        ctx_.layers.startStroke(stroke);
        ctx_.drops.setOpacity(0);
        Photo_Init();
    }
    const eng::Vec2 lift{0, soap ? 0 : kBrushTipLift};
    ctx_.canvas.paint([&] {
        const eng::Vec2 last = ctx_.canvas.dabStroke(move, lift);
        ctx_.drag.follow(last, lift);
        rubProbe_->setPosition(last + lift);
        // The layer, every move: its fill-behind blend adds colour only where the canvas is clear.
        ctx_.canvas.redraw(layer);
    });

    // Rubbing on after the sparkle must not move the counter off its done mark, which the shower
    // needs to wash the dirt off.
    if (rubCounter_ != kRubDone) ctx_.countRubPoint(rubProbe_, SpaContext::kRubbed, rubCounter_);
    if (soap) ctx_.updateRubSound(ctx_.tool(kSoap), "soap_mask.mp3");
    else ctx_.updateRubSound(ctx_.drag.probe(), "applying_mask.mp3");
    if (rubCounter_ >= kRubPointsToFinish && rubCounter_ <= int(ctx_.rubPoints.size())) {
        if (soap) level_complite();
        finishRubStep(layer);
    }
}
