// Soap and mask strokes: how many rub points one stroke must cover, and what the reveal canvas shows
// of a stroke half done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stages/support/shot_pixels.h"
#include "tests/stages/support/spa_scripts.h"

using namespace spaScripts;

namespace {

constexpr const char* kSparkle = "sfx play object_tap_sparkle.mp3";

size_t sparklesInSpa(const SimResult& r) {
    const auto spa = r.find("scene Spa");
    if (!spa) return 0;
    size_t n = 0;
    for (size_t i = *spa; i < r.lines.size(); ++i) n += r.lines[i].text().starts_with(kSparkle);
    return n;
}

std::vector<eng::Vec2> lifted(std::vector<eng::Vec2> points, float lift) {
    for (auto& p : points) p.y -= lift;
    return points;
}

struct RubCase {
    const char* name;
    bool mask;  // page 2's mask brush instead of page 1's soap
    std::vector<std::vector<eng::Vec2>> strokes;
    size_t sparkles;
};

void PrintTo(const RubCase& c, std::ostream* os) { *os << c.name; }

class SpaRubCoverage : public ::testing::TestWithParam<RubCase> {};

}  // namespace

TEST_P(SpaRubCoverage, FortyRubPointsInOneStrokeFinishTheStep) {
    const RubCase& c = GetParam();
    std::string script = toSpa();
    if (c.mask) script += tap(kNext) + kPageTurns;
    for (const auto& points : c.strokes)
        script += stroke(c.mask ? kMaskBowl : kSoap, c.mask ? lifted(points, kBrushLift) : points) + kToolReturns;
    const SimResult r = runSim(script);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(sparklesInSpa(r), c.sparkles);
    // The rubbing sound ran while the tool was over the face.
    EXPECT_TRUE(r.findPrefix(c.mask ? "sfx play applying_mask.mp3" : "sfx play soap_mask.mp3"));
}

std::vector<eng::Vec2> withoutLastRepeat(int n) {
    auto points = rubPointsInOrder(n);
    points.pop_back();
    return points;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpaRubCoverage,
    ::testing::Values(
        RubCase{"SoapThirtyNinePointsFinishNothing", false, {rubPointsInOrder(39)}, 0},
        RubCase{"SoapFortyPointsSparkle", false, {rubPointsInOrder(40)}, 1},
        // The probe trails the finger by one move: without a last move that repeats its point
        // (one dab at that point, and a rub test), the 40th point is not counted.
        RubCase{"SoapFortiethPointNeedsTheRepeatedMove", false, {withoutLastRepeat(40)}, 0},
        RubCase{"SoapCountStartsAgainWithEveryStroke", false, {rubPointsInOrder(39), rubPointsInOrder(39)}, 0},
        // Rubbing one spot over and over counts only the points around it, each once.
        RubCase{"SoapRubbingOneSpotNeverFinishes", false,
                {[] {
                    std::vector<eng::Vec2> v;
                    for (int i = 0; i < 60; ++i) v.push_back(kRubPoints[19] + eng::Vec2{float(i % 2) * 6, 0});
                    return v;
                }()},
                0},
        RubCase{"SoapZigzagAcrossTheFaceSparkles", false, {zigzag(0)}, 1},
        RubCase{"MaskThirtyNinePointsFinishNothing", true, {rubPointsInOrder(39)}, 0},
        RubCase{"MaskFortyPointsSparkle", true, {rubPointsInOrder(40)}, 1}),
    [](const auto& c) { return std::string(c.param.name); });

// A stroke stopped halfway: the foam or mask shows where the finger went and nowhere else yet.
struct HalfStrokeCase {
    const char* name;
    bool mask;
};

void PrintTo(const HalfStrokeCase& c, std::ostream* os) { *os << c.name; }

class SpaHalfStroke : public ::testing::TestWithParam<HalfStrokeCase> {};

TEST_P(SpaHalfStroke, ShowsTheLayerOnlyWhereRubbed) {
    const bool mask = GetParam().mask;
    const auto dir = shotPixels::shotFolder(GetParam().name);
    const float lift = mask ? kBrushLift : 0;
    // The upper half of the face rubbed, from the forehead down to the eyes.
    std::vector<eng::Vec2> upper;
    for (float y : {775.0f, 740.0f, 705.0f})
        for (float x = 250; x <= 515; x += 10) upper.push_back({x, y - lift});
    std::string script = toSpa();
    if (mask) script += tap(kNext) + kPageTurns;
    script += "shot before.png\ndown" + point(mask ? kMaskBowl : kSoap) + "\n";
    for (eng::Vec2 p : upper) script += "move" + point(p) + "\n";
    script += "shot half.png\nup" + point(upper.back()) + "\n";
    const SimResult r = runSim(script, {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto before = shotPixels::load(dir / "before.png");
    const auto half = shotPixels::load(dir / "half.png");
    ASSERT_TRUE(before && half);
    // Rubbed: the forehead between the brows and the hair line.
    EXPECT_GT(shotPixels::patchDifference(*before, *half, 455, 745), 20.0);
    // Not yet rubbed: the cheeks and chin, away from the tool that rests under the finger.
    EXPECT_LT(shotPixels::patchDifference(*before, *half, 300, 470), 2.0);
    EXPECT_LT(shotPixels::patchDifference(*before, *half, 480, 500), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpaHalfStroke,
                         ::testing::Values(HalfStrokeCase{"Soap", false}, HalfStrokeCase{"Mask", true}),
                         [](const auto& c) { return std::string(c.param.name); });
