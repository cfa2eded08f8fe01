#include "tools/sound/effects.h"

#include <cmath>

namespace snd {

namespace {
// Short sounds end on a gentle fade so no decoder hears a cut.
Wave finish(Wave w, double peak) {
    // Fading comes first so that the level is set from the samples that remain after it.
    fade(w, 0.0005, 0.012);
    normalize(w, peak);
    return w;
}

// A burst of noise narrowed around freq, with a fade-out over 80% of its length: 4.8 of the 6
// milliseconds in tapEffect.
Wave click(double dur, double freq, uint64_t seed, double amp) {
    Wave n = noise(dur, seed, amp);
    biquad(n, FilterKind::BandPass, freq, 1.2);
    fade(n, 0.0005, dur * 0.8);
    return n;
}
}  // namespace

Wave tapEffect(int variant) {
    // The same wooden tock struck in three places: a little higher or lower, the glide a little
    // longer or shorter, so repeated taps sound played rather than replayed.
    struct Strike {
        double from, to, ring, click;
    };
    const Strike strikes[] = {{1100, 720, 0.018, 3000}, {1210, 830, 0.016, 3400}, {990, 660, 0.021, 2700}};
    const Strike& s = strikes[(variant - 1) % 3];
    Wave w = silence(0.09);
    mixInto(w, glideTone(s.from, s.to, 0.09, 0.001, s.ring), 0);
    mixInto(w, glideTone(s.from * 2.09, s.to * 2.08, 0.05, 0.001, 0.008), 0, 0.25);
    mixInto(w, click(0.006, s.click, 10 + static_cast<uint64_t>(variant), 0.3), 0);
    return finish(w, 0.5);
}

Wave tapSoundEffect() {
    Wave w = silence(0.14);
    mixInto(w, glideTone(523.25, 523.25, 0.14, 0.001, 0.045), 0);
    // This partial lies near 2056 Hz, not on a whole multiple of the base note, and dies away
    // sooner, which gives the struck-bar colour. The next tone is a plain octave.
    mixInto(w, glideTone(523.25 * 3.93, 523.25 * 3.93, 0.06, 0.001, 0.01), 0, 0.3);
    mixInto(w, glideTone(1046.5, 1046.5, 0.1, 0.001, 0.025), 0, 0.2);
    return finish(w, 0.5);
}

Wave buttonSoundEffect() {
    Wave w = silence(0.13);
    mixInto(w, glideTone(380, 780, 0.13, 0.006, 0.05), 0);
    mixInto(w, glideTone(760, 1560, 0.1, 0.006, 0.03), 0, 0.2);
    return finish(w, 0.55);
}

Wave buttonTapEffect() {
    Wave w = silence(0.12);
    mixInto(w, pluck(659.25, 0.12, 0.985, 0.55, 21), 0);
    // Equal start and end frequencies hold the pitch steady, here in unison with the pluck to give
    // it body.
    mixInto(w, glideTone(659.25, 659.25, 0.12, 0.001, 0.035), 0, 0.35);
    return finish(w, 0.5);
}

Wave toolPickUpEffect() {
    Wave w = silence(0.13);
    mixInto(w, glideTone(480, 1250, 0.13, 0.02, 0.06), 0);
    Wave air = noise(0.13, 31, 0.25);
    biquad(air, FilterKind::BandPass, 2500, 0.8);
    fade(air, 0.03, 0.08);
    mixInto(w, air, 0);
    return finish(w, 0.45);
}

Wave pimplePopEffect() {
    Wave w = silence(0.08);
    mixInto(w, glideTone(950, 320, 0.06, 0.0008, 0.016), 0);
    Wave burst = noise(0.012, 41, 0.4);
    biquad(burst, FilterKind::LowPass, 2200, 0.7);
    fade(burst, 0.0005, 0.01);
    mixInto(w, burst, 0);
    return finish(w, 0.55);
}

Wave pluckerEffect() {
    Wave w = silence(0.08);
    mixInto(w, pluck(1480, 0.08, 0.93, 0.85, 51), 0);
    mixInto(w, click(0.004, 5000, 52, 0.3), 0);
    return finish(w, 0.45);
}

Wave cucumberEffect() {
    Wave w = silence(0.14);
    mixInto(w, glideTone(320, 150, 0.12, 0.002, 0.035), 0);
    mixInto(w, click(0.03, 3200, 61, 0.35), 0);
    return finish(w, 0.5);
}

Wave chatEffect() {
    Wave w = silence(0.24);
    mixInto(w, glideTone(620, 1000, 0.08, 0.003, 0.03), 0);
    // Starts 0.02 seconds after the first blip ends, so the two are heard apart, and ends at 0.2,
    // within the 0.24 buffer.
    mixInto(w, glideTone(820, 1320, 0.1, 0.003, 0.035), samples(0.1));
    return finish(w, 0.5);
}

Wave titleEffect() {
    Wave w = silence(1.5);
    // D major pentatonic, rising, then a ringing D-F#-A chord.
    const double run[] = {587.33, 659.25, 739.99, 880.0, 987.77, 1174.66, 1318.51, 1479.98};
    for (int i = 0; i < 8; ++i) mixInto(w, chime(run[i], 0.5, 0.55), samples(0.055 * i));
    // The last note of the run starts at 0.385 seconds and the chord at 0.5. Its 1.0 second length
    // ends exactly with the buffer.
    for (double f : {1174.66, 1479.98, 1760.0}) mixInto(w, chime(f, 1.0, 0.45), samples(0.5));
    reverb(w, 0.35, 0.78, false);
    // Follows the reverb, since the ringing tail would otherwise be cut off at the end of the
    // buffer.
    fade(w, 0, 0.2);
    return finish(w, 0.6);
}

Wave drawnChimeEffect() {
    // A warm bell chord on D (Sa, Ga, Pa, upper Sa) struck one after another, then a high shimmer:
    // a design finished.
    Wave w = silence(2.0);
    const double chord[] = {587.33, 739.99, 880.0, 1174.66};
    for (int i = 0; i < 4; ++i) mixInto(w, chime(chord[i], 1.6 - 0.1 * i, 0.5), samples(0.09 * i));
    for (int i = 0; i < 5; ++i) mixInto(w, chime(2349.32 * (1 + 0.125 * i), 0.4, 0.12), samples(0.4 + 0.06 * i));
    reverb(w, 0.4, 0.8, false);
    fade(w, 0, 0.4);
    return finish(w, 0.55);
}

Wave sparkleEffect(int variant) {
    // Three rising runs in the same bright key (E major pentatonic), each with its own shimmer.
    const double runs[3][4] = {{1318.51, 1760.0, 2217.46, 2637.02},
                               {1479.98, 1975.53, 2489.02, 2959.96},
                               {1244.51, 1661.22, 1975.53, 2489.02}};
    const double* run = runs[(variant - 1) % 3];
    Wave w = silence(1.0);
    for (int i = 0; i < 4; ++i) mixInto(w, chime(run[i], 0.45, 0.6), samples(0.045 * i));
    // A shimmer of tiny pings that thins out.
    Rng rng(70 + static_cast<uint64_t>(variant));
    for (int i = 0; i < 22; ++i) {
        const double at = 0.05 + 0.6 * std::pow(rng.uniform(), 1.6);
        const double f = 2600 + rng.uniform() * 3400;
        mixInto(w, glideTone(f, f * 1.02, 0.08, 0.001, 0.02, 0.18 * (1 - at)), samples(at));
    }
    reverb(w, 0.3, 0.75, false);
    fade(w, 0, 0.15);
    return finish(w, 0.6);
}

}  // namespace snd
