#pragma once
// Easing wrappers: run an interval action with its progress mapped through an easing curve
// (engine/actions/easing.h). The wrapper has the inner action's duration and ends when it would;
// the inner action then gets progress exactly 1. Back and elastic curves leave [0, 1] on the way,
// so a move overshoots its target before settling on it.
#include "engine/actions/action.h"
#include "engine/actions/easing.h"

namespace eng {

class ActionEase : public ActionInterval {
public:
    bool init(ActionInterval* inner);  // fails on a null action
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    // The curve: progress in, eased progress out.
    virtual float ease(float t) const = 0;

private:
    Ptr<ActionInterval> inner_;
};

// An easing by a curve without parameters.
template <float (*Curve)(float)>
class CurveEase : public ActionEase {
public:
    static CurveEase* create(ActionInterval* inner) { return makeAutoreleased<CurveEase>(inner); }

protected:
    float ease(float t) const override { return Curve(t); }
};

// An easing by a curve with one parameter.
template <float (*Curve)(float, float)>
class ParamCurveEase : public ActionEase {
public:
    bool init(ActionInterval* inner, float param) {
        param_ = param;
        return ActionEase::init(inner);
    }

protected:
    float ease(float t) const override { return Curve(t, param_); }

private:
    float param_ = 0;
};

// The parameter is the swing period, in units of progress.
template <float (*Curve)(float, float)>
class ElasticEase : public ParamCurveEase<Curve> {
public:
    static ElasticEase* create(ActionInterval* inner, float period = easing::kDefaultElasticPeriod) {
        return makeAutoreleased<ElasticEase>(inner, period);
    }
};

// The parameter is the power: progress^rate.
template <float (*Curve)(float, float)>
class RateEase : public ParamCurveEase<Curve> {
public:
    static RateEase* create(ActionInterval* inner, float rate) { return makeAutoreleased<RateEase>(inner, rate); }
};

using EaseBackIn = CurveEase<easing::backIn>;
using EaseBackOut = CurveEase<easing::backOut>;
using EaseBackInOut = CurveEase<easing::backInOut>;
using EaseSineIn = CurveEase<easing::sineIn>;
using EaseSineOut = CurveEase<easing::sineOut>;
using EaseSineInOut = CurveEase<easing::sineInOut>;
using EaseQuadraticActionIn = CurveEase<easing::quadIn>;
using EaseQuadraticActionOut = CurveEase<easing::quadOut>;
using EaseQuadraticActionInOut = CurveEase<easing::quadInOut>;
using EaseElasticIn = ElasticEase<easing::elasticIn>;
using EaseElasticOut = ElasticEase<easing::elasticOut>;
using EaseElasticInOut = ElasticEase<easing::elasticInOut>;
using EaseIn = RateEase<easing::rateIn>;
using EaseOut = RateEase<easing::rateOut>;
using EaseInOut = RateEase<easing::rateInOut>;

}  // namespace eng
