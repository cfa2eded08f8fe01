/*
 * Keeps a drop's wetness in its sprite's opacity, which the wetting calls raise and wipe() lowers,
 * while the endless drip moves and scales the same sprite without touching its opacity.
 */
#include "stages/spa/spa_drops.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/services/random.h"

namespace {

// The towel takes a drop at least this wet, a step at a time, and dries it once it is this faint.
constexpr int kDropWipeable = 81;
constexpr int kDropGone = 85;
constexpr int kWipeStep = 2;

}  // namespace

void SpaDrops::startDrips() {
    auto& random = eng::Random::instance();
    for (eng::Sprite* drop : drops_) {
        const eng::Vec2 p = drop->getPosition();
        // Whole steps from 0 to 1.8 seconds: a remainder of 7 gives floor(3.5) = 3, so 0.6.
        const double slide = 0.2 * std::floor(double(random.next() % 20) / 2);
        drop->runAction(eng::RepeatForever::create(eng::Sequence::create({
            eng::MoveTo::create(slide, {p.x, p.y - 10}),
            eng::ScaleTo::create(0.3, 0),
            eng::MoveTo::create(0.01, {p.x, p.y + 10}),
            eng::ScaleTo::create(0.3, 1),
        })));
    }
}

void SpaDrops::setOpacity(uint8_t opacity) {
    for (eng::Sprite* drop : drops_) drop->setOpacity(opacity);
}

void SpaDrops::raise() {
    // The sum is an int, so 255 stays 255 instead of wrapping to 0.
    for (eng::Sprite* drop : drops_) drop->setOpacity(uint8_t(std::min(255, drop->getOpacity() + 1)));
}

uint8_t SpaDrops::wetness() const { return drops_[0]->getOpacity(); }

void SpaDrops::setFirstWetness(uint8_t opacity) { drops_[0]->setOpacity(opacity); }

bool SpaDrops::wipe(const eng::Rect& cloth) {
    for (eng::Sprite* drop : drops_) {
        if (!cloth.intersectsRect(drop->getBoundingBox()) || drop->getOpacity() < kDropWipeable) continue;
        drop->setOpacity(uint8_t(drop->getOpacity() - kWipeStep));
        // From 255 a drop takes 85 wipes to reach 85, then jumps to 0, below kDropWipeable, so it
        // is not counted again unless wetted anew.
        if (drop->getOpacity() <= kDropGone) {
            drop->setOpacity(0);
            ++wiped_;
        }
        if (wiped_ != kCount) return false;
        wiped_ = kTowelDone;
        return true;
    }
    return false;
}
