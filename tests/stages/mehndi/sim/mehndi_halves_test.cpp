// The two halves: what each tells analytics and the ad host as it opens, the button that leads to
// the other half (once per press), each half's last design shown in full on entry, and the back key.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/stages/support/mehndi_scripts.h"

using namespace mehndiScripts;

namespace {

struct HalfCase {
    const char* name;
    bool leg;
    const char* scene;
    const char* screen;
};

void PrintTo(const HalfCase& c, std::ostream* os) { *os << c.name; }

const HalfCase kHalfCases[] = {{"Hand", false, "scene HandMahendi", "HandMahendiView"},
                               {"Leg", true, "scene Lag_Mahendi", "LagMahendiView"}};

class MehndiHalves : public ::testing::TestWithParam<HalfCase> {};

}  // namespace

TEST_P(MehndiHalves, OpenWithTheirAnalyticsNamesAndTopBanner) {
    const HalfCase& c = GetParam();
    const SimResult r = runSim((c.leg ? toLeg() : toHand()) + "wait 1.2\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const std::string screen = c.screen;
    EXPECT_TRUE(r.inOrder({"analytics screen " + screen, "analytics event " + screen + "Start", "ad bannerAdTop", c.scene}));
    // The banner check runs every second while the half lives.
    const auto shown = r.find(c.scene);
    ASSERT_TRUE(shown);
    size_t checks = 0;
    for (size_t i = *shown; i < r.lines.size(); ++i) checks += r.lines[i].text() == "ad bannerHeight";
    EXPECT_GE(checks, 1u);
}

// Only the hand writes each touch it ends to the debug log, in window coordinates.
TEST_P(MehndiHalves, LogTheTouchEndOnlyOnTheHand) {
    const HalfCase& c = GetParam();
    const SimResult r = runSim((c.leg ? toLeg() : toHand()) + "tap 600 500\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto shown = r.find(c.scene);
    ASSERT_TRUE(shown);
    EXPECT_EQ(bool(r.find("log Vec2(600.00,500.00)", *shown)), !c.leg);
}

// The back key opens one exit pop-up over the half; No goes on playing; Yes leads to the level
// screen, whose centred stage is still the mehndi.
TEST_P(MehndiHalves, BackKeyOpensTheExitPopUpOnce) {
    const HalfCase& c = GetParam();
    const std::string script = (c.leg ? toLeg() : toHand()) + "key back\nwait 0.3\nkey back\nwait 0.3\n" +
                               screenScripts::kNo + "wait 0.3\n" + tap(kLeftSlot) + "wait 0.5\nkey back\nwait 0.3\n" +
                               screenScripts::kYes + "wait 1.5\n" + screenScripts::kCentredPicture + "wait 1.0\n";
    const SimResult r = runSim(script);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto shown = r.find(c.scene);
    ASSERT_TRUE(shown);
    const auto first = r.find("analytics screen ExitScreen", *shown);
    ASSERT_TRUE(first);
    // The second press only stops the effects and taps.
    const auto resumed = r.find("music resume", *first);
    ASSERT_TRUE(resumed);
    size_t popUps = 0;
    for (size_t i = *first; i < *resumed; ++i) popUps += r.lines[i].text() == "analytics screen ExitScreen";
    EXPECT_EQ(popUps, 1u);
    // After No the thumbnails take touches again.
    const auto picked = r.findPrefix("sfx play tap.mp3", *resumed);
    const auto second = r.find("analytics screen ExitScreen", *resumed);
    ASSERT_TRUE(picked && second);
    EXPECT_LT(*picked, *second);
    const auto level = r.find("scene LevelScreen", *second);
    ASSERT_TRUE(level);
    EXPECT_TRUE(r.find("scene HandMahendi", *level)) << "the level screen no longer centres the mehndi";
}

INSTANTIATE_TEST_SUITE_P(Cases, MehndiHalves, ::testing::ValuesIn(kHalfCases),
                         [](const auto& c) { return std::string(c.param.name); });

// The button to the other half leads on once however often it is pressed, and the halves take
// turns without end.
TEST(MehndiSwap, EachPressLeadsOnceAndTheHalvesAlternate) {
    const std::string script = toHand() + tap(kSwap) + "wait 0.1\n" + tap(kSwap) + kSwapSettles + tap(kSwap) +
                               "wait 0.1\n" + tap(kSwap) + kSwapSettles + tap(kSwap) + kSwapSettles;
    const SimResult r = runSim(script);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.texts("scene"), (std::vector<std::string>{"scene Loding_Screen_zeltrix", "scene MainScreen", "scene LevelScreen",
                                                           "scene HandMahendi", "scene Lag_Mahendi", "scene HandMahendi",
                                                           "scene Lag_Mahendi"}));
    EXPECT_EQ(r.count("analytics event HandMahendiViewEnd"), 2u);
    EXPECT_EQ(r.count("analytics event LagMahendiViewEnd"), 1u);
    EXPECT_TRUE(r.inOrder({"analytics event HandMahendiViewEnd", "scene Lag_Mahendi", "analytics event LagMahendiViewEnd",
                           "scene HandMahendi"}));
}

// Each half keeps its own last design: coming back, it shows that design in full, also where the
// cone never went, and the other half's drawing does not change it.
TEST(MehndiSwap, EachHalfShowsItsOwnLastDesignInFullOnEntry) {
    const auto dir = shotFolder("LastDesigns");
    const std::vector<eng::Vec2> handStroke = line({300, 430}, {460, 430});
    const std::vector<eng::Vec2> legStroke = line({480, 660}, {340, 660});
    std::string script = toHand() + "shot hand_plain.png\n" + tap(kNext) + kArrowSettles +
                         drawFrom(kLeftSlot, kHandLook, handStroke) + tap(kSwap) + kSwapSettles + "shot leg_plain.png\n" +
                         drawFrom(kRightSlot, kLegLook, legStroke) + tap(kSwap) + kSwapSettles + "shot hand_again.png\n" +
                         tap(kSwap) + kSwapSettles + "shot leg_again.png\n";
    const SimResult r = runSim(script, {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;

    struct Check {
        const char* plain;
        const char* again;
        const Look* look;
        int design;
        eng::Rect away;  // far from the stroke, the cone's rest and the hint hand
    };
    for (const Check& c : {Check{"hand_plain.png", "hand_again.png", &kHandLook, 3, {250, 640, 280, 160}},
                           Check{"leg_plain.png", "leg_again.png", &kLegLook, 2, {300, 310, 160, 170}}}) {
        const auto plain = shotPixels::load(dir / c.plain);
        const auto again = shotPixels::load(dir / c.again);
        const auto design = asset(numbered(c.look->design, c.design));
        ASSERT_TRUE(plain && again && design);
        int checked = 0;
        for (eng::Vec2 p : inkPoints(*design, c.look->designAt, c.away, 3)) {
            ++checked;
            EXPECT_GT(shotPixels::patchDifference(*plain, *again, p.x, p.y, 1), 15.0)
                << c.again << ": no henna at " << p.x << "," << p.y;
        }
        EXPECT_GT(checked, 10) << c.again;
    }
}

// The icon ad: the hand shows a loaded one only under a banner of 21 pixels or more, the leg
// whenever it is loaded; both put it at (-2000, -1989) lowered by the banner's share of the screen.
struct IconAdCase {
    const char* name;
    bool leg;
    std::vector<std::string> flags;
    const char* expected;  // the host's icon rectangle: top, left, height and width in window pixels
};

void PrintTo(const IconAdCase& c, std::ostream* os) { *os << c.name; }

class MehndiIconAd : public ::testing::TestWithParam<IconAdCase> {};

TEST_P(MehndiIconAd, IsSettledWhileTheHalfBuilds) {
    const IconAdCase& c = GetParam();
    const SimResult r = runSim(c.leg ? toLeg() : toHand(), c.flags);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto built = r.find(c.leg ? "analytics screen LagMahendiView" : "analytics screen HandMahendiView");
    ASSERT_TRUE(built);
    const auto icon = r.findPrefix("ad showIconAd", *built);
    ASSERT_TRUE(icon);
    EXPECT_EQ(r.lines[*icon].text(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MehndiIconAd,
    ::testing::Values(
        IconAdCase{"HandNotLoaded", false, {"--banner", "50"}, "ad showIconAd 1024 0 0 0"},
        IconAdCase{"HandLoadedWithoutBanner", false, {"--icon-ad"}, "ad showIconAd 1024 0 0 0"},
        IconAdCase{"HandLoadedUnderASmallBanner", false, {"--icon-ad", "--banner", "20"}, "ad showIconAd 1024 0 0 0"},
        // y = -1989 + 1989 x 50 / 1024 = -1891.88; top = 1024 + 1891.88 - 50.
        IconAdCase{"HandLoadedUnderABanner", false, {"--icon-ad", "--banner", "50"}, "ad showIconAd 2865 -2050 100 100"},
        IconAdCase{"LegLoadedWithoutBanner", true, {"--icon-ad"}, "ad showIconAd 2963 -2050 100 100"},
        IconAdCase{"LegNotLoaded", true, {}, "ad showIconAd 1024 0 0 0"}),
    [](const auto& c) { return std::string(c.param.name); });

// Letting go of the cone rests it on the limb and starts the hint hand's demonstration: on the hand
// it strokes on a side picked at random, on the leg always on the same one.
TEST(MehndiHint, ShowsTheStrokeOnARandomSideOfTheHandAndOneSideOfTheLeg) {
    struct Side {
        const char* name;
        eng::Vec2 at;
    };
    const Side handSides[] = {{"left", {248.04f, 587.67f}}, {"right", {548.04f, 587.67f}}};
    std::set<std::string> seen;
    // The leg takes no random draw, so one seed shows it; the hand's side changes with the seed.
    for (int seed = 1; seed <= 4; ++seed)
        for (bool leg : {false, true}) {
            if (leg && seed > 1) continue;
            const auto dir = shotFolder("Hint" + std::to_string(seed) + (leg ? "Leg" : "Hand"));
            // The stroke's top is reached 0.6 s after the cone is let go.
            const std::string script = (leg ? toLeg() : toHand()) + "shot idle.png\n" + tap(kLeftSlot) + "wait 0.6\nshot hint.png\n";
            const SimResult r = runSim(script, {"--shots", dir.string(), "--seed", std::to_string(seed)});
            ASSERT_EQ(r.exitCode, 0) << r.errors;
            const auto idle = shotPixels::load(dir / "idle.png");
            const auto hint = shotPixels::load(dir / "hint.png");
            ASSERT_TRUE(idle && hint);
            auto shows = [&](eng::Vec2 p) { return shotPixels::patchDifference(*idle, *hint, p.x, p.y, 12) > 20; };
            if (leg) {
                const mehndiLayout::HintDemo& demo = mehndiLayout::kLeg.hint;
                EXPECT_TRUE(shows({demo.sides[0].x, demo.strokeTopY})) << "seed " << seed;
                continue;
            }
            const bool left = shows(handSides[0].at), right = shows(handSides[1].at);
            EXPECT_NE(left, right) << "seed " << seed << ": the hand must be on exactly one side";
            seen.insert(left ? "left" : "right");
        }
    EXPECT_EQ(seen.size(), 2u) << "four seeds never picked the other side";
}
