#pragma once
// PCG32 (XSH-RR output on a 64-bit linear congruential state): small, fast and, unlike the
// standard library's distributions, gives the same numbers with every compiler and platform.
#include <cstdint>

namespace eng {

class Pcg32 {
public:
    // `stream` picks one of 2^63 independent sequences; `seed` the starting point within it.
    Pcg32(uint64_t seed, uint64_t stream) { reseed(seed, stream); }

    void reseed(uint64_t seed, uint64_t stream) {
        state_ = 0;
        increment_ = (stream << 1u) | 1u;
        next();
        state_ += seed;
        next();
    }

    uint32_t next() {
        const uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + increment_;
        const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 1;
};

}  // namespace eng
