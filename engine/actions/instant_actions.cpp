#include "engine/actions/instant_actions.h"

#include "engine/core/node.h"

namespace eng {

void Show::update(float /*t*/) { target_->setVisible(true); }

void Hide::update(float /*t*/) { target_->setVisible(false); }

void ToggleVisibility::update(float /*t*/) { target_->setVisible(!target_->isVisible()); }

void RemoveSelf::update(float /*t*/) {
    // Removing with cleanup stops this action, which clears target_: keep the node at hand.
    Node* node = target_;
    node->removeFromParent(cleanup_);
}

void Place::update(float /*t*/) { target_->setPosition(position_); }

void CallFunc::update(float /*t*/) {
    // Copy: the call may stop and release this action.
    if (!fn_) return;
    const std::function<void()> fn = fn_;
    fn();
}

}  // namespace eng
