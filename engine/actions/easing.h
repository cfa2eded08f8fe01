#pragma once
// Easing curves: maps of progress t in [0, 1] with f(0) = 0 and f(1) = 1 exactly. "In" curves
// start slowly, "out" curves end slowly, "in-out" curves do both and are point-symmetric about
// (0.5, 0.5). Back curves pull back (in) or overshoot (out) by about 10%; elastic curves swing
// with the given period (in units of t) before settling.
namespace eng::easing {

float backIn(float t);
float backOut(float t);
float backInOut(float t);

inline constexpr float kDefaultElasticPeriod = 0.3f;
float elasticIn(float t, float period = kDefaultElasticPeriod);
float elasticOut(float t, float period = kDefaultElasticPeriod);
float elasticInOut(float t, float period = kDefaultElasticPeriod);

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

float quadIn(float t);
float quadOut(float t);
float quadInOut(float t);

// t raised to `rate` (in), to 1 / rate (out), and the two halves joined (in-out).
float rateIn(float t, float rate);
float rateOut(float t, float rate);
float rateInOut(float t, float rate);

}  // namespace eng::easing
