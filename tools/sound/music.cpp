#include "tools/sound/music.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace snd {

namespace {
constexpr int kBars = 12;
constexpr int kEighthsPerBar = 8;
// 90 beats a minute: a 12-bar loop of 48 beats lasts exactly 32 s, 1225 MP3 frames.
constexpr int kBeat = kRate * 2 / 3;
constexpr int kEighth = kBeat / 2;
constexpr int kLength = kBars * 4 * kBeat;
static_assert(kLength % kMp3Frame == 0, "the loop must be a whole number of MP3 frames");

// The raga's notes over one and a half octaves: Pa Dha | Sa Re Ga Pa Dha | Sa Re Ga.
constexpr double kNotes[] = {220.0, 246.94, 293.66, 329.63, 369.99, 440.0, 493.88, 587.33, 659.25, 739.99};

struct Note {
    int degree;  // index into kNotes; -1 rests
    int eighths;
};

// Three four-bar phrases: a statement, a lift to the upper Sa, and a return home.
const std::vector<Note> kMelody = {
    {2, 2}, {3, 1}, {4, 1}, {5, 3}, {4, 1}, {3, 2}, {2, 2}, {3, 2}, {4, 2},
    {5, 2}, {6, 1}, {5, 1}, {4, 2}, {3, 2}, {2, 6}, {-1, 2},
    {5, 2}, {6, 2}, {7, 3}, {6, 1}, {5, 2}, {6, 1}, {5, 1}, {4, 4},
    {3, 2}, {4, 2}, {5, 2}, {6, 2}, {5, 6}, {-1, 2},
    {7, 2}, {8, 1}, {7, 1}, {6, 2}, {5, 2}, {6, 2}, {5, 1}, {4, 1}, {3, 4},
    {2, 1}, {3, 1}, {4, 2}, {3, 2}, {1, 2}, {2, 6}, {-1, 2},
};

// A gentle fixed wobble in timing and strength so the loop does not sound mechanical.
struct Humanizer {
    Rng rng{2024};
    int jitter() { return static_cast<int>(rng.bipolar() * kRate * 0.006); }
    double velocity(double base) { return base * (0.85 + 0.15 * rng.uniform()); }
};

Wave melodyPart(Humanizer& h) {
    Wave w(kLength, 0.0f);
    int at = 0;
    uint64_t seed = 1;
    for (const Note& n : kMelody) {
        if (n.degree >= 0) {
            const double f = kNotes[n.degree];
            const double dur = n.eighths * kEighth / static_cast<double>(kRate) + 1.2;
            Wave note = pluck(f, dur, 0.9975, 0.55, seed++, h.velocity(0.6));
            // A faint octave string rings with it, as on a sitar.
            mixInto(note, pluck(f * 2, dur * 0.6, 0.996, 0.4, seed++, 0.12), 0);
            mixInto(w, note, at + h.jitter() + kRate / 200, 1.0, true);
        }
        at += n.eighths * kEighth;
    }
    return w;
}

Wave dronePart(Humanizer& h) {
    Wave w(kLength, 0.0f);
    // Tanpura cycle per bar: Pa, upper Sa, upper Sa, Sa.
    const double cycle[] = {110.0, 146.83, 146.83, 73.42};
    uint64_t seed = 500;
    for (int bar = 0; bar < kBars; ++bar) {
        for (int beat = 0; beat < 4; ++beat) {
            const double f = cycle[beat];
            Wave s = pluck(f, 3.0, 0.9993, 0.85, seed++, h.velocity(0.45));
            biquad(s, FilterKind::LowPass, 2400, 0.7);
            mixInto(w, s, (bar * 4 + beat) * kBeat + h.jitter() + kRate / 100, 1.0, true);
        }
    }
    // A soft sustained Sa-Pa bed with a slow swell; whole cycles keep it periodic.
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double swell = 0.75 + 0.25 * std::sin(2 * std::numbers::pi * 4 * static_cast<double>(i) / kLength);
        const double bed = std::sin(2 * std::numbers::pi * 73.42 * t) * 0.5 + std::sin(2 * std::numbers::pi * 110.0 * t) * 0.3 +
                           std::sin(2 * std::numbers::pi * 146.83 * t) * 0.2;
        w[i] += static_cast<float>(0.07 * swell * bed);
    }
    return w;
}

// Tabla-like strokes: a low "ge" with a falling pitch and a ringing "na".
Wave bassStroke(double amp) { return glideTone(120, 78, 0.35, 0.002, 0.12, amp); }
Wave trebleStroke(double amp) {
    Wave w = glideTone(440, 436, 0.25, 0.001, 0.07, amp);
    mixInto(w, glideTone(440 * 2.9, 440 * 2.9, 0.1, 0.001, 0.02, amp * 0.3), 0);
    return w;
}
Wave tickStroke(double amp, uint64_t seed) {
    Wave w = noise(0.03, seed, amp);
    biquad(w, FilterKind::BandPass, 2200, 1.5);
    fade(w, 0.0005, 0.025);
    return w;
}

Wave percussionPart(Humanizer& h) {
    Wave w(kLength, 0.0f);
    // Keherwa, dha ge na ti | na ka dhi na, played lightly.
    enum Stroke { Dha, Ge, Na, Ti };
    const Stroke pattern[kEighthsPerBar] = {Dha, Ge, Na, Ti, Na, Ti, Dha, Na};
    const double accent[kEighthsPerBar] = {1.0, 0.55, 0.7, 0.45, 0.6, 0.4, 0.85, 0.6};
    uint64_t seed = 900;
    for (int bar = 0; bar < kBars; ++bar) {
        for (int e = 0; e < kEighthsPerBar; ++e) {
            const int at = (bar * kEighthsPerBar + e) * kEighth + h.jitter() + kRate / 100;
            const double a = h.velocity(accent[e]);
            switch (pattern[e]) {
                case Dha:
                    mixInto(w, bassStroke(0.6 * a), at, 1.0, true);
                    mixInto(w, trebleStroke(0.35 * a), at, 1.0, true);
                    break;
                case Ge:
                    mixInto(w, bassStroke(0.45 * a), at, 1.0, true);
                    break;
                case Na:
                    mixInto(w, trebleStroke(0.4 * a), at, 1.0, true);
                    break;
                case Ti:
                    mixInto(w, tickStroke(0.5 * a, seed++), at, 1.0, true);
                    break;
            }
        }
    }
    return w;
}
}  // namespace

Wave backgroundMusic() {
    Humanizer h;
    Wave melody = melodyPart(h);
    reverb(melody, 0.45, 0.8, true);
    Wave drone = dronePart(h);
    Wave drums = percussionPart(h);
    normalize(melody, 1.0);
    normalize(drone, 1.0);
    normalize(drums, 1.0);
    Wave mix(kLength, 0.0f);
    mixInto(mix, melody, 0, 0.55, true);
    mixInto(mix, drone, 0, 0.35, true);
    mixInto(mix, drums, 0, 0.3, true);
    biquadCircular(mix, FilterKind::LowPass, 9000, 0.7);
    normalize(mix, 0.9);
    softLimit(mix, 0.85);
    return mix;
}

}  // namespace snd
