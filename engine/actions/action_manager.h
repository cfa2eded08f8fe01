#pragma once
// Steps every running action once per frame, target by target, and removes finished ones.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    ~ActionManager();
    // Starts `action` on `target`; it is first stepped in the next update().
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    int getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    // One frame: steps each action added before this call once, in order of addition.
    void update(float dt);
    void removeAll();
    // Actions still to run, and targets held paused: what a leak check counts.
    size_t actionCount() const;
    size_t pausedTargetCount() const { return pausedTargets_.size(); }

private:
    struct Entry {
        Ptr<Action> action;
        Node* target;
        uint64_t order;
        bool removed = false;
    };
    std::vector<Entry> entries_;
    std::unordered_map<const Node*, bool> pausedTargets_;
    uint64_t nextOrder_ = 0;
    bool updating_ = false;
};

}  // namespace eng
