/*
 * Runs the two jobs that remove small things from the bride's face: plucking brow hairs with the
 * tweezers and squeezing pimples with the pimple tool. Both kinds are kept alike, as sprites on
 * the face, their copies for the snapshot, and a record of which are taken. A drag goes from move
 * to the tool's own method, which puts the drag probe at the tool's tip and lets takeUnder find
 * what lies beneath it. Taking the last of a kind reports that step done to the shared context.
 * build must run before everything else here, as the other methods use its sprites unchecked.
 */
#include "stages/spa/spa_blemishes.h"

#include <algorithm>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "engine/services/random.h"
#include "stages/spa/spa_layout.h"

using namespace spaIds;

namespace {

constexpr float kPinchFrame = 0.2f;
constexpr float kHairFall = 1;
// Above the rings at 5 and the hairs still in place at 0, so a plucked hair falls in front of
// them.
constexpr int kHairFallenZ = 10;
constexpr int kRingZ = 5;

}  // namespace

void SpaBlemishes::build() {
    eng::Node* stage = ctx_.stage;
    auto& random = eng::Random::instance();
    // In draw order: each pimple with its copy, the rings and the hairs by turns, then the hairs'
    // copies.
    for (int i = 0; i < kPimpleCount; ++i) {
        // The remainder is 0, 1 or 2, so the picture number runs from 1 to 3: a draw of 7 leaves 1
        // and gives Spa_pimpal2.png.
        const std::string picture = "Spa_pimpal" + std::to_string(1 + random.next() % 3) + ".png";
        pimples_.onFace[i] = eng::Sprite::create(picture);
        pimples_.onFace[i]->setPosition(ctx_.onStage(spaLayout::kPimples[i]));
        stage->addChild(pimples_.onFace[i], 0);
        pimples_.copies[i] = ctx_.copyOf(pimples_.onFace[i]);
    }
    // Ring i belongs to pimple i, although it is made in the hairs' loop. The pimples must
    // therefore be placed already, and there may not be more hairs than pimples.
    for (int i = 0; i < kHairCount; ++i) {
        hintRings_[i] = eng::Sprite::create("Pimpal_Hint.png");
        hintRings_[i]->setScale(0.9f);
        stage->addChild(hintRings_[i], kRingZ);
        hintRings_[i]->setVisible(false);
        // The ring turns from the start, a full circle in 3 seconds, even while hidden; pick and
        // release need only switch its visibility.
        hintRings_[i]->runAction(eng::RepeatForever::create(eng::RotateBy::create(3, 360)));
        hintRings_[i]->setPosition(pimples_.onFace[i]->getPosition());

        // The pictures 1 to 4 by turns, the right brow's going on from where the left brow's end.
        hairs_.onFace[i] = eng::Sprite::create(std::string(i < 5 ? "Spa_left_eybro" : "Spa_right_eybro") +
                                               std::to_string(1 + i % 4) + ".png");
        // The left brow ends with i = 4 on picture 1, so the right one starts with i = 5 on
        // picture 2.
        hairs_.onFace[i]->setPosition(ctx_.onStage(spaLayout::kHairs[i]));
        stage->addChild(hairs_.onFace[i], 0);
    }
    for (int i = 0; i < kHairCount; ++i) hairs_.copies[i] = ctx_.copyOf(hairs_.onFace[i]);
}

// Pimple i goes to slot 2i and hair i to the slot after it: number 3 of each lands in 6 and 7. One
// loop serves both kinds, so it fills the array exactly only while their counts are equal.
std::array<eng::Sprite*, SpaBlemishes::kPimpleCount + SpaBlemishes::kHairCount> SpaBlemishes::snapshotCopies() const {
    std::array<eng::Sprite*, kPimpleCount + kHairCount> copies{};
    for (int i = 0; i < kPimpleCount; ++i) {
        copies[size_t(2 * i)] = pimples_.copies[i];
        copies[size_t(2 * i + 1)] = hairs_.copies[i];
    }
    return copies;
}

// Rings just the pimples still showing, so picking the tool up again does not mark those already
// squeezed.
void SpaBlemishes::pick(int tool, eng::Vec2 /*finger*/) {
    if (tool != kPimpleTool) return;
    for (int i = 0; i < kPimpleCount; ++i)
        if (pimples_.onFace[i]->isVisible()) hintRings_[i]->setVisible(true);
}

void SpaBlemishes::release(int tool) {
    if (tool != kPimpleTool) return;
    for (eng::Sprite* ring : hintRings_) ring->setVisible(false);
}

// Only the tweezers get a hand here; the pimple tool's targets are marked by the rings.
void SpaBlemishes::showHand(int tool) {
    if (tool != kTweezers) return;
    using spaLayout::kTweezersHintPath;
    ctx_.hintHand.travel(kTweezersHintPath[0], {{kTweezersHintPath[1], 1.2}});
    ctx_.hintHand.swing({{40, 1.2}});
}

// Any tool but the tweezers is taken for the pimple tool, so a third tool in this step would need
// a branch of its own.
void SpaBlemishes::move(int tool, stageKit::Segment move) {
    if (tool == kTweezers) pluckHairs(move);
    else squeezePimples(move);
}

// Every blemish under the tip goes in this one move: `onTake` runs first, its copy leaves the
// snapshot, `take` does the rest. True when that took the last of the ten.
bool SpaBlemishes::takeUnder(const eng::Rect& tip, Kind& kind, const std::function<void()>& onTake,
                             const std::function<void(int)>& take) {
    for (size_t i = 0; i < kind.onFace.size(); ++i) {
        // The blemish's position has to be inside the tip, not just an edge of its picture. The
        // taken flag matters for hairs, which stay visible and could meet the tip again as they
        // fall.
        if (!tip.containsPoint(kind.onFace[i]->getPosition()) || kind.taken[i]) continue;
        onTake();
        kind.copies[i]->setOpacity(0);
        kind.taken[i] = true;
        take(int(i));
        ++kind.count;
    }
    if (kind.count != int(kind.onFace.size())) return false;
    // Replaces the full count so that later moves do not report the step again; this relies on
    // kStepDone differing from the number of blemishes.
    kind.count = kStepDone;
    return true;
}

// Every hair under the tip falls below the stage.
void SpaBlemishes::pluckHairs(stageKit::Segment move) {
    // Comes before the test below, which reads the probe's box and would otherwise use the tip's
    // place from the previous move.
    ctx_.drag.follow(move.current, spaLayout::kTweezersTip);
    const auto pinch = [this] {
        ctx_.hintHand.stop();
        eng::Audio::instance().playEffect("plucker.mp3");
        ctx_.tool(kTweezers)->runAction(eng::Animate::create(
            eng::Animation::create({"Spa_Twizzer_use1.png", "Spa_Twizzer_use2.png"}, kPinchFrame)));
    };
    const bool last = takeUnder(ctx_.drag.probe()->getBoundingBox(), hairs_, pinch, [&](int i) {
        eng::Sprite* hair = hairs_.onFace[size_t(i)];
        hair->setLocalZOrder(kHairFallenZ);
        // Keeps its x, so the hair drops straight down.
        hair->runAction(eng::MoveTo::create(kHairFall, {hair->getPositionX(), spaLayout::kFallenY * ctx_.f.sy}));
    });
    if (last) ctx_.stepDone(2, HintStep::PimpleTool);
}

// The pimple tool's tip lies beyond the left end of its picture.
void SpaBlemishes::squeezePimples(stageKit::Segment move) {
    // Measured from the middle of the picture and negative, to the left: half the width, then the
    // further stretch to the tip.
    const float tipX = -ctx_.tool(kPimpleTool)->getContentSize().width / 2 - spaLayout::kPimpleTipBeyondHalf;
    ctx_.drag.follow(move.current, {tipX, 0});
    const auto squeeze = [] { eng::Audio::instance().playEffect("p4_pimle.mp3"); };
    const bool last = takeUnder(ctx_.drag.probe()->getBoundingBox(), pimples_, squeeze, [&](int i) {
        // Being hidden is also the mark of a squeezed pimple that pick and firstPimpleShown go by.
        pimples_.onFace[size_t(i)]->setVisible(false);
        hintRings_[size_t(i)]->setVisible(false);
    });
    if (last) ctx_.stepDone(3, HintStep::NextPage);
}

// The first in the layout's order that is not yet squeezed, or null once all are gone, which
// callers have to allow for.
eng::Sprite* SpaBlemishes::firstPimpleShown() const {
    const auto& pimples = pimples_.onFace;
    const auto shown = std::find_if(pimples.begin(), pimples.end(), [](eng::Sprite* p) { return p->isVisible(); });
    return shown == pimples.end() ? nullptr : *shown;
}
