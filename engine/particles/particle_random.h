#pragma once
// The random source particle emitters draw from: seeded, so that a run replays exactly.
// Same calls as the game's random service; it is kept apart so that particles do not depend on
// when that service lands, and can be pointed at it by replacing this one file.
#include <cstdint>

namespace eng {

class ParticleRandom {
public:
    static ParticleRandom& instance();
    void seed(uint64_t value);
    // Uniform in [0, 1).
    float uniform01();
    // Uniform in [lo, hi).
    float range(float lo, float hi) { return lo + (hi - lo) * uniform01(); }

private:
    ParticleRandom() { seed(1); }
    uint32_t next();
    uint64_t state_ = 0;
};

}  // namespace eng
