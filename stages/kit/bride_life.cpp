/*
 * Turns the pose that schedule_ counts out into visible changes on the stage's sprites. attach()
 * takes the parts, adds lids and glints where asked, and starts a callback that steps the schedule
 * and then calls show(). show() works from resting values stored by attach(), so repeated calls do
 * not add up.
 */
#include "stages/kit/bride_life.h"

#include <cmath>

#include "engine/core/sprite.h"
#include "engine/services/fixed_clock.h"
#include "engine/services/random.h"

namespace stageKit {

BrideLife::BrideLife() : schedule_(eng::Random::stream(eng::RandomStream::BrideLife)) {}

void BrideLife::attach(eng::Node* stage, BrideLifeParts parts) {
    parts_ = std::move(parts);
    if (!parts_.lids && parts_.face && parts_.lidsPicture) {
        eng::Sprite* lids = eng::Sprite::create(parts_.lidsPicture);
        // lidsAt is in the space of the face's parent, but the lids become a child of the face, so
        // the point is carried over through world space.
        const eng::Vec2 world = parts_.face->getParent()->convertToWorldSpace(parts_.lidsAt);
        lids->setPosition(parts_.face->convertToNodeSpace(world));
        lids->setVisible(false);
        parts_.face->addChild(lids);
        parts_.lids = lids;
    }
    for (eng::Node* mouth : parts_.mouths) mouthScales_.push_back(mouth->getScaleX());
    if (parts_.glintParent)
        for (size_t i = 0; i < glints_.size(); ++i) {
            eng::Sprite* glint = eng::Sprite::create(kGlintPicture);
            glint->setPosition(parts_.glintsAt[i]);
            glint->setVisible(false);
            parts_.glintParent->addChild(glint, parts_.glintZ);
            glints_[i] = glint;
        }
    if (parts_.breathing) breathBaseY_ = parts_.breathing->getPositionY();
    // One step a frame of the fixed clock.
    stage->schedule(
        [this](float) {
            schedule_.step();
            show();
        },
        "brideLife", float(eng::FixedClock::kFrameSeconds));
    show();
}

void BrideLife::hold() {
    schedule_.hold();
    show();
}

void BrideLife::release() {
    if (!schedule_.held()) return;
    schedule_.release();
    // The stage held the eyes its own way; from here they open.
    shownClosed_ = true;
    // With shownClosed_ true, show() sees a change and opens the eye layers, since hold() has
    // dropped any blink under way.
    show();
}

void BrideLife::show() {
    if (!schedule_.held()) {
        const bool closed = schedule_.eyesClosed();
        if (closed != shownClosed_ && parts_.lids) {
            parts_.lids->setVisible(closed);
            for (eng::Node* open : parts_.openEyes) open->setVisible(!closed);
        }
        shownClosed_ = closed;
    }
    const float beam = schedule_.reaction();
    for (size_t i = 0; i < parts_.mouths.size(); ++i)
        parts_.mouths[i]->setScaleX(mouthScales_[i] * (1 + kSmileWidening * beam));
    for (size_t i = 0; i < glints_.size(); ++i) {
        if (!glints_[i]) continue;
        glints_[i]->setVisible(beam > 0 && !schedule_.held() && !schedule_.eyesClosed());
        glints_[i]->setScale(parts_.glintScale * beam);
        // The two glints turn opposite ways, up to 90 degrees at the peak.
        glints_[i]->setRotation(90 * beam * (i == 0 ? -1 : 1));
    }
    // Rounded to whole steps: a rise of 3 at breath 0.4 is 1.2, so she is lifted by 1.
    if (parts_.breathing)
        parts_.breathing->setPositionY(breathBaseY_ + std::round(parts_.breathRise * schedule_.breath()));
}

}  // namespace stageKit
