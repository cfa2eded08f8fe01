/*
 * Keeps a flat list of running actions, each tied to its target node, and steps those whose target
 * isn't paused. Removal happens in two stages: an entry is first marked and its action stopped,
 * then erased from the list. While a frame is being stepped only the marking happens, and update()
 * erases the marked entries at its end. Lookups and counts therefore skip marked entries.
 */
#include "engine/actions/action_manager.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/core/node.h"

namespace eng {

ActionManager::~ActionManager() { removeAll(); }

// A null action or target is ignored. Passing `paused` as false doesn't lift a pause already set
// on the target.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    entries_.push_back({Ptr<Action>(action), target, nextOrder_++});
    if (paused) pausedTargets_[target] = true;
    action->startWithTarget(target);
}

// The flag is set before stop(), so a removal triggered from inside stop() finds the entry already
// marked and doesn't stop it twice.
static void finish(Ptr<Action>& action, bool& removed) {
    if (removed) return;
    removed = true;
    action->stop();
}

void ActionManager::removeAction(Action* action) {
    for (auto& e : entries_)
        if (e.action.get() == action) finish(e.action, e.removed);
    // Erasing during update() would shift entries under its index loop.
    if (!updating_) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (auto& e : entries_)
        if (e.target == target) finish(e.action, e.removed);
    pausedTargets_.erase(target);
    if (!updating_) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (auto& e : entries_) {
        if (!e.removed && e.target == target && e.action->getTag() == tag) {
            finish(e.action, e.removed);
            // Only the earliest added match goes; others with the same tag keep running.
            break;
        }
    }
    if (!updating_) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const auto& e : entries_)
        if (!e.removed && e.target == target && e.action->getTag() == tag) return e.action.get();
    return nullptr;
}

int ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.removed && e.target == target;
    }));
}

size_t ActionManager::actionCount() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

void ActionManager::pauseTarget(Node* target) { pausedTargets_[target] = true; }
void ActionManager::resumeTarget(Node* target) { pausedTargets_.erase(target); }

void ActionManager::update(float dt) {
    updating_ = true;
    const size_t count = entries_.size();  // actions added while stepping wait for the next frame
    // Goes by index because a step may add actions and reallocate the list.
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].removed || pausedTargets_.contains(entries_[i].target)) continue;
        // Hold both while stepping: a call-back inside may remove the node or the action.
        Ptr<Action> action = entries_[i].action;
        Ptr<Node> target(entries_[i].target);
        action->step(dt);
        if (!entries_[i].removed && action->isDone()) finish(entries_[i].action, entries_[i].removed);
    }
    updating_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void ActionManager::removeAll() {
    const bool was = updating_;
    // Makes removals called from within stop() mark only, so this loop's iterators stay valid.
    updating_ = true;
    for (auto& e : entries_) finish(e.action, e.removed);
    updating_ = was;
    if (!updating_) entries_.clear();
    pausedTargets_.clear();
}

}  // namespace eng
