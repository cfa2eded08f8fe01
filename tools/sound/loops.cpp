#include "tools/sound/loops.h"

#include <cmath>
#include <numbers>

namespace snd {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

Wave periodic_noise(int n, uint64_t seed) {
    Rng rng(seed);
    Wave w(static_cast<size_t>(n));
    for (auto& v : w) v = static_cast<float>(rng.bipolar());
    return w;
}

// Multiplies by base + depth * (stroke shape) with `cycles` whole strokes per loop.
void strokes(Wave& w, int cycles, double base, double depth, double sharpness) {
    const double n = static_cast<double>(w.size());
    for (size_t i = 0; i < w.size(); ++i) {
        const double s = 0.5 - 0.5 * std::cos(kTwoPi * cycles * static_cast<double>(i) / n);
        w[i] = static_cast<float>(w[i] * (base + depth * std::pow(s, sharpness)));
    }
}

// Scatters `count` small tones over the loop, wrapping at the end.
void sprinkle(Wave& w, int count, uint64_t seed, double f_lo, double f_hi, double glide, double dur, double decay,
              double amp) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const int at = static_cast<int>(rng.uniform() * static_cast<double>(w.size()));
        const double f = f_lo + (f_hi - f_lo) * rng.uniform();
        const double a = amp * (0.5 + 0.5 * rng.uniform());
        mix_into(w, glide_tone(f, f * glide, dur, 0.001, decay, a), at, 1.0, true);
    }
}
}  // namespace

int loop_length(double seconds) {
    const int frames = static_cast<int>(std::lround(seconds * kRate / kMp3Frame));
    return frames * kMp3Frame;
}

Wave shower_loop() {
    const int n = loop_length(4.0);
    Wave w = periodic_noise(n, 101);
    biquad_circular(w, FilterKind::BandPass, 2600, 0.45);
    biquad_circular(w, FilterKind::LowPass, 7000, 0.7);
    Wave low = periodic_noise(n, 102);
    biquad_circular(low, FilterKind::LowPass, 500, 0.7);
    mix_into(w, low, 0, 0.35, true);
    strokes(w, 7, 0.85, 0.15, 1.0);
    sprinkle(w, 60, 103, 1800, 4200, 1.15, 0.03, 0.008, 0.12);
    normalize(w, 0.35);
    return w;
}

Wave soap_foam_loop() {
    const int n = loop_length(3.0);
    Wave w = periodic_noise(n, 201);
    biquad_circular(w, FilterKind::LowPass, 1400, 0.8);
    biquad_circular(w, FilterKind::HighPass, 180, 0.7);
    strokes(w, 6, 0.35, 0.65, 1.5);
    sprinkle(w, 90, 202, 1400, 3200, 1.4, 0.025, 0.006, 0.25);
    normalize(w, 0.33);
    return w;
}

Wave mask_cream_loop() {
    const int n = loop_length(3.0);
    Wave w = periodic_noise(n, 301);
    biquad_circular(w, FilterKind::BandPass, 850, 0.6);
    biquad_circular(w, FilterKind::LowPass, 2500, 0.7);
    strokes(w, 4, 0.25, 0.75, 2.0);
    sprinkle(w, 24, 302, 400, 800, 0.7, 0.05, 0.015, 0.12);
    normalize(w, 0.3);
    return w;
}

Wave towel_dry_loop() {
    const int n = loop_length(3.0);
    Wave w = periodic_noise(n, 401);
    biquad_circular(w, FilterKind::BandPass, 2800, 0.5);
    Wave body = periodic_noise(n, 402);
    biquad_circular(body, FilterKind::BandPass, 600, 0.8);
    mix_into(w, body, 0, 0.6, true);
    strokes(w, 7, 0.2, 0.8, 2.5);
    normalize(w, 0.3);
    return w;
}

Wave steam_loop() {
    const int n = loop_length(4.0);
    Wave w = periodic_noise(n, 501);
    biquad_circular(w, FilterKind::HighPass, 2500, 0.7);
    biquad_circular(w, FilterKind::LowPass, 9000, 0.7);
    strokes(w, 2, 0.55, 0.45, 1.0);
    Wave rumble = periodic_noise(n, 502);
    biquad_circular(rumble, FilterKind::LowPass, 300, 0.7);
    mix_into(w, rumble, 0, 0.25, true);
    normalize(w, 0.28);
    return w;
}

}  // namespace snd
