#pragma once
// The game's random sources. Everything random in the game draws from one of them, so a run is
// reproduced exactly by its seed. Numbers are derived from the raw 32-bit draws by our own
// arithmetic, never by standard-library distributions, so they match on every platform.
//
// Besides the game's main source there are side streams, one a concern, each on its own PCG
// sequence: a feature that draws from its own stream never shifts the draws of the others, so
// adding one leaves every earlier run's numbers as they were.
#include <cstdint>

#include "engine/services/pcg32.h"

namespace eng {

// The side streams. The value is the PCG sequence; the main source uses 54.
enum class RandomStream : uint64_t {
    BrideLife = 101,     // blinks, breaths and reactions of the stage brides
    SoundVariant = 102,  // which recording of an effect plays
    Finale = 103,        // the finale's confetti
};

class Random {
public:
    static constexpr uint64_t kDefaultSeed = 1;

    // The game's main source.
    static Random& instance();
    // A side stream.
    static Random& stream(RandomStream which);
    // Restarts the main source and every side stream from one seed: what a run starts with.
    static void seedEveryStream(uint64_t value);

    // Restarts this sequence; the same seed always gives the same numbers.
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
    explicit Random(uint64_t sequence);
    uint64_t sequence_;
    Pcg32 generator_;
};

}  // namespace eng
