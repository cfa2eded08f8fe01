#pragma once
// The game's one random source. Everything random in the game draws from it, so a run is
// reproduced exactly by its seed. Numbers are derived from the raw 32-bit draws by our own
// arithmetic, never by standard-library distributions, so they match on every platform.
#include <cstdint>

#include "engine/services/pcg32.h"

namespace eng {

class Random {
public:
    static constexpr uint64_t kDefaultSeed = 1;

    static Random& instance();

    // Restarts the sequence; the same seed always gives the same numbers.
    void seed(uint64_t value);
    // A raw draw, uniform over all 32-bit values.
    uint32_t next();
    // Uniform in [0, 1), on a grid of 2^-24 (every value is an exact float).
    float uniform01();
    // Uniform in [lo, hi); lo when the bounds are equal. Reversed bounds are swapped.
    float range(float lo, float hi);
    // Uniform over lo..hi, both included, without modulo bias. Reversed bounds are swapped.
    int intRange(int lo, int hi);
    // A fair coin.
    bool bit();

    // The [0, 1) float that uniform01() makes of a raw draw.
    static float unitFromBits(uint32_t bits);

private:
    Random();
    Pcg32 generator_;
};

}  // namespace eng
