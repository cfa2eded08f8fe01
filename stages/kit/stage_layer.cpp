#include "stages/kit/stage_layer.h"

#include "app/stage_back_key.h"
#include "engine/director/director.h"

namespace stageKit {

void StageLayer::onKeyReleased(eng::KeyCode key, int /*platformCode*/) { onStageKeyReleased(this, key); }

bool StageLayer::initStage() {
    if (!eng::Layer::init()) return false;
    win_ = eng::Director::instance().getWinSize();
    f_ = ScreenFactors::forWindow(win_);
    return true;
}

}  // namespace stageKit
