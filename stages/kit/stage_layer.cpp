/*
 * Converts design units to window units with factors that initStage() works out, so initStage()
 * must succeed before onStage() or addSprite() is used.
 */
#include "stages/kit/stage_layer.h"

#include "app/stage_back_key.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"

namespace stageKit {

void StageLayer::onKeyReleased(eng::KeyCode key, int /*platformCode*/) { onStageKeyReleased(this, key); }

bool StageLayer::initStage() {
    if (!eng::Layer::init()) return false;
    win_ = eng::Director::instance().getWinSize();
    f_ = ScreenFactors::forWindow(win_);
    return true;
}

eng::Rect StageLayer::onStage(const eng::Rect& r) const {
    // With sx 2 and sy 1.5, a 40 by 40 square at (10, 20) becomes 80 by 60 at (20, 30).
    return {r.origin.x * f_.sx, r.origin.y * f_.sy, r.size.width * f_.sx, r.size.height * f_.sy};
}

eng::Sprite* StageLayer::addSprite(const std::string& picture, eng::Vec2 at, int zOrder, eng::Node* parent) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setPosition(onStage(at));
    (parent ? parent : this)->addChild(sprite, zOrder);
    return sprite;
}

}  // namespace stageKit
