#pragma once
// Actions that change one property of a node over a duration (seconds). "To" actions go from the
// value the node has when the action starts to the given value; "By" actions add the given amount
// to that start value. Each reaches its end value exactly on its last step.
//
// All update(t) accept t outside [0, 1] (easings that overshoot) and extrapolate; opacity and
// colour are kept within 0..255.
#include <cstdint>

#include "engine/actions/action.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace eng {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(double duration, Vec2 position) { return makeAutoreleased<MoveTo>(duration, position); }
    bool init(double duration, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 start_, end_;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(double duration, Vec2 delta) { return makeAutoreleased<MoveBy>(duration, delta); }
    bool init(double duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 start_, delta_;
};

// Scales to a uniform or a per-axis factor.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(double duration, float scale) { return makeAutoreleased<ScaleTo>(duration, scale, scale); }
    static ScaleTo* create(double duration, float sx, float sy) { return makeAutoreleased<ScaleTo>(duration, sx, sy); }
    bool init(double duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

// Multiplies the start scale by a uniform or a per-axis factor.
class ScaleBy : public ActionInterval {
public:
    static ScaleBy* create(double duration, float factor) { return makeAutoreleased<ScaleBy>(duration, factor, factor); }
    static ScaleBy* create(double duration, float fx, float fy) { return makeAutoreleased<ScaleBy>(duration, fx, fy); }
    bool init(double duration, float fx, float fy);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float startX_ = 1, startY_ = 1, factorX_ = 1, factorY_ = 1;
};

// Turns straight from the current angle to the target (degrees clockwise), without taking the
// shorter way round: 0 -> 360 is a full turn.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(double duration, float degrees) { return makeAutoreleased<RotateTo>(duration, degrees); }
    bool init(double duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float start_ = 0, end_ = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(double duration, float degrees) { return makeAutoreleased<RotateBy>(duration, degrees); }
    bool init(double duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float start_ = 0, delta_ = 0;
};

// Moves by `delta` in `jumps` parabolic hops of `height` (negative hops go down); the hops are
// added to a straight line, so the node ends exactly at start + delta.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(double duration, Vec2 delta, float height, int jumps) {
        return makeAutoreleased<JumpBy>(duration, delta, height, jumps);
    }
    bool init(double duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 start_, delta_;
    float height_ = 0;
    int jumps_ = 1;
};

// Hops to a position; the displacement is taken when the action starts.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(double duration, Vec2 position, float height, int jumps) {
        return makeAutoreleased<JumpTo>(duration, position, height, jumps);
    }
    bool init(double duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

// Changes the node's opacity (0 transparent .. 255 opaque).
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(double duration, uint8_t opacity) { return makeAutoreleased<FadeTo>(duration, opacity); }
    bool init(double duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t start_ = 255, end_ = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(double duration) { return makeAutoreleased<FadeIn>(duration); }
    bool init(double duration) { return FadeTo::init(duration, 255); }
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(double duration) { return makeAutoreleased<FadeOut>(duration); }
    bool init(double duration) { return FadeTo::init(duration, 0); }
};

// Changes the node's colour.
class TintTo : public ActionInterval {
public:
    static TintTo* create(double duration, uint8_t r, uint8_t g, uint8_t b) {
        return makeAutoreleased<TintTo>(duration, Color3B{r, g, b});
    }
    static TintTo* create(double duration, Color3B color) { return makeAutoreleased<TintTo>(duration, color); }
    bool init(double duration, Color3B color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B start_, end_;
};

// Waits; changes nothing.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(double duration) { return makeAutoreleased<DelayTime>(duration); }
    bool init(double duration) { return initWithDuration(duration); }
    void update(float /*t*/) override {}
};

}  // namespace eng
