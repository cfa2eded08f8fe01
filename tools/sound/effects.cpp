#include "tools/sound/effects.h"

#include <cmath>

namespace snd {

namespace {
// Short sounds end on a gentle fade so no decoder hears a cut.
Wave finish(Wave w, double peak) {
    fade(w, 0.0005, 0.012);
    normalize(w, peak);
    return w;
}

Wave click(double dur, double freq, uint64_t seed, double amp) {
    Wave n = noise(dur, seed, amp);
    biquad(n, FilterKind::BandPass, freq, 1.2);
    fade(n, 0.0005, dur * 0.8);
    return n;
}
}  // namespace

Wave tap_effect() {
    Wave w = silence(0.09);
    mix_into(w, glide_tone(1100, 720, 0.09, 0.001, 0.018), 0);
    mix_into(w, glide_tone(2300, 1500, 0.05, 0.001, 0.008), 0, 0.25);
    mix_into(w, click(0.006, 3000, 11, 0.3), 0);
    return finish(w, 0.5);
}

Wave tap_sound_effect() {
    Wave w = silence(0.14);
    mix_into(w, glide_tone(523.25, 523.25, 0.14, 0.001, 0.045), 0);
    mix_into(w, glide_tone(523.25 * 3.93, 523.25 * 3.93, 0.06, 0.001, 0.01), 0, 0.3);
    mix_into(w, glide_tone(1046.5, 1046.5, 0.1, 0.001, 0.025), 0, 0.2);
    return finish(w, 0.5);
}

Wave button_sound_effect() {
    Wave w = silence(0.13);
    mix_into(w, glide_tone(380, 780, 0.13, 0.006, 0.05), 0);
    mix_into(w, glide_tone(760, 1560, 0.1, 0.006, 0.03), 0, 0.2);
    return finish(w, 0.55);
}

Wave button_tap_effect() {
    Wave w = silence(0.12);
    mix_into(w, pluck(659.25, 0.12, 0.985, 0.55, 21), 0);
    mix_into(w, glide_tone(659.25, 659.25, 0.12, 0.001, 0.035), 0, 0.35);
    return finish(w, 0.5);
}

Wave tool_pick_up_effect() {
    Wave w = silence(0.13);
    mix_into(w, glide_tone(480, 1250, 0.13, 0.02, 0.06), 0);
    Wave air = noise(0.13, 31, 0.25);
    biquad(air, FilterKind::BandPass, 2500, 0.8);
    fade(air, 0.03, 0.08);
    mix_into(w, air, 0);
    return finish(w, 0.45);
}

Wave pimple_pop_effect() {
    Wave w = silence(0.08);
    mix_into(w, glide_tone(950, 320, 0.06, 0.0008, 0.016), 0);
    Wave burst = noise(0.012, 41, 0.4);
    biquad(burst, FilterKind::LowPass, 2200, 0.7);
    fade(burst, 0.0005, 0.01);
    mix_into(w, burst, 0);
    return finish(w, 0.55);
}

Wave plucker_effect() {
    Wave w = silence(0.08);
    mix_into(w, pluck(1480, 0.08, 0.93, 0.85, 51), 0);
    mix_into(w, click(0.004, 5000, 52, 0.3), 0);
    return finish(w, 0.45);
}

Wave cucumber_effect() {
    Wave w = silence(0.14);
    mix_into(w, glide_tone(320, 150, 0.12, 0.002, 0.035), 0);
    mix_into(w, click(0.03, 3200, 61, 0.35), 0);
    return finish(w, 0.5);
}

Wave chat_effect() {
    Wave w = silence(0.24);
    mix_into(w, glide_tone(620, 1000, 0.08, 0.003, 0.03), 0);
    mix_into(w, glide_tone(820, 1320, 0.1, 0.003, 0.035), samples(0.1));
    return finish(w, 0.5);
}

Wave title_effect() {
    Wave w = silence(1.5);
    // D major pentatonic, rising, then a ringing D-F#-A chord.
    const double run[] = {587.33, 659.25, 739.99, 880.0, 987.77, 1174.66, 1318.51, 1479.98};
    for (int i = 0; i < 8; ++i) mix_into(w, chime(run[i], 0.5, 0.55), samples(0.055 * i));
    for (double f : {1174.66, 1479.98, 1760.0}) mix_into(w, chime(f, 1.0, 0.45), samples(0.5));
    reverb(w, 0.35, 0.78, false);
    fade(w, 0, 0.2);
    return finish(w, 0.6);
}

Wave sparkle_effect() {
    Wave w = silence(1.0);
    const double run[] = {1318.51, 1760.0, 2217.46, 2637.02};
    for (int i = 0; i < 4; ++i) mix_into(w, chime(run[i], 0.45, 0.6), samples(0.045 * i));
    // A shimmer of tiny pings that thins out.
    Rng rng(71);
    for (int i = 0; i < 22; ++i) {
        const double at = 0.05 + 0.6 * std::pow(rng.uniform(), 1.6);
        const double f = 2600 + rng.uniform() * 3400;
        mix_into(w, glide_tone(f, f * 1.02, 0.08, 0.001, 0.02, 0.18 * (1 - at)), samples(at));
    }
    reverb(w, 0.3, 0.75, false);
    fade(w, 0, 0.15);
    return finish(w, 0.6);
}

}  // namespace snd
