#include "tools/sound/loops.h"

#include <cmath>
#include <numbers>

namespace snd {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

Wave periodicNoise(int n, uint64_t seed) {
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
void sprinkle(Wave& w, int count, uint64_t seed, double fLo, double fHi, double glide, double dur, double decay,
              double amp) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const int at = static_cast<int>(rng.uniform() * static_cast<double>(w.size()));
        const double f = fLo + (fHi - fLo) * rng.uniform();
        const double a = amp * (0.5 + 0.5 * rng.uniform());
        mixInto(w, glideTone(f, f * glide, dur, 0.001, decay, a), at, 1.0, true);
    }
}
}  // namespace

int loopLength(double seconds) {
    const int frames = static_cast<int>(std::lround(seconds * kRate / kMp3Frame));
    return frames * kMp3Frame;
}

Wave showerLoop() {
    const int n = loopLength(4.0);
    Wave w = periodicNoise(n, 101);
    biquadCircular(w, FilterKind::BandPass, 2600, 0.45);
    biquadCircular(w, FilterKind::LowPass, 7000, 0.7);
    Wave low = periodicNoise(n, 102);
    biquadCircular(low, FilterKind::LowPass, 500, 0.7);
    mixInto(w, low, 0, 0.35, true);
    strokes(w, 7, 0.85, 0.15, 1.0);
    sprinkle(w, 60, 103, 1800, 4200, 1.15, 0.03, 0.008, 0.12);
    normalize(w, 0.35);
    return w;
}

Wave soapFoamLoop() {
    const int n = loopLength(3.0);
    Wave w = periodicNoise(n, 201);
    biquadCircular(w, FilterKind::LowPass, 1400, 0.8);
    biquadCircular(w, FilterKind::HighPass, 180, 0.7);
    strokes(w, 6, 0.35, 0.65, 1.5);
    sprinkle(w, 90, 202, 1400, 3200, 1.4, 0.025, 0.006, 0.25);
    normalize(w, 0.33);
    return w;
}

Wave maskCreamLoop() {
    const int n = loopLength(3.0);
    Wave w = periodicNoise(n, 301);
    biquadCircular(w, FilterKind::BandPass, 850, 0.6);
    biquadCircular(w, FilterKind::LowPass, 2500, 0.7);
    strokes(w, 4, 0.25, 0.75, 2.0);
    sprinkle(w, 24, 302, 400, 800, 0.7, 0.05, 0.015, 0.12);
    normalize(w, 0.3);
    return w;
}

Wave towelDryLoop() {
    const int n = loopLength(3.0);
    Wave w = periodicNoise(n, 401);
    biquadCircular(w, FilterKind::BandPass, 2800, 0.5);
    Wave body = periodicNoise(n, 402);
    biquadCircular(body, FilterKind::BandPass, 600, 0.8);
    mixInto(w, body, 0, 0.6, true);
    strokes(w, 7, 0.2, 0.8, 2.5);
    normalize(w, 0.3);
    return w;
}

Wave hennaDrawingLoop() {
    // The cone's paste gliding over skin: a soft, low, papery whisper that eases in small waves, as
    // a hand squeezes the cone, with a few tiny wet ticks. Quiet, so it sits under the music.
    const int n = loopLength(2.0);
    Wave w = periodicNoise(n, 601);
    biquadCircular(w, FilterKind::BandPass, 1100, 0.9);
    biquadCircular(w, FilterKind::LowPass, 2600, 0.7);
    Wave body = periodicNoise(n, 602);
    biquadCircular(body, FilterKind::LowPass, 420, 0.7);
    mixInto(w, body, 0, 0.5, true);
    strokes(w, 5, 0.55, 0.45, 1.2);
    sprinkle(w, 14, 603, 900, 1600, 0.8, 0.03, 0.01, 0.06);
    normalize(w, 0.22);
    return w;
}

Wave steamLoop() {
    const int n = loopLength(4.0);
    Wave w = periodicNoise(n, 501);
    biquadCircular(w, FilterKind::HighPass, 2500, 0.7);
    biquadCircular(w, FilterKind::LowPass, 9000, 0.7);
    strokes(w, 2, 0.55, 0.45, 1.0);
    Wave rumble = periodicNoise(n, 502);
    biquadCircular(rumble, FilterKind::LowPass, 300, 0.7);
    mixInto(w, rumble, 0, 0.25, true);
    normalize(w, 0.28);
    return w;
}

}  // namespace snd
