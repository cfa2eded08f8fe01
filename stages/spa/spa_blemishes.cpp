#include "stages/spa/spa_blemishes.h"

#include <algorithm>
#include <string>

#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/services/random.h"
#include "stages/spa/spa_layout.h"

namespace {

constexpr float kHairFall = 1;
constexpr int kHairFallenZ = 10;
constexpr int kRingZ = 5;

}  // namespace

void SpaBlemishes::build(eng::Node* stage, ScreenFactors f) {
    using spaLayout::kHairs;
    using spaLayout::kPimples;
    const auto onStage = [f](eng::Vec2 design) { return eng::Vec2{design.x * f.sx, design.y * f.sy}; };
    auto& random = eng::Random::instance();
    for (int i = 0; i < kPimpleCount; ++i) {
        const std::string picture = "Spa_pimpal" + std::to_string(1 + random.next() % 3) + ".png";
        pimples_[i] = eng::Sprite::create(picture);
        pimpleCopies_[i] = eng::Sprite::create(picture);
        stage->addChild(pimples_[i], 0);
        stage->addChild(pimpleCopies_[i], 0);
    }
    for (int i = 0; i < kPimpleCount; ++i) pimples_[i]->setPosition(onStage(kPimples[i]));

    int hairNumber = 1;
    for (int i = 0; i < kHairCount; ++i) {
        hintRings_[i] = eng::Sprite::create("Pimpal_Hint.png");
        hintRings_[i]->setScale(0.9f);
        stage->addChild(hintRings_[i], kRingZ);
        hintRings_[i]->setVisible(false);
        hintRings_[i]->runAction(eng::RepeatForever::create(eng::RotateBy::create(3, 360)));
        hintRings_[i]->setPosition(pimples_[i]->getPosition());

        const std::string picture = std::string(i < 5 ? "Spa_left_eybro" : "Spa_right_eybro") +
                                    std::to_string(hairNumber) + ".png";
        hairs_[i] = eng::Sprite::create(picture);
        hairCopies_[i] = eng::Sprite::create(picture);
        stage->addChild(hairs_[i], 0);
        hairNumber = hairNumber + 1 == 5 ? 1 : hairNumber + 1;
    }
    for (int i = 0; i < kHairCount; ++i) hairs_[i]->setPosition(onStage(kHairs[i]));

    for (int i = 0; i < kPimpleCount; ++i) {
        pimpleCopies_[i]->setPosition(pimples_[i]->getPosition());
        pimpleCopies_[i]->setVisible(false);
        hairCopies_[i]->setPosition(hairs_[i]->getPosition());
        hairCopies_[i]->setVisible(false);
        stage->addChild(hairCopies_[i], 0);
    }
}

std::array<eng::Sprite*, SpaBlemishes::kPimpleCount + SpaBlemishes::kHairCount> SpaBlemishes::snapshotCopies() const {
    std::array<eng::Sprite*, kPimpleCount + kHairCount> copies{};
    for (int i = 0; i < kPimpleCount; ++i) {
        copies[size_t(2 * i)] = pimpleCopies_[i];
        copies[size_t(2 * i + 1)] = hairCopies_[i];
    }
    return copies;
}

void SpaBlemishes::pickPimpleTool() {
    for (int i = 0; i < kPimpleCount; ++i)
        if (pimples_[i]->isVisible()) hintRings_[i]->setVisible(true);
}

void SpaBlemishes::releasePimpleTool() {
    for (eng::Sprite* ring : hintRings_) ring->setVisible(false);
}

bool SpaBlemishes::pluck(const eng::Rect& tip, float fallenY, const std::function<void()>& onPluck) {
    // Every hair under the tip goes in this one move.
    for (int i = 0; i < kHairCount; ++i) {
        eng::Sprite* hair = hairs_[i];
        if (!tip.containsPoint(hair->getPosition()) || plucked_[i]) continue;
        onPluck();
        hairCopies_[i]->setOpacity(0);
        plucked_[i] = true;
        hair->setLocalZOrder(kHairFallenZ);
        hair->runAction(eng::MoveTo::create(kHairFall, {hair->getPositionX(), fallenY}));
        ++pluckedCount_;
    }
    if (pluckedCount_ != kHairCount) return false;
    pluckedCount_ = kStepDone;
    return true;
}

void SpaBlemishes::squeeze(const eng::Rect& tip, const std::function<void()>& onSqueeze,
                           const std::function<void()>& onLast) {
    for (int i = 0; i < kPimpleCount; ++i) {
        eng::Sprite* pimple = pimples_[i];
        if (!tip.containsPoint(pimple->getPosition()) || squeezed_[i]) continue;
        onSqueeze();
        pimpleCopies_[i]->setOpacity(0);
        squeezed_[i] = true;
        pimple->setVisible(false);
        hintRings_[i]->setVisible(false);
        if (++poppedCount_ != kPimpleCount) continue;
        poppedCount_ = kStepDone;
        onLast();
    }
}

eng::Sprite* SpaBlemishes::firstPimpleShown() const {
    const auto shown = std::find_if(pimples_.begin(), pimples_.end(), [](eng::Sprite* p) { return p->isVisible(); });
    return shown == pimples_.end() ? nullptr : *shown;
}
