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
    canvas_.setZOrder(kCanvasOverFaceZ);
    // Hidden while it holds nothing (the shower's finish empties it), so an empty window-sized
    // picture is not drawn every frame.
    canvas_.setVisible(true);
    canvas_.snapshot(snapshotCopies_);

    eng::Sprite* layer = rubLayers_.layer(rubStroke(selectedTool_));
    layer->setVisible(true);
    // Drawn into the canvas, it adds colour only where the dabs have made it transparent.
    layer->setBlendFunc(eng::BlendFunc::fillBehind());
}

// At most one rub point a move: the first not yet marked that the probe overlaps.
void Spa::countRubPoint(const eng::Node* probe, int mark, int& counter) {
    if (rubPoints_.markFirst(probe->getBoundingBox(), mark)) ++counter;
}

// The working sound (rubbing, the towel's bubbles) loops while the tool is over the face.
void Spa::updateRubSound(eng::Node* tool, const char* sound) {
    if (!tool->getBoundingBox().intersectsRect(rubLayers_.foam()->getBoundingBox())) {
        loop_.stop();
        loop_.flag = 0;
    } else if (loop_.flag == 0) {
        StopHand();
        loop_.start(sound);
    }
}

void Spa::sparkle(eng::Vec2 at) {
    eng::Audio::instance().playEffect("object_tap_sparkle.mp3");
    eng::ParticleSystem* stars = eng::ParticleSystem::create("complete_star_running_particle.plist");
    stars->setPosition(onStage(at));
    addChild(stars, kStarBurstZ);
    life_.react();
}

void Spa::stepDone(int phase, HintStep next) {
    sparkle(kStarBurstSpot);
    if (stepPhase_ != phase) return;
    moveHints(next, phase + 1);
}

// The step is done: the whole layer now shows through the canvas, where the shower can rinse it off.
void Spa::finishRubStep(eng::Sprite* layer) {
    rubCounter_ = kRubDone;
    sparkle(kStarBurstSpot);
    moveHints(HintStep::Shower, 2);
    canvas_.clear();
    layer->setVisible(true);
    canvas_.paint([&] { canvas_.draw(layer); });
}

// The soap foams the face from the finger; a brush's mask goes on at its tip, above the finger.
// A stroke's first move snapshots the face (the soap's also starts its page's hints over).
void Spa::rub(stageKit::Segment move) {
    const bool soap = selectedTool_ == kSoap;
    const size_t stroke = rubStroke(selectedTool_);
    eng::Sprite* layer = rubLayers_.layer(stroke);
    if (!rubLayers_.stroking(stroke)) {
        if (soap) moveHints(HintStep::Soap, 1);
        rubLayers_.startStroke(stroke);
        drops_.setOpacity(0);
        Photo_Init();
    }
    const eng::Vec2 lift{0, soap ? 0 : kBrushTipLift};
    canvas_.paint([&] {
        const eng::Vec2 last = canvas_.dabStroke(move, lift);
        drag_.follow(last, lift);
        rubProbe_->setPosition(last + lift);
        // The layer, every move: its fill-behind blend adds colour only where the canvas is clear.
        canvas_.redraw(layer);
    });

    // Rubbing on after the sparkle must not move the counter off its done mark, which the shower
    // needs to wash the dirt off.
    if (rubCounter_ != kRubDone) countRubPoint(rubProbe_, kRubbed, rubCounter_);
    if (soap) updateRubSound(toolSprite(kSoap), "soap_mask.mp3");
    else updateRubSound(drag_.probe(), "applying_mask.mp3");
    if (rubCounter_ >= kRubPointsToFinish && rubCounter_ <= int(rubPoints_.size())) {
        if (soap) level_complite();
        finishRubStep(layer);
    }
}
