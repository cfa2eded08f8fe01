#pragma once
// Event listeners. A listener bound to a node (scene-graph priority) is asked in draw order, the
// node drawn on top first; it only hears new touches and keys while its node is in the running
// scene (a touch it already claimed can be kept past that: EventDispatcher::keepClaimedTouches).
#include <functional>

#include "engine/core/ref.h"
#include "engine/events/key_code.h"
#include "engine/events/touch.h"

namespace eng {

class Node;

class EventListener : public Ref {
public:
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    Node* getSceneGraphNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }

private:
    friend class EventDispatcher;
    bool enabled_ = true;
    bool registered_ = false;
    bool paused_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
};

// Touches one at a time. began returns true to claim the touch; only a claiming listener hears
// its moves, end and cancel. A swallowing listener that claims keeps the touch from the rest.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create() {
        auto* l = new EventListenerTouchOneByOne();
        l->autorelease();
        return l;
    }
    void setSwallowTouches(bool s) { swallow_ = s; }
    bool isSwallowTouches() const { return swallow_; }

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

private:
    bool swallow_ = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create() {
        auto* l = new EventListenerKeyboard();
        l->autorelease();
        return l;
    }
    std::function<void(KeyCode, int platformCode)> onKeyPressed;
    std::function<void(KeyCode, int platformCode)> onKeyReleased;
};

}  // namespace eng
