#pragma once
// The effects the game plays most (a tap on every control, a sparkle on every finished step) come
// in several recordings, each named after the effect with a number: "tap.mp3" plays as "tap_1.mp3",
// "tap_2.mp3" or "tap_3.mp3". The game keeps asking for the one name; the audio picks the recording
// (engine/services/sound_variants.h). The sound generator writes the recordings from this table too.
#include <string>

struct EffectVariants {
    const char* name;  // what the game plays, e.g. "tap.mp3"
    int count;         // its recordings, numbered from 1
};

inline constexpr EffectVariants kEffectVariants[] = {
    {"tap.mp3", 3},
    {"object_tap_sparkle.mp3", 3},
};

// "tap.mp3", 2 -> "tap_2.mp3".
inline std::string variantFile(const EffectVariants& effect, int number) {
    const std::string name = effect.name;
    const size_t dot = name.rfind('.');
    return name.substr(0, dot) + "_" + std::to_string(number) + name.substr(dot);
}

// Tells the audio which recordings each of these effects plays as.
void installEffectVariants();
