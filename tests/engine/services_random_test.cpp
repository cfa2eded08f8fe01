/*
 * Checks the random source from the raw generator up to the ranged draws the game uses. The
 * generator is compared with known outputs, then the seeded sources are tested for repeatable
 * sequences, for side streams that leave the main one alone, and for the limits and spread of
 * their results. The tests share one main source, so each seeds it before relying on its numbers
 * and the fixture puts the default seed back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iomanip>
#include <vector>

#include "engine/services/pcg32.h"
#include "engine/services/random.h"
#include "tests/support/case_names.h"

using namespace eng;

TEST(Pcg32Test, MatchesThePublishedReferenceSequence) {
    // First outputs of the PCG authors' pcg32 demo for seed 42, stream 54.
    Pcg32 pcg(42, 54);
    const std::vector<uint32_t> expected{0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                         0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t want : expected) EXPECT_EQ(pcg.next(), want);
}

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { rng.seed(Random::kDefaultSeed); }
    // A mix of every kind of draw, so that each one is covered by the determinism checks.
    std::vector<double> drawMix(uint64_t seed) {
        rng.seed(seed);
        // A double holds every 32-bit integer and every float exactly, so comparing two of these
        // lists compares the draws without loss.
        std::vector<double> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(rng.next());
            out.push_back(rng.uniform01());
            out.push_back(rng.range(-3.0f, 7.0f));
            out.push_back(rng.intRange(-10, 10));
            out.push_back(rng.bit());
        }
        return out;
    }
    Random& rng = Random::instance();
};

TEST_F(RandomTest, SameSeedRepeatsDifferentSeedsDiffer) {
    const auto first = drawMix(7);
    EXPECT_EQ(drawMix(7), first);
    EXPECT_NE(drawMix(8), first);
    EXPECT_NE(drawMix(Random::kDefaultSeed), first);
}

TEST_F(RandomTest, SideStreamsNeverShiftTheMainSourceAndRestartWithTheRun) {
    Random& life = Random::stream(RandomStream::BrideLife);
    Random& sound = Random::stream(RandomStream::SoundVariant);
    Random::seedEveryStream(9);
    const auto mainAlone = drawMix(9);
    Random::seedEveryStream(9);
    std::vector<uint32_t> lifeDraws, soundDraws;
    // The side streams are drawn in turn, so each must keep its own state for the repeat below to
    // match.
    for (int i = 0; i < 20; ++i) {
        lifeDraws.push_back(life.next());
        soundDraws.push_back(sound.next());
    }
    // Drawing from the side streams in between leaves the main source's numbers unchanged.
    EXPECT_EQ(drawMix(9), mainAlone);
    // Both streams were seeded by the same call, yet they must not give the same numbers.
    EXPECT_NE(lifeDraws, soundDraws);
    // A new run restarts the side streams too, so a replay draws the same blinks and sounds.
    for (int i = 0; i < 5; ++i) life.next();
    Random::seedEveryStream(9);
    std::vector<uint32_t> again;
    for (int i = 0; i < 20; ++i) again.push_back(life.next());
    EXPECT_EQ(again, lifeDraws);
    // TearDown reseeds only the main source, so the side streams are put back here.
    Random::seedEveryStream(Random::kDefaultSeed);
}

TEST_F(RandomTest, UnitFloatCoversZeroUpToJustBelowOne) {
    EXPECT_EQ(Random::unitFromBits(0), 0.0f);
    // The largest input must give the largest float below one. Converting 0xFFFFFFFF to float
    // directly would round up to 2^32, and dividing by 2^32 would then give exactly 1.
    EXPECT_EQ(Random::unitFromBits(0xFFFFFFFFu), 1.0f - std::ldexp(1.0f, -24));
    EXPECT_EQ(Random::unitFromBits(0x80000000u), 0.5f);
}

TEST_F(RandomTest, DrawsAreEvenlySpread) {
    rng.seed(3);
    double sum = 0;
    std::vector<int> counts(10, 0);
    int ones = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        sum += rng.uniform01();
        // Both ends of intRange are included, so 0 to 9 matches the ten counters exactly.
        ++counts[static_cast<size_t>(rng.intRange(0, 9))];
        ones += rng.bit() ? 1 : 0;
    }
    EXPECT_NEAR(sum / n, 0.5, 0.01);
    // With 20000 draws each digit is expected 2000 times, give or take 400; the set bits below are
    // expected 10000 times with the same margin.
    for (int c : counts) EXPECT_NEAR(c, n / 10, n / 50);
    EXPECT_NEAR(ones, n / 2, n / 50);
}

struct FloatRangeCase {
    float lo, hi;
};
// Nine significant digits tell any two floats apart: the float after 1 prints as 1.00000012 and
// not as 1.
void PrintTo(const FloatRangeCase& c, std::ostream* os) { *os << std::setprecision(9) << "from " << c.lo << " to " << c.hi; }

class RandomFloatRangeTest : public RandomTest, public ::testing::WithParamInterface<FloatRangeCase> {};

TEST_P(RandomFloatRangeTest, StaysInHalfOpenRange) {
    const auto [lo, hi] = GetParam();
    // The bounds may be given in either order, so 5 to -5 is checked as -5 up to 5.
    const float low = std::fmin(lo, hi), high = std::fmax(lo, hi);
    rng.seed(11);
    for (int i = 0; i < 5000; ++i) {
        const float v = rng.range(lo, hi);
        ASSERT_GE(v, low);
        // A range without width has no value below its upper end, so it must return the bound
        // itself.
        if (low == high)
            ASSERT_EQ(v, low);
        else
            ASSERT_LT(v, high);
    }
}

INSTANTIATE_TEST_SUITE_P(Bounds, RandomFloatRangeTest,
                         ::testing::Values(FloatRangeCase{0.0f, 1.0f}, FloatRangeCase{-5.0f, 5.0f},
                                           FloatRangeCase{2.0f, 2.0f}, FloatRangeCase{5.0f, -5.0f},
                                           // one ulp wide: rounding would land on hi without care
                                           FloatRangeCase{1.0f, std::nextafter(1.0f, 2.0f)},
                                           FloatRangeCase{100.0f, 100.001f}),
                         caseNames::Printed());

struct IntRangeCase {
    int lo, hi;
};
void PrintTo(const IntRangeCase& c, std::ostream* os) { *os << "from " << c.lo << " to " << c.hi; }

class RandomIntRangeTest : public RandomTest, public ::testing::WithParamInterface<IntRangeCase> {};

TEST_P(RandomIntRangeTest, InclusiveAndReachesBothEnds) {
    const auto [lo, hi] = GetParam();
    const int low = std::min(lo, hi), high = std::max(lo, hi);
    rng.seed(5);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = rng.intRange(lo, hi);
        ASSERT_GE(v, low);
        ASSERT_LE(v, high);
        // The widest case has three values, so 2000 draws missing one end by chance is practically
        // impossible.
        sawLow |= v == low;
        sawHigh |= v == high;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}

INSTANTIATE_TEST_SUITE_P(Bounds, RandomIntRangeTest,
                         ::testing::Values(IntRangeCase{3, 5}, IntRangeCase{-2, -2}, IntRangeCase{5, 3},
                                           IntRangeCase{-1, 0}),
                         caseNames::Printed());

TEST_F(RandomTest, FullIntRangeGivesBothSigns) {
    rng.seed(9);
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        // This range holds 2^32 values, a count that wraps to 0 in 32 bits, so a width computed
        // that way needs its own handling.
        const int v = rng.intRange(INT_MIN, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}
