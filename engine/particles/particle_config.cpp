/*
 * Turns the dictionary of a particle file into a ParticleConfig, or into a short error text.
 * Reader looks up each key, gives a fallback when it is missing, and throws BadValue when the type
 * is wrong or the number is beyond its limit. particleConfigFromPlist adds the checks that concern
 * meaning, such as signs and a possible lifespan, and catches BadValue at the end, so the first
 * bad key decides the outcome.
 */
#include "engine/particles/particle_config.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/services/printable_text.h"

namespace eng {

namespace {

// Stays inside this file: particleConfigFromPlist catches it and turns it into the error text.
// Other exceptions pass through to the caller.
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The sane range of each kind of number a file holds. A value past it is no look anyone drew (a
// particle a hundred windows wide, a million births a second), only a damaged file, and would cost
// every frame that draws it.
struct Limit {
    const char* key;
    double bound;  // the value lies within [-bound, bound]
};
constexpr double kDay = 86400;
// Limits hold for both signs, so keys that must not be negative are checked again where they are
// read. Keys not listed, such as colours and maxParticles, are held only to the float range by
// Reader::number.
constexpr Limit kLimits[] = {
    {"duration", kDay},
    {"emissionRate", 100000},
    {"particleLifespan", kDay},
    {"particleLifespanVariance", kDay},
    {"startParticleSize", 10000},
    {"startParticleSizeVariance", 10000},
    {"finishParticleSize", 10000},
    {"finishParticleSizeVariance", 10000},
    {"speed", 1e6},
    {"speedVariance", 1e6},
    {"gravityx", 1e6},
    {"gravityy", 1e6},
    {"radialAcceleration", 1e6},
    {"radialAccelVariance", 1e6},
    {"radialAccelerationVariance", 1e6},
    {"tangentialAcceleration", 1e6},
    {"tangentialAccelVariance", 1e6},
    {"tangentialAccelerationVariance", 1e6},
    {"sourcePositionVariancex", 1e6},
    {"sourcePositionVariancey", 1e6},
    {"maxRadius", 1e6},
    {"maxRadiusVariance", 1e6},
    {"minRadius", 1e6},
    {"minRadiusVariance", 1e6},
    {"rotatePerSecond", 1e6},
    {"rotatePerSecondVariance", 1e6},
    {"angle", 1e6},
    {"angleVariance", 1e6},
    {"rotationStart", 1e6},
    {"rotationStartVariance", 1e6},
    {"rotationEnd", 1e6},
    {"rotationEndVariance", 1e6},
};

// Null means the key has no limit of its own.
const Limit* limitOf(const std::string& key) {
    for (const Limit& l : kLimits)
        if (key == l.key) return &l;
    return nullptr;
}

class Reader {
public:
    explicit Reader(const PlistDict& d) : dict_(d) {}

    bool has(const std::string& key) const { return dict_.count(key) != 0; }

    // A missing key gives the fallback, which is not checked against the limits. A key of another
    // type is an error and never falls back.
    float number(const std::string& key, float fallback = 0) const {
        auto it = dict_.find(key);
        if (it == dict_.end()) return fallback;
        if (const double* v = std::get_if<double>(&it->second)) {
            // Tested before the cast to float at the end, which is undefined for a double beyond
            // float's range.
            if (std::fabs(*v) > FLT_MAX) throw BadValue("key " + key + " is out of range");
            // A speed of 2000000 fails with "key speed is out of range: 2e+06 is beyond 1e+06";
            // exactly 1000000 passes.
            if (const Limit* l = limitOf(key); l && std::fabs(*v) > l->bound) {
                char text[96];
                std::snprintf(text, sizeof text, " is out of range: %g is beyond %g", *v, l->bound);
                throw BadValue("key " + key + text);
            }
            return static_cast<float>(*v);
        }
        throw BadValue("key " + key + " must be a number");
    }
    // The first key of the list that is present (files spell a few keys in two ways).
    float numberOf(std::initializer_list<const char*> keys, float fallback = 0) const {
        // Presence alone decides: a first spelling with a bad value throws, even if the second one
        // is good.
        for (const char* k : keys)
            if (has(k)) return number(k);
        return fallback;
    }
    Varying varying(const std::string& key, const std::string& varianceKey) const {
        return {number(key), number(varianceKey)};
    }
    // Missing red, green or blue counts as 0. Alpha has its own fallback: 1 for a colour, so it is
    // opaque, and 0 for a variance, so it does not vary.
    Color4F color(const std::string& prefix, float fallbackAlpha) const {
        return {number(prefix + "Red"), number(prefix + "Green"), number(prefix + "Blue"),
                number(prefix + "Alpha", fallbackAlpha)};
    }
    std::string text(const std::string& key) const {
        auto it = dict_.find(key);
        if (it == dict_.end()) return {};
        if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
        throw BadValue("key " + key + " must be a string");
    }
    bool flag(const std::string& key) const {
        auto it = dict_.find(key);
        if (it == dict_.end()) return false;
        if (const bool* b = std::get_if<bool>(&it->second)) return *b;
        // Files may also write a flag as a number; any value but 0 is true.
        if (const double* v = std::get_if<double>(&it->second)) return *v != 0;
        throw BadValue("key " + key + " must be true or false");
    }

private:
    // Only a reference, so the dictionary must outlive the reader.
    const PlistDict& dict_;
};

// Blend factors as the files give them: the numbers of the matching OpenGL constants. The number is
// compared as it stands: converting a huge one to an integer first would be undefined.
BlendFactor blendFactor(float code, const char* key) {
    struct Known {
        float code;
        BlendFactor factor;
    };
    static constexpr Known kKnown[] = {{0, BlendFactor::Zero},
                                       {1, BlendFactor::One},
                                       {770, BlendFactor::SrcAlpha},
                                       {771, BlendFactor::OneMinusSrcAlpha},
                                       {772, BlendFactor::DstAlpha},
                                       {773, BlendFactor::OneMinusDstAlpha}};
    // Exact comparison works, as a float holds these small whole numbers exactly.
    for (const Known& k : kKnown)
        if (code == k.code) return k.factor;
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(code));
    throw BadValue(std::string("key ") + key + ": unknown blend factor " + text);
}

BlendFunc blendFunc(const Reader& r) {
    // With both keys missing the blend is normal. With one missing, the other half of the usual
    // 770/771 pair fills in: a lone source of 1 gives One with OneMinusSrcAlpha.
    if (!r.has("blendFuncSource") && !r.has("blendFuncDestination")) return BlendFunc::normal();
    BlendFunc b{blendFactor(r.number("blendFuncSource", 770), "blendFuncSource"),
                blendFactor(r.number("blendFuncDestination", 771), "blendFuncDestination")};
    // Files describe straight-alpha pictures; ours are premultiplied, where "source alpha, one minus
    // source alpha" is plain alpha blending with the source taken as it is.
    if (b == BlendFunc{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha}) b = BlendFunc::normal();
    return b;
}

}  // namespace

// The error is written only on failure and not cleared on success, so callers should judge by the
// returned optional.
std::optional<ParticleConfig> particleConfigFromPlist(const PlistDict& dict, std::string& error) {
    try {
        const Reader r(dict);
        ParticleConfig c;
        const float type = r.number("emitterType", 0);
        if (type != 0 && type != 1) throw BadValue("emitterType must be 0 (gravity) or 1 (radius)");
        c.mode = type == 1 ? EmitterMode::Radius : EmitterMode::Gravity;

        // -1 is the files' word for endless.
        c.duration = r.number("duration", ParticleConfig::kEndless);
        if (c.duration < -1) throw BadValue("duration must be -1 (endless) or 0 and more");
        // From here on kEndless is the only negative duration.
        if (c.duration < 0) c.duration = ParticleConfig::kEndless;
        const float maxParticles = r.number("maxParticles");
        // The fallback of 0 fails here, so the key is required. The check also comes before the
        // cast, which drops any fraction: 10.7 becomes 10.
        if (maxParticles < 1 || maxParticles > 100000) throw BadValue("maxParticles must be 1 to 100000");
        c.maxParticles = static_cast<int>(maxParticles);

        // The test below takes the longest life the variance allows: value 0 with variance 2
        // passes, value -1 with variance 0.5 does not. A negative variance counts by its size, as
        // it is multiplied by a random number of either sign.
        c.life = r.varying("particleLifespan", "particleLifespanVariance");
        // A missing or misspelt lifespan would make every particle die at birth.
        if (c.life.value + std::fabs(c.life.variance) <= 0)
            throw BadValue("particleLifespan must be above 0: no particle could live");
        c.angle = r.varying("angle", "angleVariance");
        c.positionVariance = {r.number("sourcePositionVariancex"), r.number("sourcePositionVariancey")};
        // Without a rate, births are spread so that the emitter fills up in one average lifespan:
        // 200 particles living 4 seconds give 50 a second. A lifespan value of 0 or less, which a
        // large variance can make valid, gives 0 instead of a division by zero.
        if (r.has("emissionRate")) c.emissionRate = r.number("emissionRate");
        else c.emissionRate = c.life.value > 0 ? float(c.maxParticles) / c.life.value : 0;
        if (c.emissionRate < 0) throw BadValue("emissionRate must not be negative");

        // The keys of both modes are read whatever the mode, so a bad value fails the file even
        // where the chosen mode ignores it.
        c.gravity = {r.number("gravityx"), r.number("gravityy")};
        c.speed = r.varying("speed", "speedVariance");
        c.radialAcceleration = {r.number("radialAcceleration"),
                                r.numberOf({"radialAccelVariance", "radialAccelerationVariance"})};
        c.tangentialAcceleration = {r.number("tangentialAcceleration"),
                                    r.numberOf({"tangentialAccelVariance", "tangentialAccelerationVariance"})};

        // The file's maximum is where a particle starts and its minimum where it ends: 100 and 0
        // describe a spiral inwards.
        c.startRadius = r.varying("maxRadius", "maxRadiusVariance");
        c.endRadius = r.varying("minRadius", "minRadiusVariance");
        c.rotatePerSecond = r.varying("rotatePerSecond", "rotatePerSecondVariance");

        c.startSize = r.varying("startParticleSize", "startParticleSizeVariance");
        // A missing finish size reads as 0, not as kSameAsStart; a file must say -1 to keep the
        // start size.
        c.endSize = r.varying("finishParticleSize", "finishParticleSizeVariance");
        c.startSpin = r.varying("rotationStart", "rotationStartVariance");
        c.endSpin = r.varying("rotationEnd", "rotationEndVariance");
        c.startColor = r.color("startColor", 1);
        c.startColorVariance = r.color("startColorVariance", 0);
        c.endColor = r.color("finishColor", 1);
        c.endColorVariance = r.color("finishColorVariance", 0);

        c.blend = blendFunc(r);
        // A missing name leaves this empty, which means plain squares.
        c.textureFile = r.text("textureFileName");
        c.autoRemoveOnFinish = r.flag("autoRemoveOnFinish");
        return c;
    } catch (const BadValue& e) {
        error = printable(e.what());
        return std::nullopt;
    }
}

}  // namespace eng
