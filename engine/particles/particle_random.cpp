/*
 * Steps one 64-bit state with a multiply and an add, and scrambles the old state into each 32-bit
 * result, so the order of draws decides who gets which value.
 */
#include "engine/particles/particle_random.h"

namespace eng {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

ParticleRandom& ParticleRandom::instance() {
    static ParticleRandom random;
    return random;
}

void ParticleRandom::seed(uint64_t value) {
    state_ = 0;
    next();
    state_ += value;
    next();
}

// PCG-XSH-RR: small state, good spread, identical on every platform.
uint32_t ParticleRandom::next() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
    return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
}

// A float holds 24 bits exactly, so the largest result, 16777215 / 16777216, stays below 1.
float ParticleRandom::uniform01() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }

}  // namespace eng
