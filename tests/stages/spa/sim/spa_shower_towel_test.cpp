// Shower and towel on page 1: what each finishes depending on what came before it.
#include <gtest/gtest.h>

#include <string>

#include "tests/stages/support/shot_pixels.h"
#include "tests/stages/support/spa_scripts.h"

using namespace spaScripts;

namespace {

size_t sparklesInSpa(const SimResult& r) {
    const auto spa = r.find("scene Spa");
    if (!spa) return 0;
    size_t n = 0;
    for (size_t i = *spa; i < r.lines.size(); ++i)
        n += r.lines[i].text().starts_with("sfx play object_tap_sparkle.mp3");
    return n;
}

const std::string kSoapStroke = stroke(kSoap, zigzag(0)) + kToolReturns;
const std::string kShowerStroke = stroke(kShower, zigzag(kShowerLift, 2)) + kToolReturns;
const std::string kTowelStroke = stroke(kTowel, towelRub()) + kToolReturns;

struct WashCase {
    const char* name;
    std::string steps;
    size_t sparkles;
    bool dirtGone;  // the forehead's dirt washed off
};

void PrintTo(const WashCase& c, std::ostream* os) { *os << c.name; }

class SpaWash : public ::testing::TestWithParam<WashCase> {};

}  // namespace

TEST_P(SpaWash, StepsFinishOnlyInTheirOrder) {
    const WashCase& c = GetParam();
    const auto dir = shotPixels::shotFolder(std::string("Wash") + c.name);
    const SimResult r = runSim(toSpa() + "shot before.png\n" + c.steps + "wait 0.5\nshot after.png\n",
                               {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(sparklesInSpa(r), c.sparkles);
    const auto before = shotPixels::load(dir / "before.png");
    const auto after = shotPixels::load(dir / "after.png");
    ASSERT_TRUE(before && after);
    // The forehead between the hair line and the brows, clear of drops and hands: page 1's dirt is
    // one faint layer of the four, so washing it off changes the colour a little but surely.
    const double change = shotPixels::patchDifference(*before, *after, 360, 730, 15);
    if (c.dirtGone)
        EXPECT_GT(change, 2.5);
    else
        EXPECT_LT(change, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpaWash,
    ::testing::Values(
        // Without the soap the shower still wets the face and finishes, but the dirt stays.
        WashCase{"ShowerBeforeTheSoapFadesNothing", kShowerStroke, 1, false},
        WashCase{"ShowerAfterTheSoapWashesTheDirtOff", kSoapStroke + kShowerStroke, 2, true},
        // The drops rise one step a move: a short shower does not wet the face enough to finish.
        WashCase{"ShortShowerFinishesNothing", stroke(kShower, zigzag(kShowerLift, 1, 30)) + kToolReturns, 0, false},
        WashCase{"TowelBeforeTheDropsAreRaisedWipesNothing", kTowelStroke, 0, false},
        WashCase{"TowelAfterTheShowerDriesTheFace", kShowerStroke + kTowelStroke, 2, false},
        WashCase{"TowelFinishesOncePerPage", kShowerStroke + kTowelStroke + kTowelStroke, 2, false},
        WashCase{"WholePageSoapShowerTowel", kSoapStroke + kShowerStroke + kTowelStroke, 3, true}),
    [](const auto& c) { return std::string(c.param.name); });
