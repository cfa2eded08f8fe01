#include "tools/sound/loops.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace snd {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

// The n samples count as one full period, so any layers mixed together need the same n.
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
        // Runs from 0 up to 1 and back once per cycle. Whole cycles bring it back to its starting
        // value at the loop point. With base 0.2 and depth 0.8 the gain moves between 0.2 and 1,
        // and a higher sharpness makes the loud part shorter.
        const double s = 0.5 - 0.5 * std::cos(kTwoPi * cycles * static_cast<double>(i) / n);
        w[i] = static_cast<float>(w[i] * (base + depth * std::pow(s, sharpness)));
    }
}

// Scatters `count` small tones over the loop, wrapping at the end.
void sprinkle(Wave& w, int count, uint64_t seed, double fLo, double fHi, double glide, double dur, double decay,
              double amp) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Tones may start anywhere, even just before the end; the wrapping flag below carries the
        // rest over to the beginning.
        const int at = static_cast<int>(rng.uniform() * static_cast<double>(w.size()));
        const double f = fLo + (fHi - fLo) * rng.uniform();
        const double a = amp * (0.5 + 0.5 * rng.uniform());
        mixInto(w, glideTone(f, f * glide, dur, 0.001, decay, a), at, 1.0, true);
    }
}
}  // namespace

int loopLength(double seconds) {
    // Rounds to whole MP3 frames, so a loop does not end partway through one. With a rate of 44100
    // and frames of 1152, 3 seconds is 114.84 frames, rounded to 115, or 132480 samples.
    const int frames = static_cast<int>(std::lround(seconds * kRate / kMp3Frame));
    return frames * kMp3Frame;
}

namespace {

struct Filter {
    FilterKind kind;
    double freq, q;
};

// A layer of the loop's periodic noise, through one filter or two.
struct Noise {
    uint64_t seed;
    Filter first;
    std::optional<Filter> second = std::nullopt;
};

struct Strokes {
    int cycles;
    double base, depth, sharpness;
};

// `count` small tones (none by default), as sprinkle() scatters them.
struct Tones {
    int count = 0;
    uint64_t seed = 0;
    double fLo = 0, fHi = 0, glide = 0, dur = 0, decay = 0, amp = 0;
};

// One loop: the hiss, an optional body mixed under it at `bodyGain`, the strokes that make the hiss
// swell (the body too, unless it stays steady under them), the small tones and the peak.
struct Recipe {
    double seconds;
    Noise hiss;
    std::optional<Noise> body = std::nullopt;
    double bodyGain = 0;
    bool steadyBody = false;
    Strokes strokes;
    Tones tones = {};
    double peak;
};

Wave noise(int n, const Noise& layer) {
    Wave w = periodicNoise(n, layer.seed);
    biquadCircular(w, layer.first.kind, layer.first.freq, layer.first.q);
    if (const auto& f = layer.second) biquadCircular(w, f->kind, f->freq, f->q);
    return w;
}

Wave build(const Recipe& r) {
    const int n = loopLength(r.seconds);
    Wave w = noise(n, r.hiss);
    if (r.body && !r.steadyBody) mixInto(w, noise(n, *r.body), 0, r.bodyGain, true);
    strokes(w, r.strokes.cycles, r.strokes.base, r.strokes.depth, r.strokes.sharpness);
    if (r.body && r.steadyBody) mixInto(w, noise(n, *r.body), 0, r.bodyGain, true);
    const Tones& t = r.tones;
    sprinkle(w, t.count, t.seed, t.fLo, t.fHi, t.glide, t.dur, t.decay, t.amp);
    normalize(w, r.peak);
    return w;
}

using FK = FilterKind;

constexpr Recipe kShower{
    .seconds = 4.0,
    .hiss = {101, {FK::BandPass, 2600, 0.45}, Filter{FK::LowPass, 7000, 0.7}},
    .body = Noise{102, {FK::LowPass, 500, 0.7}},
    .bodyGain = 0.35,
    .strokes = {7, 0.85, 0.15, 1.0},
    .tones = {60, 103, 1800, 4200, 1.15, 0.03, 0.008, 0.12},
    .peak = 0.35,
};
constexpr Recipe kSoapFoam{
    .seconds = 3.0,
    .hiss = {201, {FK::LowPass, 1400, 0.8}, Filter{FK::HighPass, 180, 0.7}},
    .strokes = {6, 0.35, 0.65, 1.5},
    .tones = {90, 202, 1400, 3200, 1.4, 0.025, 0.006, 0.25},
    .peak = 0.33,
};
constexpr Recipe kMaskCream{
    .seconds = 3.0,
    .hiss = {301, {FK::BandPass, 850, 0.6}, Filter{FK::LowPass, 2500, 0.7}},
    .strokes = {4, 0.25, 0.75, 2.0},
    .tones = {24, 302, 400, 800, 0.7, 0.05, 0.015, 0.12},
    .peak = 0.3,
};
constexpr Recipe kTowelDry{
    .seconds = 3.0,
    .hiss = {401, {FK::BandPass, 2800, 0.5}},
    .body = Noise{402, {FK::BandPass, 600, 0.8}},
    .bodyGain = 0.6,
    .strokes = {7, 0.2, 0.8, 2.5},
    .peak = 0.3,
};
// The cone's paste gliding over skin: a soft, low, papery whisper that eases in small waves, as a
// hand squeezes the cone, with a few tiny wet ticks. Quiet, so it sits under the music.
constexpr Recipe kHennaDrawing{
    .seconds = 2.0,
    .hiss = {601, {FK::BandPass, 1100, 0.9}, Filter{FK::LowPass, 2600, 0.7}},
    .body = Noise{602, {FK::LowPass, 420, 0.7}},
    .bodyGain = 0.5,
    .strokes = {5, 0.55, 0.45, 1.2},
    .tones = {14, 603, 900, 1600, 0.8, 0.03, 0.01, 0.06},
    .peak = 0.22,
};
// The rumble stays steady under the hiss's swells.
constexpr Recipe kSteam{
    .seconds = 4.0,
    .hiss = {501, {FK::HighPass, 2500, 0.7}, Filter{FK::LowPass, 9000, 0.7}},
    .body = Noise{502, {FK::LowPass, 300, 0.7}},
    .bodyGain = 0.25,
    .steadyBody = true,
    .strokes = {2, 0.55, 0.45, 1.0},
    .peak = 0.28,
};

}  // namespace

Wave showerLoop() { return build(kShower); }
Wave soapFoamLoop() { return build(kSoapFoam); }
Wave maskCreamLoop() { return build(kMaskCream); }
Wave towelDryLoop() { return build(kTowelDry); }
Wave hennaDrawingLoop() { return build(kHennaDrawing); }
Wave steamLoop() { return build(kSteam); }

}  // namespace snd
