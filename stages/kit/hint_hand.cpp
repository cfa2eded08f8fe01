/*
 * Moves one hand sprite by running engine actions on it. Presses drive its scale, travels its
 * position and visibility, and swings its rotation, so a swing can run beside a travel. Endless
 * actions last until stop() or shrink() ends them, and build() must come before any of it.
 */
#include "stages/kit/hint_hand.h"

#include <vector>

#include "engine/actions/actions.h"
#include "engine/core/sprite.h"

namespace stageKit {

void HintHand::build(eng::Node* stage, int zOrder, bool hidden) {
    hand_ = eng::Sprite::create("Inidication_hand.png");
    if (hidden) hand_->setVisible(false);
    else hand_->setScale(0);
    stage->addChild(hand_, zOrder);
}

void HintHand::pressAt(eng::Vec2 at, eng::Vec2 base) {
    hand_->setPosition(at);
    hand_->setVisible(true);
    // This joins whatever already runs, so end an earlier press first, or two endless pulses set
    // the same scale.
    hand_->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::ScaleTo::create(0.3, base.x, 0.9f * base.y), eng::ScaleTo::create(0.3, base.x, base.y)})));
}

namespace {

// The index fingertip in "Inidication_hand.png", from the picture's centre, upright.
constexpr eng::Vec2 kFingertip{-45, 70};

}  // namespace

void HintHand::pressToward(eng::Vec2 target, Towards towards, eng::Vec2 base) {
    // A quarter turn clockwise takes the fingertip (x, y) to (y, -x); anticlockwise to (-y, x).
    const bool right = towards == Towards::Right;
    // With base (1, 1) the tip for Right is (70, 45), so for a target of (200, 300) the hand
    // stands at (130, 255).
    const eng::Vec2 tip = right ? eng::Vec2{kFingertip.y * base.x, -kFingertip.x * base.y}
                                : eng::Vec2{-kFingertip.y * base.x, kFingertip.x * base.y};
    hand_->setRotation(right ? 90 : -90);
    pressAt(target - tip, base);
}

void HintHand::straighten() { hand_->setRotation(0); }

void HintHand::travel(eng::Vec2 from, std::initializer_list<HandLeg> legs, double rest, unsigned times) {
    // From the second round on, the jump back happens while the closing Hide still holds, so it
    // isn't seen.
    std::vector<eng::FiniteTimeAction*> steps = {eng::MoveTo::create(0, from), eng::Show::create()};
    for (const HandLeg& leg : legs) steps.push_back(eng::MoveTo::create(leg.seconds, leg.to));
    if (rest > 0) steps.push_back(eng::DelayTime::create(rest));
    steps.push_back(eng::Hide::create());
    eng::Sequence* once = eng::Sequence::create(steps);
    if (times == kForever) hand_->runAction(eng::RepeatForever::create(once));
    else hand_->runAction(eng::Repeat::create(once, times));
}

void HintHand::swing(std::initializer_list<HandTurn> turns) {
    // Starting each round from 0 keeps the rounds alike wherever the last turn ended.
    std::vector<eng::FiniteTimeAction*> steps = {eng::RotateTo::create(0, 0)};
    for (const HandTurn& turn : turns) steps.push_back(eng::RotateTo::create(turn.seconds, turn.degrees));
    hand_->runAction(eng::RepeatForever::create(eng::Sequence::create(steps)));
}

void HintHand::stop() {
    // The actions end first, as a running pulse would overwrite the scale set below.
    hand_->stopAllActions();
    hand_->setVisible(false);
    hand_->setRotation(0);
    hand_->setScale(1);
}

void HintHand::shrink() {
    hand_->stopAllActions();
    hand_->setScale(0);
}

bool HintHand::isBusy() const { return hand_->getNumberOfRunningActions() > 0; }

}  // namespace stageKit
