#include "engine/actions/easing.h"

#include <cmath>
#include <numbers>

namespace eng::easing {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Pull-back that gives the back curves their 10% overshoot.
constexpr float kBack = 1.70158f;
// The in-out back curve's halves are squeezed into half the time, so they need a stronger pull.
constexpr float kBackInOut = kBack * 1.525f;

bool isEnd(float t) { return t == 0.0f || t == 1.0f; }

// Decaying sine that settles on 1 from t = 0: the basis of the elastic curves.
float elasticSwing(float t, float period) {
    const float p = period > 0 ? period : kDefaultElasticPeriod;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - p / 4) * 2 * kPi / p) + 1;
}

// Joins an "in" curve on the first half with its mirrored "out" on the second.
template <class In>
float inOut(float t, In in) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float backIn(float t) { return isEnd(t) ? t : t * t * ((kBack + 1) * t - kBack); }
float backOut(float t) {
    if (isEnd(t)) return t;
    const float u = t - 1;
    return u * u * ((kBack + 1) * u + kBack) + 1;
}
float backInOut(float t) {
    if (isEnd(t)) return t;
    return inOut(t, [](float x) { return x * x * ((kBackInOut + 1) * x - kBackInOut); });
}

float elasticOut(float t, float period) { return isEnd(t) ? t : elasticSwing(t, period); }
float elasticIn(float t, float period) { return isEnd(t) ? t : 1 - elasticSwing(1 - t, period); }
float elasticInOut(float t, float period) {
    if (isEnd(t)) return t;
    return inOut(t, [period](float x) { return 1 - elasticSwing(1 - x, period); });
}

float sineIn(float t) { return isEnd(t) ? t : 1 - std::cos(t * kPi / 2); }
float sineOut(float t) { return isEnd(t) ? t : std::sin(t * kPi / 2); }
float sineInOut(float t) { return isEnd(t) ? t : (1 - std::cos(t * kPi)) / 2; }

float quadIn(float t) { return t * t; }
float quadOut(float t) { return t * (2 - t); }
float quadInOut(float t) { return inOut(t, [](float x) { return x * x; }); }

// Powers are taken only inside (0, 1): outside they are undefined for fractional rates, and a
// rate of 0 or less would not reach 1.
float rateIn(float t, float rate) { return t <= 0 || t >= 1 || rate <= 0 ? t : std::pow(t, rate); }
float rateOut(float t, float rate) { return t <= 0 || t >= 1 || rate <= 0 ? t : std::pow(t, 1 / rate); }
float rateInOut(float t, float rate) {
    if (t <= 0 || t >= 1 || rate <= 0) return t;
    return inOut(t, [rate](float x) { return std::pow(x, rate); });
}

}  // namespace eng::easing
