#pragma once
// Delivers touches and keys to listeners.
#include <vector>

#include "engine/core/ref.h"
#include "engine/events/listeners.h"

namespace eng {

class EventDispatcher {
public:
    // Bound to `node`: asked in draw order, the node drawn on top first.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Not bound to a node: priority < 0 is asked before every node listener, > 0 after; lower first.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node, bool recursive = false);
    void pauseEventListenersForTarget(const Node* node, bool recursive = false);
    void resumeEventListenersForTarget(const Node* node, bool recursive = false);
    void removeAll();

    // Delivers one phase of a touch (the Touch is kept by the caller across its phases).
    void dispatchTouch(TouchPhase phase, Touch* touch);
    void dispatchKey(bool pressed, KeyCode code, int platformCode);

private:
    // Listeners in the order they are asked now: fixed < 0, node listeners top-most first, fixed > 0.
    std::vector<Ptr<EventListener>> ordered(bool touch) const;
    static bool usable(const EventListener& l);

    std::vector<Ptr<EventListener>> listeners_;
    struct Claim {
        int touchId;
        std::vector<Ptr<EventListener>> listeners;
    };
    std::vector<Claim> claims_;
};

}  // namespace eng
