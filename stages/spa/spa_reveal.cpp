// Soap and masks rubbed on through the reveal canvas: each stroke starts from a snapshot of the face,
// every move erases a line of brush dabs from it and paints the foam or mask into the holes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/services/audio.h"
#include "stages/spa/spa.h"
#include "stages/spa/spa_layout.h"

using namespace spaLayout;

namespace {

// How far above the finger a mask brush's tip works.
constexpr float kBrushTipLift = 100;

}  // namespace

eng::Sprite* Spa::rubLayer(int tool) const {
    switch (tool) {
        case kSoap: return foam_;
        case kBrush1:
        case kBrush2:
        case kBrush3: return masks_[tool - kBrush1];
        default: return nullptr;
    }
}

void Spa::Photo_Init() {
    rubCounter_ = 0;
    canvas_->setLocalZOrder(1);
    // Hidden while it holds nothing (the shower's finish empties it), so an empty window-sized
    // picture is not drawn every frame.
    canvas_->setVisible(true);
    canvas_->begin();
    std::vector<eng::Sprite*> snapshot = {bodyCopy_,      eyebrowsCopy_,  leftMarkCopy_,  rightMarkCopy_,
                                          dirtCopies_[0], dirtCopies_[1], dirtCopies_[2], dirtCopies_[3]};
    for (int i = 0; i < kPimpleCount; ++i) {
        snapshot.push_back(pimpleCopies_[i]);
        snapshot.push_back(hairCopies_[i]);
    }
    for (eng::Sprite* copy : snapshot) copy->setVisible(true);
    for (eng::Sprite* copy : snapshot) canvas_->visitNode(copy);
    for (eng::Sprite* copy : snapshot) copy->setVisible(false);
    canvas_->end();

    if (eng::Sprite* layer = rubLayer(selectedTool_)) {
        layer->setVisible(true);
        // Drawn into the canvas, it adds colour only where the dabs have made it transparent.
        layer->setBlendFunc(eng::BlendFunc::fillBehind());
    }
}

// Erasing dabs from the current point C back to the previous one P, one a design unit (one at C when
// they coincide), each lifted by `offset`. Returns the last point on the segment.
eng::Vec2 Spa::stampAlong(eng::Vec2 c, eng::Vec2 p, eng::Vec2 offset) {
    eng::Sprite* stamp = eng::Sprite::create("brush.png");
    stamp->setBlendFunc(eng::BlendFunc::erase());
    const float d = c.distance(p);
    eng::Vec2 last = c;
    for (int k = 0; float(k) <= d; ++k) {
        last = d > 0 ? c + (p - c) * (float(k) / d) : c;
        stamp->setPosition(last + offset);
        canvas_->visitNode(stamp);
    }
    return last;
}

// At most one rub point a move: the first not yet marked that the probe overlaps.
void Spa::countRubPoint(const eng::Node* probe, int mark, int& counter) {
    const eng::Rect box = probe->getBoundingBox();
    for (eng::Sprite* point : rubPoints_) {
        if (point->getTag() == mark || !point->getBoundingBox().intersectsRect(box)) continue;
        point->setTag(mark);
        ++counter;
        return;
    }
}

// The rubbing sound loops while the tool is over the face.
void Spa::updateRubSound(eng::Node* tool, const char* sound) {
    if (tool->getBoundingBox().intersectsRect(foam_->getBoundingBox())) {
        if (loopSoundFlag_ != 0) return;
        StopHand();
        loopSound_ = unsigned(eng::Audio::instance().playEffect(sound, true));
        loopSoundFlag_ = 1;
    } else {
        stopLoopSound();
        loopSoundFlag_ = 0;
    }
}

void Spa::starBurst(eng::Vec2 at) {
    eng::ParticleSystem* stars = eng::ParticleSystem::create("complete_star_running_particle.plist");
    stars->setPosition(at.x * f_.sx, at.y * f_.sy);
    addChild(stars, kStarBurstZ);
}

// The step is done: the whole layer now shows through the canvas, where the shower can rinse it off.
void Spa::finishRubStep(eng::Sprite* layer) {
    rubCounter_ = kRubDone;
    eng::Audio::instance().playEffect("object_tap_sparkle.mp3");
    starBurst(kStarBurstSpot);
    hintStep_ = 2;
    stepPhase_ = 2;
    canvas_->clear(0, 0, 0, 0);
    layer->setVisible(true);
    canvas_->begin();
    canvas_->visitNode(layer);
    canvas_->end();
}

void Spa::rubSoap(eng::Touch* touch) {
    const bool firstMove = foam_->getTag() != 1;
    if (firstMove) {
        hintStep_ = 1;
        stepPhase_ = 1;
        foam_->setTag(1);
        setDropsOpacity(0);
        Photo_Init();
    }
    const auto [c, p] = strokeSegment(touch);
    canvas_->begin();
    const eng::Vec2 last = stampAlong(c, p, {0, 0});
    brushProbe_->setPosition(last);
    soap_->setPosition(last);
    rubProbe_->setPosition(last);
    // The whole layer, every move: its fill-behind blend adds colour only where the canvas is clear.
    canvas_->visitNode(foam_);
    canvas_->end();
    canvas_->render();

    // Rubbing on after the sparkle must not move the counter off its done mark, which the shower
    // needs to wash the dirt off.
    if (rubCounter_ != kRubDone) countRubPoint(rubProbe_, 1, rubCounter_);
    updateRubSound(soap_, "soap_mask.mp3");
    if (rubCounter_ >= kRubPointsToFinish && rubCounter_ <= kRubPointCount) {
        level_complite();
        finishRubStep(foam_);
    }
}

void Spa::rubMask(eng::Touch* touch, int mask) {
    eng::Sprite* layer = masks_[mask];
    const bool firstMove = layer->getTag() != 1;
    if (firstMove) {
        setDropsOpacity(0);
        layer->setTag(1);
        Photo_Init();
    }
    const auto [c, p] = strokeSegment(touch);
    canvas_->begin();
    const eng::Vec2 last = stampAlong(c, p, {0, kBrushTipLift});
    const eng::Vec2 tip{last.x, last.y + kBrushTipLift};
    brushProbe_->setPosition(tip);
    brushes_[mask]->setPosition(last);
    rubProbe_->setPosition(tip);
    canvas_->visitNode(layer);
    canvas_->end();
    canvas_->render();

    if (rubCounter_ != kRubDone) countRubPoint(rubProbe_, 1, rubCounter_);
    updateRubSound(brushProbe_, "applying_mask.mp3");
    if (rubCounter_ >= kRubPointsToFinish && rubCounter_ <= kRubPointCount) finishRubStep(layer);
}
