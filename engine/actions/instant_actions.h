#pragma once
// Actions that happen at once, in their first step (zero length: in a sequence they take effect
// in the same step that finishes the action before them).
#include <functional>

#include "engine/actions/action.h"
#include "engine/math/vec2.h"

namespace eng {

class Show : public ActionInstant {
public:
    static Show* create() { return makeAutoreleased<Show>(); }
    bool init() { return true; }
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create() { return makeAutoreleased<Hide>(); }
    bool init() { return true; }
    void update(float t) override;
};

// Flips visibility.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create() { return makeAutoreleased<ToggleVisibility>(); }
    bool init() { return true; }
    void update(float t) override;
};

// Detaches the node from its parent; with cleanup (the default) the node's actions stop too, so
// whatever follows in the same sequence does not run.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true) { return makeAutoreleased<RemoveSelf>(cleanup); }
    bool init(bool cleanup) {
        cleanup_ = cleanup;
        return true;
    }
    void update(float t) override;

private:
    bool cleanup_ = true;
};

// Sets the position.
class Place : public ActionInstant {
public:
    static Place* create(Vec2 position) { return makeAutoreleased<Place>(position); }
    bool init(Vec2 position) {
        position_ = position;
        return true;
    }
    void update(float t) override;

private:
    Vec2 position_;
};

// Calls a function. The function may stop the node's actions or remove the node.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn) { return makeAutoreleased<CallFunc>(std::move(fn)); }
    bool init(std::function<void()> fn) {
        fn_ = std::move(fn);
        return true;
    }
    void update(float t) override;

private:
    std::function<void()> fn_;
};

}  // namespace eng
