// Particle files: a file is read, and when it is accepted its emitter runs a couple of seconds of
// frames, moving the emitter as a dragged tool would. Nothing may crash, hang or grow unbounded.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/math/affine.h"
#include "engine/particles/particle_config.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/plist_reader.h"
#include "engine/services/random.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto dict = eng::readPlistDict(text, error);
    if (!dict) return 0;
    const auto config = eng::particleConfigFromPlist(*dict, error);
    if (!config) return 0;
    eng::Random::instance().seed(1);
    eng::ParticleEmitter emitter(*config);
    constexpr float kStep = 1.0f / 60;
    for (int frame = 0; frame < 120; ++frame) {
        emitter.step(kStep, eng::Affine::translation(float(frame), 0));
        if (emitter.particles().size() > size_t(config->maxParticles)) std::abort();
    }
    return 0;
}
