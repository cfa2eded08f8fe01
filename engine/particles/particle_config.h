#pragma once
// What a particle file describes: how an emitter emits and how its particles live.
// Read from the top-level dictionary of a ".plist" particle file (see ParticleSystem for the keys).
#include <optional>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/particles/plist_reader.h"
#include "engine/render/draw_command.h"

namespace eng {

// A value that varies per particle: value + variance * a random number in [-1, 1).
struct Varying {
    float value = 0, variance = 0;
    bool operator==(const Varying&) const = default;
};

enum class EmitterMode { Gravity, Radius };

struct ParticleConfig {
    static constexpr float kEndless = -1;
    static constexpr float kSameAsStart = -1;  // an end size of -1 keeps the start size

    EmitterMode mode = EmitterMode::Gravity;
    float duration = kEndless;  // seconds of emission; kEndless never stops
    int maxParticles = 0;
    float emissionRate = 0;  // particles a second
    Varying life;            // seconds
    Varying angle;           // degrees counter-clockwise from +x
    Vec2 positionVariance;   // spawn box half-size around the emitter

    // Gravity mode.
    Vec2 gravity;
    Varying speed;
    Varying radialAcceleration;      // away from the emitter
    Varying tangentialAcceleration;  // counter-clockwise around it

    // Radius mode: particles circle the emitter, their radius going from start to end.
    Varying startRadius;
    Varying endRadius;
    Varying rotatePerSecond;  // degrees counter-clockwise

    Varying startSize, endSize;  // width in units; the picture keeps its aspect
    Varying startSpin, endSpin;  // degrees clockwise
    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F endColor, endColorVariance{0, 0, 0, 0};

    BlendFunc blend = BlendFunc::normal();
    std::string textureFile;  // empty: plain squares of the particle colour
    bool autoRemoveOnFinish = false;
};

// The configuration, or nothing with `error` set to a short reason (wrong type, bad value).
std::optional<ParticleConfig> particleConfigFromPlist(const PlistDict& dict, std::string& error);

}  // namespace eng
