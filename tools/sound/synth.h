#pragma once
// A small deterministic synthesizer: mono float samples at 44.1 kHz. Every
// random choice comes from a seeded generator, so each run gives the same sound.
#include <cstdint>
#include <vector>

namespace snd {

inline constexpr int kRate = 44100;
inline constexpr int kMp3Frame = 1152;  // samples per MPEG-1 layer III frame

using Wave = std::vector<float>;

struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    double uniform() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }  // [0, 1)
    double bipolar() { return uniform() * 2 - 1; }
};

int samples(double seconds);
Wave silence(double seconds);

// Adds `src` into `dst` at `at` samples with gain; a circular `dst` wraps around.
void mixInto(Wave& dst, const Wave& src, int at, double gain = 1.0, bool circular = false);

// A sine tone whose pitch glides exponentially from f0 to f1, with an attack and
// an exponential decay (time constant `decay` seconds).
Wave glideTone(double f0, double f1, double dur, double attack, double decay, double amp = 1.0);
// A bell of inharmonic partials (bright, short-lived upper partials).
Wave chime(double freq, double dur, double amp = 1.0);
// A plucked string (Karplus-Strong); `damping` near 1 rings longer, `brightness` 0..1.
Wave pluck(double freq, double dur, double damping, double brightness, uint64_t seed, double amp = 1.0);
// White noise.
Wave noise(double dur, uint64_t seed, double amp = 1.0);

// Second-order filters (RBJ biquads), applied in place.
enum class FilterKind { LowPass, HighPass, BandPass };
void biquad(Wave& w, FilterKind kind, double freq, double q);
// The same filter run over a period-long circular signal, so the result loops.
void biquadCircular(Wave& w, FilterKind kind, double freq, double q);

// Every second sample of a loop, after a circular low-pass that keeps what the halved rate cannot
// carry out of it: the loop at 22.05 kHz, still joining its own start.
Wave halveRateCircular(Wave w);

// Multiplies by an attack/release envelope (seconds).
void fade(Wave& w, double in, double out);
// A small room reverb (comb and all-pass filters); circular for loops.
void reverb(Wave& w, double wet, double room, bool circular);
// Scales so that the largest magnitude equals `peak` (linear, below 1).
void normalize(Wave& w, double peak);
double peakOf(const Wave& w);
// Soft saturation that keeps a mix below full scale without hard clipping.
void softLimit(Wave& w, double ceiling);

}  // namespace snd
