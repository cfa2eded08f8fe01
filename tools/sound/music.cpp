#include "tools/sound/music.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace snd {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kEighthsPerBar = 8;
// 90 beats a minute: 48 bars of four beats last exactly 128 s.
constexpr int kBeat = kRate * 2 / 3;
constexpr int kEighth = kBeat / 2;
constexpr int kBar = 4 * kBeat;

// The raga's notes over one and a half octaves: Pa Dha | Sa Re Ga Pa Dha | Sa Re Ga, on D.
constexpr double kNotes[] = {220.0, 246.94, 293.66, 329.63, 369.99, 440.0, 493.88, 587.33, 659.25, 739.99};

struct Note {
    int degree;  // index into kNotes; -1 rests
    int eighths;
};
using Line = std::vector<Note>;

// Four-bar phrases. The theme and its lift, the way home, and a higher answer.
const Line kTheme = {{2, 2}, {3, 1}, {4, 1}, {5, 3}, {4, 1}, {3, 2}, {2, 2}, {3, 2}, {4, 2},
                     {5, 2}, {6, 1}, {5, 1}, {4, 2}, {3, 2}, {2, 6}, {-1, 2}};
const Line kLift = {{5, 2}, {6, 2}, {7, 3}, {6, 1}, {5, 2}, {6, 1}, {5, 1}, {4, 4},
                    {3, 2}, {4, 2}, {5, 2}, {6, 2}, {5, 6}, {-1, 2}};
const Line kHome = {{7, 2}, {8, 1}, {7, 1}, {6, 2}, {5, 2}, {6, 2}, {5, 1}, {4, 1}, {3, 4},
                    {2, 1}, {3, 1}, {4, 2}, {3, 2}, {1, 2}, {2, 6}, {-1, 2}};
const Line kAnswer = {{7, 3}, {8, 1}, {9, 2}, {8, 2}, {7, 4}, {6, 2}, {5, 2},
                      {6, 2}, {5, 1}, {4, 1}, {3, 2}, {4, 2}, {2, 6}, {-1, 2}};
// The flute's long-breathed song, a call and its answer.
const Line kSong = {{5, 6}, {6, 2}, {7, 8}, {6, 4}, {5, 4}, {4, 8},
                    {3, 6}, {4, 2}, {5, 4}, {4, 4}, {3, 4}, {2, 10}, {-1, 2}};
// The santoor's rippling broken chords, climbing and settling.
const Line kRipples = {
    {2, 1}, {4, 1}, {5, 1}, {7, 1}, {5, 1}, {4, 1}, {2, 1}, {4, 1}, {3, 1}, {5, 1}, {6, 1}, {8, 1}, {6, 1},
    {5, 1}, {3, 1}, {5, 1}, {4, 1}, {5, 1}, {7, 1}, {9, 1}, {7, 1}, {5, 1}, {4, 1}, {5, 1}, {3, 1}, {4, 1},
    {6, 1}, {8, 1}, {7, 2}, {5, 2}, {2, 1}, {4, 1}, {5, 1}, {7, 1}, {5, 1}, {4, 1}, {2, 1}, {4, 1}, {1, 1},
    {3, 1}, {4, 1}, {6, 1}, {4, 1}, {3, 1}, {1, 1}, {3, 1}, {0, 1}, {2, 1}, {3, 1}, {5, 1}, {4, 1}, {3, 1},
    {2, 1}, {1, 1}, {2, 6}, {-1, 2}};
// The opening breath on the flute and the closing sigh that leads back into it.
const Line kOpening = {{-1, 4}, {2, 12}, {3, 4}, {4, 8}, {-1, 4}};
const Line kClosing = {{5, 4}, {4, 4}, {3, 4}, {2, 12}, {-1, 8}};

enum class Voice { Sitar, Flute, Santoor };
enum class Groove { Breath, Light, Full };

// One voice playing its phrases over a stretch of bars, or doubling another.
struct Part {
    Voice voice;
    std::vector<const Line*> phrases;
    double gain;
};
struct Section {
    int bars;
    Groove groove;
    std::vector<Part> parts;
};

// The whole tune: an opening, the theme, its answer, the flute's song, the santoor's ripples, the
// theme again with the flute beside it, and a close that breathes out into the opening again.
const std::vector<Section>& form() {
    static const std::vector<Section> sections = {
        {4, Groove::Breath, {{Voice::Flute, {&kOpening}, 0.16}}},
        {8, Groove::Light, {{Voice::Sitar, {&kTheme, &kLift}, 0.6}}},
        {8, Groove::Full, {{Voice::Sitar, {&kHome, &kAnswer}, 0.62}}},
        {8, Groove::Light, {{Voice::Flute, {&kSong}, 0.2}}},
        {8, Groove::Full, {{Voice::Santoor, {&kRipples}, 0.42}}},
        {8, Groove::Full, {{Voice::Sitar, {&kTheme, &kHome}, 0.6}, {Voice::Flute, {&kTheme, &kHome}, 0.07}}},
        {4, Groove::Breath, {{Voice::Sitar, {&kClosing}, 0.5}}},
    };
    return sections;
}

int barCount() {
    int bars = 0;
    for (const Section& s : form()) bars += s.bars;
    return bars;
}

// A gentle fixed wobble in timing and strength so the tune does not sound mechanical.
struct Humanizer {
    Rng rng{2024};
    int jitter() { return static_cast<int>(rng.bipolar() * kRate * 0.006); }
    double velocity(double base) { return base * (0.85 + 0.15 * rng.uniform()); }
};

// A bamboo flute: a soft near-sine with a slow vibrato that grows in, and a little breath.
Wave flute(double f, double dur, double amp, uint64_t seed) {
    const double release = 0.35;
    Wave w = silence(dur + release);
    Wave breath = noise(dur + release, seed, 1.0);
    biquad(breath, FilterKind::BandPass, f * 2.2, 2.5);
    double phase = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double vibrato = 1 + 0.005 * std::min(1.0, t / 0.6) * std::sin(kTwoPi * 5.2 * t);
        phase += kTwoPi * f * vibrato / kRate;
        const double attack = std::min(1.0, t / 0.09);
        const double tail = t < dur ? 1.0 : std::exp(-(t - dur) / 0.09);
        const double tone = std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase);
        w[i] = static_cast<float>(amp * attack * tail * (tone + 0.35 * breath[i]));
    }
    return w;
}

Wave voiceNote(Voice voice, double f, double dur, double amp, uint64_t& seed) {
    switch (voice) {
        case Voice::Sitar: {
            Wave note = pluck(f, dur + 1.2, 0.9975, 0.55, seed++, amp);
            // A faint octave string rings with it.
            mixInto(note, pluck(f * 2, (dur + 1.2) * 0.6, 0.996, 0.4, seed++, amp * 0.2), 0);
            return note;
        }
        case Voice::Flute:
            return flute(f, dur, amp * 0.8, seed++);
        case Voice::Santoor: {
            // Two strings a course, a hair apart, struck with light hammers.
            Wave note = pluck(f * 2, 1.6, 0.9985, 0.9, seed++, amp);
            mixInto(note, pluck(f * 2 * 1.0025, 1.6, 0.9985, 0.85, seed++, amp * 0.7), 0);
            return note;
        }
    }
    return {};
}

Wave melodyPart(Humanizer& h, int length) {
    Wave w(static_cast<size_t>(length), 0.0f);
    uint64_t seed = 1;
    int bar = 0;
    for (const Section& section : form()) {
        for (const Part& part : section.parts) {
            int at = bar * kBar;
            for (const Line* phrase : part.phrases) {
                for (const Note& n : *phrase) {
                    if (n.degree >= 0) {
                        const double dur = n.eighths * kEighth / static_cast<double>(kRate);
                        Wave note = voiceNote(part.voice, kNotes[n.degree], dur, h.velocity(part.gain), seed);
                        mixInto(w, note, at + h.jitter() + kRate / 200, 1.0, true);
                    }
                    at += n.eighths * kEighth;
                }
            }
            if (at != (bar + section.bars) * kBar) throw std::logic_error("a part does not fill its section");
        }
        bar += section.bars;
    }
    return w;
}

Wave dronePart(Humanizer& h, int length) {
    Wave w(static_cast<size_t>(length), 0.0f);
    // Tanpura cycle per bar: Pa, upper Sa, upper Sa, Sa.
    const double cycle[] = {110.0, 146.83, 146.83, 73.42};
    uint64_t seed = 500;
    for (int bar = 0; bar < barCount(); ++bar) {
        for (int beat = 0; beat < 4; ++beat) {
            Wave s = pluck(cycle[beat], 3.0, 0.9993, 0.85, seed++, h.velocity(0.45));
            biquad(s, FilterKind::LowPass, 2400, 0.7);
            mixInto(w, s, bar * kBar + beat * kBeat + h.jitter() + kRate / 100, 1.0, true);
        }
    }
    // A soft sustained Sa-Pa bed that swells once every four bars; whole cycles keep it periodic.
    const int swells = barCount() / 4;
    for (size_t i = 0; i < w.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double swell = 0.75 + 0.25 * std::sin(kTwoPi * swells * static_cast<double>(i) / length);
        const double bed = std::sin(kTwoPi * 73.42 * t) * 0.5 + std::sin(kTwoPi * 110.0 * t) * 0.3 +
                           std::sin(kTwoPi * 146.83 * t) * 0.2;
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

enum Stroke { Dha, Ge, Na, Ti, Rest };

// One bar of strokes with their accents.
struct BarPattern {
    Stroke strokes[kEighthsPerBar];
    double accent[kEighthsPerBar];
};

// Keherwa, dha ge na ti | na ti dha na; a breath of it (only the bass on the one and the seven);
// and the little rising fill that closes a section.
constexpr BarPattern kKeherwa = {{Dha, Ge, Na, Ti, Na, Ti, Dha, Na}, {1.0, 0.55, 0.7, 0.45, 0.6, 0.4, 0.85, 0.6}};
constexpr BarPattern kBreath = {{Dha, Rest, Rest, Ti, Rest, Rest, Ge, Rest}, {0.7, 0, 0, 0.3, 0, 0, 0.5, 0}};
constexpr BarPattern kFill = {{Na, Na, Ti, Na, Dha, Ti, Dha, Ge}, {0.45, 0.5, 0.4, 0.6, 0.75, 0.5, 0.9, 0.8}};

void strike(Wave& w, Stroke stroke, int at, double a, uint64_t& seed) {
    switch (stroke) {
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
        case Rest:
            break;
    }
}

Wave percussionPart(Humanizer& h, int length) {
    Wave w(static_cast<size_t>(length), 0.0f);
    uint64_t seed = 900;
    int bar = 0;
    for (const Section& section : form()) {
        const double level = section.groove == Groove::Full ? 1.0 : 0.7;
        for (int b = 0; b < section.bars; ++b, ++bar) {
            const bool last = b == section.bars - 1;
            const BarPattern& p = section.groove == Groove::Breath ? kBreath : last ? kFill : kKeherwa;
            for (int e = 0; e < kEighthsPerBar; ++e) {
                const int at = bar * kBar + e * kEighth + h.jitter() + kRate / 100;
                strike(w, p.strokes[e], at, h.velocity(p.accent[e] * level), seed);
            }
        }
    }
    return w;
}
}  // namespace

Wave backgroundMusic() {
    const int length = barCount() * kBar;
    if (length % kMp3Frame != 0) throw std::logic_error("the tune must be a whole number of MP3 frames");
    Humanizer h;
    Wave melody = melodyPart(h, length);
    reverb(melody, 0.45, 0.8, true);
    Wave drone = dronePart(h, length);
    Wave drums = percussionPart(h, length);
    normalize(melody, 1.0);
    normalize(drone, 1.0);
    normalize(drums, 1.0);
    Wave mix(static_cast<size_t>(length), 0.0f);
    mixInto(mix, melody, 0, 0.55, true);
    mixInto(mix, drone, 0, 0.35, true);
    mixInto(mix, drums, 0, 0.3, true);
    biquadCircular(mix, FilterKind::LowPass, 9000, 0.7);
    normalize(mix, 0.9);
    softLimit(mix, 0.85);
    return mix;
}

}  // namespace snd
