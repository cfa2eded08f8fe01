/*
 * Keeps one sprite, set by build() before any other method is used, swaps its motions on a tap,
 * and delays the stage's hand-over with a keyed timer.
 */
#include "stages/kit/done_button.h"

#include "app/screen_layer.h"
#include "app/stage_table.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "stages/kit/stage_frame.h"

namespace stageKit {

void DoneButton::build(eng::Node* stage, const DoneButtonPlace& place) {
    button_ = eng::Sprite::create("Move_Next_view.png");
    button_->setPosition(place.at);
    button_->setScale(place.startScale.x, place.startScale.y);
    stage->addChild(button_, place.zOrder);
}

void DoneButton::offer(std::initializer_list<eng::Action*> motions) {
    for (eng::Action* motion : motions) button_->runAction(motion);
}

bool DoneButton::isHit(eng::Vec2 point) const { return ::isHit(button_, point); }

int DoneButton::runningMotions() const { return int(button_->getNumberOfRunningActions()); }

void DoneButton::press(eng::Action* press) {
    eng::Audio::instance().playEffect("tap.mp3");
    // Ends the offered motions first, so none goes on changing the button while the press plays.
    button_->stopAllActions();
    button_->runAction(press);
}

void handOverAfter(eng::Node* stage, const StageRow& row, float delay) {
    constexpr const char* kKey = "handOver";
    if (stage->isScheduled(kKey)) return;
    // The row is held by reference, so it must outlive the delay.
    stage->scheduleOnce([&row](float) { handOverToNextStage(row); }, delay, kKey);
}

}  // namespace stageKit
