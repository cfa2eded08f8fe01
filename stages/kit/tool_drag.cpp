/*
 * Carries a tool's sprite with the finger and flies it home on release, keeping a probe sprite
 * beside it. buildProbe must come first, as follow, moveProbe and sendBack use the probe
 * unchecked. pickUp sets tool and thumbnail together and letGo clears both, so a null tool means
 * nothing is held.
 */
#include "stages/kit/tool_drag.h"

#include "engine/actions/actions.h"
#include "engine/core/sprite.h"

namespace stageKit {

void ToolDrag::buildProbe(eng::Node* stage, eng::Vec2 at, int zOrder) {
    probe_ = eng::Sprite::create("brush.png");
    probe_->setPosition(at);
    stage->addChild(probe_, zOrder);
    probe_->setBlendFunc(eng::BlendFunc::erase());
}

void ToolDrag::pickUp(eng::Sprite* tool, eng::Node* thumbnail, eng::Vec2 finger, eng::FiniteTimeAction* grow) {
    tool->stopAllActions();
    tool->setPosition(finger);
    if (grow) tool->runAction(grow);
    tool_ = tool;
    thumbnail_ = thumbnail;
}

void ToolDrag::follow(eng::Vec2 finger, eng::Vec2 probeOffset, eng::Vec2 toolLift) {
    if (tool_) tool_->setPosition(finger + toolLift);
    probe_->setPosition(finger + probeOffset);
}

void ToolDrag::moveProbe(eng::Vec2 at) { probe_->setPosition(at); }

void ToolDrag::letGo() {
    tool_ = nullptr;
    thumbnail_ = nullptr;
}

void ToolDrag::sendBack(eng::Vec2 probeAway, const Return& how) {
    // With no tool held there is no thumbnail to ask, so a zero point is passed, which the other
    // overload leaves unused.
    sendBack(probeAway, how, tool_ ? thumbnail_->getPosition() : eng::Vec2{});
}

void ToolDrag::sendBack(eng::Vec2 probeAway, const Return& how, eng::Vec2 home) {
    probe_->setPosition(probeAway);
    if (!tool_) return;
    tool_->stopAllActions();
    eng::FiniteTimeAction* shrink =
        how.shrinkInFlight ? eng::ScaleTo::create(how.flight, 0) : eng::ScaleTo::create(0, 1, 0);
    // The shrink follows the flight. With the default times the tool arrives at 0.1 s and is gone
    // at 0.2 s, while the thumbnail grows over that same second tenth.
    tool_->runAction(eng::Sequence::create({eng::MoveTo::create(how.flight, home), shrink}));
    bringBack(thumbnail_, how);
    letGo();
}

void ToolDrag::bringBack(eng::Node* thumbnail, const Return& how) {
    thumbnail->stopAllActions();
    std::vector<eng::FiniteTimeAction*> steps = {eng::DelayTime::create(how.thumbnailDelay),
                                                 eng::ScaleTo::create(how.thumbnailGrow, 1)};
    if (how.then) steps.push_back(eng::CallFunc::create(how.then));
    thumbnail->runAction(eng::Sequence::create(steps));
}

}  // namespace stageKit
