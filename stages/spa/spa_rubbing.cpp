#include "stages/spa/spa_rubbing.h"

#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "stages/spa/spa_layout.h"

using namespace spaLayout;
using namespace spaIds;

// A brush's stroke counts afresh from its pick; the soap's from its first move.
void SpaRubbing::pick(int tool, eng::Vec2 /*finger*/) {
    if (tool != kSoap) counter_ = 0;
}

void SpaRubbing::Photo_Init(int tool) {
    counter_ = 0;
    ctx_.canvas.setZOrder(kCanvasOverFaceZ);
    // Hidden while it holds nothing (the shower's finish empties it), so an empty window-sized
    // picture is not drawn every frame.
    ctx_.canvas.setVisible(true);
    ctx_.canvas.snapshot(snapshotCopies_);

    eng::Sprite* layer = ctx_.rubLayers[strokeOf(tool)];
    layer->setVisible(true);
    // Drawn into the canvas, it adds colour only where the dabs have made it transparent.
    layer->setBlendFunc(eng::BlendFunc::fillBehind());
}

// The step is done: the whole layer now shows through the canvas, where the shower can rinse it off.
void SpaRubbing::finish(eng::Sprite* layer) {
    counter_ = kDone;
    ctx_.sparkle(kStarBurstSpot);
    ctx_.moveHints(HintStep::Shower, 2);
    ctx_.canvas.clear();
    layer->setVisible(true);
    ctx_.canvas.paint([&] { ctx_.canvas.draw(layer); });
}

// The soap foams the face from the finger; a brush's mask goes on at its tip, above the finger.
// A stroke's first move snapshots the face (the soap's also starts its page's hints over).
void SpaRubbing::move(int tool, stageKit::Segment move) {
    const bool soap = tool == kSoap;
    const size_t stroke = strokeOf(tool);
    eng::Sprite* layer = ctx_.rubLayers[stroke];
    if (!stroking_[stroke]) {
        if (soap) ctx_.moveHints(HintStep::Soap, 1);
        stroking_[stroke] = true;
        ctx_.drops.setOpacity(0);
        Photo_Init(tool);
    }
    const eng::Vec2 lift{0, soap ? 0 : kBrushTipLift};
    ctx_.canvas.paint([&] {
        const eng::Vec2 last = ctx_.canvas.dabStroke(move, lift);
        ctx_.drag.follow(last, lift);
        probe_->setPosition(last + lift);
        // The layer, every move: its fill-behind blend adds colour only where the canvas is clear.
        ctx_.canvas.redraw(layer);
    });

    // Rubbing on after the sparkle must not move the counter off its done mark, which the shower
    // needs to wash the dirt off.
    if (counter_ != kDone) ctx_.countRubPoint(probe_, SpaContext::kRubbed, counter_);
    if (soap) ctx_.updateRubSound(ctx_.tool(kSoap), "soap_mask.mp3");
    else ctx_.updateRubSound(ctx_.drag.probe(), "applying_mask.mp3");
    if (counter_ >= SpaContext::kRubPointsToFinish && counter_ <= int(ctx_.rubPoints.size())) {
        if (soap) ctx_.testCompletion();
        finish(layer);
    }
}

// A stroke let go: its layer's next stroke snapshots afresh. The soap's thumbnail shows the fresh
// soap again as it grows back.
void SpaRubbing::release(int tool) {
    stroking_[strokeOf(tool)] = false;
    if (tool != kSoap) return;
    eng::Sprite* soapThumb = ctx_.thumb(kSoapThumb);
    soapThumb->stopAllActions();
    soapThumb->runAction(eng::Sequence::create({eng::DelayTime::create(0.1), eng::ScaleTo::create(0.1, 1)}));
    soapThumb->runAction(eng::Sequence::create({eng::DelayTime::create(0.15),
                                                eng::Animate::create(eng::Animation::create({"Soap_Thumb1.png"}, 0.1f)),
                                                eng::CallFunc::create([this] { ctx_.showHints(); })}));
}
