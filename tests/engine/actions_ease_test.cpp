// Easing curves and the wrappers that apply them to actions.
#include <cmath>
#include <functional>
#include <numbers>

#include "tests/engine/actions_fixture.h"

using namespace eng;

namespace {

using Curve = std::function<float(float)>;

// The name becomes part of the test's name through CaseName, so GoogleTest needs it to be unique
// within the table and made of letters, digits and underscores.
struct CurveCase {
    const char* name;
    Curve f;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter; without
// it a failure would show the struct as raw bytes.
void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

// Curve takes a single float, so the elastic and rate functions go through lambdas that settle the
// period or the rate.
const CurveCase kAllCurves[] = {
    {"back_in", easing::backIn},
    {"back_out", easing::backOut},
    {"back_in_out", easing::backInOut},
    {"elastic_in", [](float t) { return easing::elasticIn(t); }},
    {"elastic_out", [](float t) { return easing::elasticOut(t); }},
    {"elastic_in_out", [](float t) { return easing::elasticInOut(t); }},
    {"elastic_out_long_period", [](float t) { return easing::elasticOut(t, 0.6f); }},
    {"sine_in", easing::sineIn},
    {"sine_out", easing::sineOut},
    {"sine_in_out", easing::sineInOut},
    {"quad_in", easing::quadIn},
    {"quad_out", easing::quadOut},
    {"quad_in_out", easing::quadInOut},
    {"rate_in", [](float t) { return easing::rateIn(t, 2); }},
    {"rate_out", [](float t) { return easing::rateOut(t, 2); }},
    {"rate_in_out", [](float t) { return easing::rateInOut(t, 2); }},
};

class EasingCurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(EasingCurveTest, StartsAtZeroEndsAtOneWithoutJumps) {
    const Curve& f = GetParam().f;
    // The ends are compared exactly: a curve that lands a rounding error away from 0 or 1 fails.
    EXPECT_EQ(f(0), 0.0f);
    EXPECT_EQ(f(1), 1.0f);
    // Samples just inside the ends catch a formula that does not lead up to its end values. The
    // tolerance leaves room for steep starts: rate_out with rate 2 is already at sqrt(0.0001) =
    // 0.01 here.
    EXPECT_NEAR(f(1e-4f), 0, 0.02);
    EXPECT_NEAR(f(1 - 1e-4f), 1, 0.02);
    // No step anywhere: neighbouring samples stay close.
    for (int i = 0; i < 1000; ++i) {
        const float a = i / 1000.0f, b = (i + 1) / 1000.0f;
        // The limit has to clear the steep start of rate_out, which climbs from 0 to sqrt(0.001),
        // about 0.032, in the first step. ASSERT stops at the first jump instead of reporting up
        // to a thousand.
        ASSERT_LT(std::abs(f(b) - f(a)), 0.05f) << "between " << a << " and " << b;
    }
}

INSTANTIATE_TEST_SUITE_P(Curves, EasingCurveTest, ::testing::ValuesIn(kAllCurves), CaseName());

struct PairCase {
    const char* name;
    Curve in, out, inOut;
    // With rate 3, out(0.125) is 0.5 but 1 - in(0.875) is about 0.33, so the rate family sets this
    // to false and is checked as an inverse pair.
    bool outMirrorsIn = true;  // out(t) = 1 - in(1 - t); not so for powers, whose "out" is the inverse
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

const PairCase kFamilies[] = {
    {"back", easing::backIn, easing::backOut, easing::backInOut},
    {"elastic", [](float t) { return easing::elasticIn(t); }, [](float t) { return easing::elasticOut(t); },
     [](float t) { return easing::elasticInOut(t); }},
    {"sine", easing::sineIn, easing::sineOut, easing::sineInOut},
    {"quad", easing::quadIn, easing::quadOut, easing::quadInOut},
    {"rate", [](float t) { return easing::rateIn(t, 3); }, [](float t) { return easing::rateOut(t, 3); },
     [](float t) { return easing::rateInOut(t, 3); }, false},
};

class EasingFamilyTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(EasingFamilyTest, InAndOutMatchAndInOutIsSymmetric) {
    const PairCase& c = GetParam();
    EXPECT_NEAR(c.inOut(0.5f), 0.5f, 1e-5);
    for (float t = 0.05f; t < 1; t += 0.05f) {
        if (c.outMirrorsIn) {
            // For quad at t = 0.2: in gives 0.04, out(0.8) gives 0.96, and 1 - 0.96 is 0.04 again.
            EXPECT_NEAR(c.in(t), 1 - c.out(1 - t), 1e-5) << "t = " << t;
        } else {
            // For rate 3 at t = 0.125: the cube root is 0.5, and its cube is 0.125 again.
            EXPECT_NEAR(c.in(c.out(t)), t, 1e-5) << "t = " << t;
        }
        // Point symmetry about (0.5, 0.5): quadInOut gives 0.125 at 0.25, so it has to give 0.875
        // at 0.75.
        EXPECT_NEAR(c.inOut(1 - t), 1 - c.inOut(t), 1e-5) << "t = " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Families, EasingFamilyTest, ::testing::ValuesIn(kFamilies), CaseName());

struct PointCase {
    const char* name;
    Curve f;
    float t, expected;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

// About 0.7071, the sine and cosine of 45 degrees, which the sine curves reach half way. It is
// also sqrt(0.5), so the rate 2 EaseOut case below uses it too.
const float kHalfRoot2 = std::numbers::sqrt2_v<float> / 2;

// Expected values come from the closed formulas, not from the curves under test. For example,
// rate_in_out with rate 3 at 0.25 doubles t to 0.5, cubes it to 0.125 and halves that to 0.0625.
const PointCase kPoints[] = {
    // An elastic curve's first swing peaks half a period in, at 2^-10t above 1.
    {"elastic_out_first_peak", [](float t) { return easing::elasticOut(t); }, 0.15f, 1 + std::pow(2.0f, -1.5f)},
    {"elastic_out_first_peak_long_period", [](float t) { return easing::elasticOut(t, 0.6f); }, 0.3f,
     1 + std::pow(2.0f, -3.0f)},
    {"elastic_in_last_dip", [](float t) { return easing::elasticIn(t); }, 0.85f, -std::pow(2.0f, -1.5f)},
    {"sine_in_half", easing::sineIn, 0.5f, 1 - kHalfRoot2},
    {"sine_out_half", easing::sineOut, 0.5f, kHalfRoot2},
    {"sine_in_out_quarter", easing::sineInOut, 0.25f, (1 - kHalfRoot2) / 2},
    {"quad_in_half", easing::quadIn, 0.5f, 0.25f},
    {"quad_out_half", easing::quadOut, 0.5f, 0.75f},
    {"quad_in_out_quarter", easing::quadInOut, 0.25f, 0.125f},
    {"rate_in_cube", [](float t) { return easing::rateIn(t, 3); }, 0.5f, 0.125f},
    {"rate_out_cube_root", [](float t) { return easing::rateOut(t, 3); }, 0.125f, 0.5f},
    {"rate_in_out_quarter", [](float t) { return easing::rateInOut(t, 3); }, 0.25f, 0.0625f},
};

class EasingPointTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(EasingPointTest, HasItsCharacteristicValue) {
    const PointCase& c = GetParam();
    EXPECT_NEAR(c.f(c.t), c.expected, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Points, EasingPointTest, ::testing::ValuesIn(kPoints), CaseName());

// Scans 1001 evenly spaced samples, both ends included, for the highest or lowest value. The true
// peak may lie between two samples, so callers compare with a tolerance.
float extreme(const Curve& f, bool highest) {
    float best = f(0);
    for (int i = 1; i <= 1000; ++i) {
        const float v = f(i / 1000.0f);
        best = highest ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

TEST(EasingBack, PullsBackAndOvershootsByAboutTenPercent) {
    EXPECT_NEAR(extreme(easing::backOut, true), 1.1f, 0.005f);
    EXPECT_NEAR(extreme(easing::backIn, false), -0.1f, 0.005f);
    // The combined curve must swing the full tenth on both sides. Joining half-size copies of
    // backIn and backOut would reach just 1.05 and -0.05.
    EXPECT_NEAR(extreme(easing::backInOut, true), 1.1f, 0.005f);
    EXPECT_NEAR(extreme(easing::backInOut, false), -0.1f, 0.005f);
}

// --- wrappers on actions ------------------------------------------------------------------------

struct EasedMoveCase {
    const char* name;
    std::function<Action*(ActionInterval*)> wrap;
    int frame;  // of a 60-frame move from x = 0 to 100
    // 100 times the curve's value at frame / 60.
    float expectedX;
};

void PrintTo(const EasedMoveCase& c, std::ostream* os) { *os << c.name; }

// Frame 15 is t = 0.25, where rate 2 in-out gives 0.5 * 0.5 / 2 = 0.125, so x is 12.5. Frame 18 is
// t = 0.3, half of the 0.6 period, where the elastic curve peaks at 1 + 1/8, so x is 112.5.
const EasedMoveCase kEasedMoves[] = {
    {"rate_in_half_way", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 30, 25},
    {"rate_out_half_way", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 30, 100 * kHalfRoot2},
    {"rate_in_out_quarter", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 15, 12.5f},
    {"sine_out_half_way", [](ActionInterval* a) { return EaseSineOut::create(a); }, 30, 100 * kHalfRoot2},
    {"quad_in_half_way", [](ActionInterval* a) { return EaseQuadraticActionIn::create(a); }, 30, 25},
    {"elastic_out_overshoots", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 9,
     100 * (1 + std::pow(2.0f, -1.5f))},
    {"elastic_out_with_period", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.6f); }, 18, 112.5f},
};

// ActionsTest already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class EasedActionTest : public ActionsTest, public ::testing::WithParamInterface<EasedMoveCase> {};

TEST_P(EasedActionTest, MapsProgressAndStillEndsOnTargetInTime) {
    const EasedMoveCase& c = GetParam();
    node->runAction(c.wrap(MoveTo::create(1, {100, 0})));
    frames(c.frame);
    EXPECT_NEAR(node->getPositionX(), c.expectedX, 0.05);
    // framesUntilIdle counts on from c.frame, so the sum is the whole running time: easing bends
    // the progress but must not change the 60 frames.
    EXPECT_EQ(c.frame + framesUntilIdle(node), 60);
    EXPECT_EQ(node->getPositionX(), 100);
}

INSTANTIATE_TEST_SUITE_P(Wrappers, EasedActionTest, ::testing::ValuesIn(kEasedMoves), CaseName());

TEST_F(ActionsTest, BackOutMoveOvershootsThenSettles) {
    node->runAction(EaseBackOut::create(MoveTo::create(1, {100, 0})));
    float highest = 0;
    for (int f = 0; f < 60; ++f) {
        // One frame at a time, because the peak lies in the middle of the move and would be missed
        // by looking at the end alone.
        frames(1);
        highest = std::max(highest, node->getPositionX());
    }
    EXPECT_NEAR(highest, 110, 0.5);
    EXPECT_EQ(node->getPositionX(), 100);
}

TEST_F(ActionsTest, OvershootingFadeStaysWithinOpacityRange) {
    node->setOpacity(200);
    // The fade covers 55 steps, so a 10 percent overshoot asks for about 260, above the 255 an
    // 8-bit channel can hold. Wrapped round, that would read as about 4.
    node->runAction(EaseBackOut::create(FadeTo::create(1, 255)));
    int lowest = 255;
    for (int f = 0; f < 60; ++f) {
        frames(1);
        lowest = std::min<int>(lowest, node->getOpacity());
    }
    EXPECT_GE(lowest, 200);  // a wrapped channel would drop far below the start
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ActionsTest, StoppingAnEaseStopsItsInnerAction) {
    // The test holds its own reference so that the inner action can still be asked for its target
    // after the ease has been stopped.
    Ptr<MoveBy> inner(MoveBy::create(1, {100, 0}));
    Action* eased = EaseSineIn::create(inner.get());
    node->runAction(eased);
    frames(10);
    node->stopAction(eased);
    // stopAction was given the ease alone, so a cleared target here shows that the stop was passed
    // on to the wrapped action.
    EXPECT_EQ(inner->getTarget(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

}  // namespace
