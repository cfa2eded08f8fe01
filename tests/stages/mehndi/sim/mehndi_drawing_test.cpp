// Drawing with the cone: the picked design shows where the cone's tip has passed and nowhere else,
// and a second design first covers the first with the plain limb.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stages/support/mehndi_scripts.h"

using namespace mehndiScripts;

namespace {

// The cone's box while the finger holds it at `finger`, turned with the half.
eng::Rect coneBox(const Look& look, eng::Vec2 finger) {
    const eng::Size size{180, 320};
    const float ax = kConeAnchor.x * size.width, ay = kConeAnchor.y * size.height;
    if (look.coneTurn == 180) return {finger.x - (size.width - ax), finger.y - (size.height - ay), size.width, size.height};
    return {finger.x - ax, finger.y - ay, size.width, size.height};
}

float distanceToPath(eng::Vec2 p, const std::vector<eng::Vec2>& tips) {
    float best = 1e9f;
    for (eng::Vec2 t : tips) best = std::min(best, p.distance(t));
    return best;
}

std::string holdAndShoot(eng::Vec2 slot, const Look& look, const std::vector<eng::Vec2>& tips, const char* shot) {
    std::string s = "down" + point(slot) + "\n";
    for (eng::Vec2 t : tips) s += "move" + point(t - look.brushOffset) + "\n";
    return s + "shot " + shot + "\nup" + point(tips.back() - look.brushOffset) + "\nwait 0.5\n";
}

struct StrokeCase {
    const char* name;
    const Look* look;
    bool leg;
    int design;        // 1 from the left slot, 3 from the left slot after one page
    eng::Vec2 from, to;  // the tip's stroke over the limb
};

void PrintTo(const StrokeCase& c, std::ostream* os) { *os << c.name; }

class MehndiStroke : public ::testing::TestWithParam<StrokeCase> {};

}  // namespace

TEST_P(MehndiStroke, ShowsTheDesignUnderTheTipAndNowhereElse) {
    const StrokeCase& c = GetParam();
    const auto dir = shotFolder(c.name);
    const std::vector<eng::Vec2> tips = line(c.from, c.to);
    std::string script = c.leg ? toLeg() : toHand();
    if (c.design > 2) script += tap(kNext) + kArrowSettles;
    script += "shot before.png\n" + holdAndShoot(kLeftSlot, *c.look, tips, "after.png");
    const SimResult r = runSim(script, {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_FALSE(r.findPrefix("missing")) << "a picture is missing";

    const auto before = shotPixels::load(dir / "before.png");
    const auto after = shotPixels::load(dir / "after.png");
    const auto design = asset(numbered(c.look->design, c.design));
    ASSERT_TRUE(before && after && design);
    const eng::Rect cone = coneBox(*c.look, tips.back() - c.look->brushOffset);
    const eng::Rect limb{c.look->designAt.x - c.look->limbSize.width / 2, c.look->designAt.y - c.look->limbSize.height / 2,
                         c.look->limbSize.width, c.look->limbSize.height};
    int under = 0, away = 0;
    for (eng::Vec2 p : inkPoints(*design, c.look->designAt, limb)) {
        if (cone.containsPoint(p) || p.y < 260) continue;  // under the cone, or behind the panel
        const float d = distanceToPath(p, tips);
        if (d < 12) {
            ++under;
            EXPECT_GT(shotPixels::patchDifference(*before, *after, p.x, p.y, 1), 20.0) << "no henna at " << p.x << "," << p.y;
        } else if (d > 85) {
            ++away;
            EXPECT_LT(shotPixels::patchDifference(*before, *after, p.x, p.y, 1), 2.0) << "henna at " << p.x << "," << p.y;
        }
    }
    // Enough of the design lies on both sides of the test for it to mean something.
    EXPECT_GT(under, 8);
    EXPECT_GT(away, 30);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MehndiStroke,
    ::testing::Values(
        // Left to right over the palm's mandala: the cone ends over the palm's right edge.
        StrokeCase{"HandPalm", &kHandLook, false, 1, {290, 430}, {470, 430}},
        // Right to left over the mandala on the top of the foot: the turned cone ends to the left.
        StrokeCase{"FootTop", &kLegLook, true, 3, {480, 660}, {320, 660}}),
    [](const auto& c) { return std::string(c.param.name); });

// A second design picked and drawn onto the limb covers the first at once with the plain limb, and
// shows itself only under the cone's new path.
TEST(MehndiSecondDesign, CoversTheFirstWithThePlainHandThenShowsUnderTheCone) {
    const auto dir = shotFolder("SecondDesign");
    const std::vector<eng::Vec2> palm = sweep({280, 320, 220, 230});
    // Right to left across the fingers: the cone ends over the index and middle fingers.
    const std::vector<eng::Vec2> fingers = line({500, 660}, {270, 660});
    std::string script = toHand() + "shot plain.png\n" + holdAndShoot(kLeftSlot, kHandLook, palm, "first.png") +
                         holdAndShoot(kRightSlot, kHandLook, fingers, "second.png");
    const SimResult r = runSim(script, {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto plain = shotPixels::load(dir / "plain.png");
    const auto first = shotPixels::load(dir / "first.png");
    const auto second = shotPixels::load(dir / "second.png");
    const auto design1 = asset(numbered(kHandLook.design, 1));
    const auto design2 = asset(numbered(kHandLook.design, 2));
    ASSERT_TRUE(plain && first && second && design1 && design2);
    const eng::Rect firstCone = coneBox(kHandLook, palm.back() - kHandLook.brushOffset);
    const eng::Rect cone = coneBox(kHandLook, fingers.back() - kHandLook.brushOffset);

    // The palm showed the first design; now it shows the plain hand again.
    int covered = 0;
    for (eng::Vec2 p : inkPoints(*design1, kHandLook.designAt, {290, 340, 200, 200})) {
        if (firstCone.containsPoint(p) || cone.containsPoint(p) || distanceToPath(p, fingers) < 90) continue;
        if (shotPixels::patchDifference(*plain, *first, p.x, p.y, 1) < 20) continue;  // the sweep missed it
        ++covered;
        EXPECT_LT(shotPixels::patchDifference(*plain, *second, p.x, p.y, 1), 2.0) << "first design left at " << p.x << "," << p.y;
    }
    EXPECT_GT(covered, 30);

    // Under the new path the second design shows, and only the second.
    const eng::Rect band{250, 635, 260, 50};
    int shown = 0;
    // The designs' lines are thin here: single pixels of dense ink.
    for (eng::Vec2 p : inkPoints(*design2, kHandLook.designAt, band, 2, 0, 200)) {
        if (cone.containsPoint(p)) continue;
        ++shown;
        EXPECT_GT(shotPixels::patchDifference(*plain, *second, p.x, p.y, 0), 15.0) << "no henna at " << p.x << "," << p.y;
    }
    EXPECT_GT(shown, 3);
    const std::vector<eng::Vec2> onlyFirst = [&] {
        std::vector<eng::Vec2> v;
        // Any trace of the second design, however faint, rules a point out.
        const auto inSecond = inkPoints(*design2, kHandLook.designAt, band, 2, 0, 8);
        for (eng::Vec2 p : inkPoints(*design1, kHandLook.designAt, band, 2, 0, 200)) {
            bool near = cone.containsPoint(p);
            for (eng::Vec2 q : inSecond) near = near || p.distance(q) < 8;
            if (!near) v.push_back(p);
        }
        return v;
    }();
    EXPECT_GT(onlyFirst.size(), 3u);
    for (eng::Vec2 p : onlyFirst)
        EXPECT_LT(shotPixels::patchDifference(*plain, *second, p.x, p.y, 0), 2.0) << "first design drawn at " << p.x << "," << p.y;
}

// Picking the design the canvas uncovers again takes no new snapshot: what was drawn stays, and the
// cone goes on uncovering the same design. So it does when the pair was paged away and back, or
// another design was picked in between and never drawn.
struct SameDesignCase {
    const char* name;
    const Look* look;
    bool leg;
    int design;           // 1, or 3 from the left slot after one page
    std::string between;  // after the first touch
    eng::Vec2 againSlot;  // where design 1 stands then
    eng::Vec2 firstFrom, firstTo, secondFrom, secondTo;  // the tip's two strokes
    eng::Rect area;
};

void PrintTo(const SameDesignCase& c, std::ostream* os) { *os << c.name; }

class MehndiSameDesign : public ::testing::TestWithParam<SameDesignCase> {};

TEST_P(MehndiSameDesign, PickedAgainKeepsWhatWasDrawn) {
    const SameDesignCase& c = GetParam();
    const auto dir = shotFolder(std::string("SameDesign") + c.name);
    const std::vector<eng::Vec2> first = line(c.firstFrom, c.firstTo);
    const std::vector<eng::Vec2> second = line(c.secondFrom, c.secondTo);
    const std::string script = (c.leg ? toLeg() : toHand()) + (c.design > 2 ? tap(kNext) + kArrowSettles : "") +
                               "shot plain.png\n" + drawFrom(kLeftSlot, *c.look, first) + c.between +
                               holdAndShoot(c.againSlot, *c.look, second, "again.png");
    const SimResult r = runSim(script, {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto plain = shotPixels::load(dir / "plain.png");
    const auto again = shotPixels::load(dir / "again.png");
    const auto design = asset(numbered(c.look->design, c.design));
    ASSERT_TRUE(plain && again && design);
    const eng::Rect cone = coneBox(*c.look, second.back() - c.look->brushOffset);
    int kept = 0, added = 0;
    // Single pixels of dense ink: the leg's mandala is drawn in thin lines.
    for (eng::Vec2 p : inkPoints(*design, c.look->designAt, c.area, 2, 0, 200)) {
        if (cone.containsPoint(p)) continue;
        if (distanceToPath(p, first) < 12) {
            ++kept;
            EXPECT_GT(shotPixels::patchDifference(*plain, *again, p.x, p.y, 0), 15.0) << "lost at " << p.x << "," << p.y;
        } else if (distanceToPath(p, second) < 12) {
            ++added;
            EXPECT_GT(shotPixels::patchDifference(*plain, *again, p.x, p.y, 0), 15.0) << "not drawn at " << p.x << "," << p.y;
        }
    }
    EXPECT_GT(kept, 8);
    EXPECT_GT(added, 3);
}

// Paging on and back brings the pair back with its lower number, the design drawn, on the right.
const std::string kPagedAwayAndBack = tap(kNext) + kArrowSettles + tap(kBack) + kArrowSettles;

INSTANTIATE_TEST_SUITE_P(
    Cases, MehndiSameDesign,
    ::testing::Values(
        SameDesignCase{"RightAway", &kHandLook, false, 1, "", kLeftSlot, {290, 430}, {470, 430}, {500, 700}, {280, 700},
                       {260, 300, 260, 500}},
        SameDesignCase{"AfterPagingAwayAndBack", &kHandLook, false, 1, kPagedAwayAndBack, kRightSlot, {290, 430},
                       {470, 430}, {500, 700}, {280, 700}, {260, 300, 260, 500}},
        SameDesignCase{"AfterAnotherPickLeftUndrawn", &kHandLook, false, 1, tap(kRightSlot) + "wait 0.5\n", kLeftSlot,
                       {290, 430}, {470, 430}, {500, 700}, {280, 700}, {260, 300, 260, 500}},
        // The mandala on the top of the foot, drawn from both sides.
        SameDesignCase{"LegAfterPagingAwayAndBack", &kLegLook, true, 3, kPagedAwayAndBack, kRightSlot, {480, 700},
                       {380, 700}, {480, 630}, {380, 630}, {370, 580, 130, 160}}),
    [](const auto& c) { return std::string(c.param.name); });

// A child who has learnt it on the hand does the same on the leg: a tap on a design, then a drag
// that starts on the cone where it rests, draws the design under the tip.
class MehndiConeAtRest : public ::testing::TestWithParam<bool> {};

TEST_P(MehndiConeAtRest, ATapOnADesignThenADragFromTheConeDraws) {
    const bool leg = GetParam();
    const Look& look = leg ? kLegLook : kHandLook;
    const auto dir = shotFolder(leg ? "ConeAtRestLeg" : "ConeAtRestHand");
    // Over the palm's mandala; over the one on the top of the foot, design 3 one page on.
    const std::vector<eng::Vec2> tips = leg ? line({480, 660}, {320, 660}) : line({290, 430}, {470, 430});
    std::string script = leg ? toLeg() + tap(kNext) + kArrowSettles : toHand();
    script += "shot before.png\n" + tap(kLeftSlot) + "wait 0.5\n" + holdAndShoot(look.coneRest, look, tips, "after.png");
    const SimResult r = runSim(script, {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto before = shotPixels::load(dir / "before.png");
    const auto after = shotPixels::load(dir / "after.png");
    const auto design = asset(numbered(look.design, leg ? 3 : 1));
    ASSERT_TRUE(before && after && design);

    // The cone at rest is whole on the screen.
    const eng::Rect rest = coneBox(look, look.coneRest);
    EXPECT_GE(rest.minX(), 0);
    EXPECT_GE(rest.minY(), 0);
    EXPECT_LE(rest.maxX(), 768);
    EXPECT_LE(rest.maxY(), 1024);

    const eng::Rect cone = coneBox(look, tips.back() - look.brushOffset);
    const eng::Rect limb{look.designAt.x - look.limbSize.width / 2, look.designAt.y - look.limbSize.height / 2,
                         look.limbSize.width, look.limbSize.height};
    int under = 0, drawn = 0;
    for (eng::Vec2 p : inkPoints(*design, look.designAt, limb)) {
        if (cone.containsPoint(p) || distanceToPath(p, tips) >= 12) continue;
        ++under;
        drawn += shotPixels::patchDifference(*before, *after, p.x, p.y, 1) > 20;
    }
    EXPECT_GT(under, 8);
    EXPECT_GT(drawn, under * 3 / 4) << "the drag from the cone's rest drew " << drawn << " of " << under;
}

INSTANTIATE_TEST_SUITE_P(Halves, MehndiConeAtRest, ::testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "Leg" : "Hand"); });
