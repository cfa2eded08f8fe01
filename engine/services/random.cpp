#include "engine/services/random.h"

#include <cmath>
#include <utility>

namespace eng {

namespace {
// Which of the generator's sequences the game uses; fixed, so a seed means the same numbers in
// every build.
constexpr uint64_t kStream = 54;
}  // namespace

Random& Random::instance() {
    static Random random(kStream);
    return random;
}

Random& Random::stream(RandomStream which) {
    static Random brideLife(static_cast<uint64_t>(RandomStream::BrideLife));
    static Random soundVariant(static_cast<uint64_t>(RandomStream::SoundVariant));
    static Random finale(static_cast<uint64_t>(RandomStream::Finale));
    switch (which) {
        case RandomStream::BrideLife: return brideLife;
        case RandomStream::SoundVariant: return soundVariant;
        case RandomStream::Finale: return finale;
    }
    return brideLife;
}

void Random::seedEveryStream(uint64_t value) {
    instance().seed(value);
    stream(RandomStream::BrideLife).seed(value);
    stream(RandomStream::SoundVariant).seed(value);
    stream(RandomStream::Finale).seed(value);
}

Random::Random(uint64_t sequence) : sequence_(sequence), generator_(kDefaultSeed, sequence) {}

void Random::seed(uint64_t value) { generator_.reseed(value, sequence_); }

uint32_t Random::next() { return generator_.next(); }

float Random::unitFromBits(uint32_t bits) {
    // The top 24 bits fit a float's mantissa exactly, so the result is exact and below 1.
    return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f);
}

float Random::uniform01() { return unitFromBits(next()); }

float Random::range(float lo, float hi) {
    if (hi < lo) std::swap(lo, hi);
    const float value = lo + (hi - lo) * uniform01();
    // Rounding can land on hi when the span is a few ulps wide; keep the upper bound open.
    if (value >= hi && hi > lo) return std::nextafter(hi, lo);
    return value;
}

int Random::intRange(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    if (span > 0xFFFFFFFFull) return static_cast<int>(static_cast<int64_t>(lo) + next());
    // Multiply-and-shift maps a draw onto the span; draws from the short first slice are
    // redrawn so that every outcome has the same chance.
    const auto span32 = static_cast<uint32_t>(span);
    const uint32_t threshold = static_cast<uint32_t>(-span32) % span32;
    uint64_t product = 0;
    do {
        product = static_cast<uint64_t>(next()) * span32;
    } while (static_cast<uint32_t>(product) < threshold);
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(product >> 32));
}

bool Random::bit() { return (next() >> 31) != 0; }

}  // namespace eng
