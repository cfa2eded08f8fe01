// What drawing henna sounds like: the drawing loop runs only while the cone moves over skin, and
// however a stroke ends (the finger rests, leaves the skin, lifts, the back key, the app going to
// the background) the loop stops with it; a design drawn whole is celebrated with the chime once.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "stages/mehndi/mehndi_feedback.h"
#include "tests/stages/support/mehndi_scripts.h"

using namespace mehndiScripts;

namespace {

const std::string kLoopPlay = std::string("sfx play ") + mehndiFeedback::kDrawingSound;

// Every start of the drawing loop is stopped before the next starts and before the run ends, by
// its own id; returns the index of each stop line.
std::vector<size_t> checkEveryStartStops(const SimResult& r) {
    std::vector<size_t> stops;
    std::optional<std::string> live;  // the live loop's id
    for (size_t i = 0; i < r.lines.size(); ++i) {
        const std::string text = r.lines[i].text();
        if (text.rfind(kLoopPlay, 0) == 0) {
            EXPECT_FALSE(live) << "started again while playing, line " << i;
            const size_t id = text.find("id=");
            live = text.substr(id + 3, text.find(' ', id) - id - 3);
        } else if (live && text == "sfx stop id=" + *live) {
            live.reset();
            stops.push_back(i);
        }
    }
    EXPECT_FALSE(live) << "the drawing sound was left playing";
    return stops;
}

// Over the palm, the cone's tip left to right and back.
std::string strokeOverPalm() {
    std::string s;
    for (eng::Vec2 t : line({300, 420}, {460, 420})) s += "move" + point(t - kHandLook.brushOffset) + "\n";
    return s;
}

struct EndingCase {
    const char* name;
    std::string ending;  // after a stroke over the palm, the finger still down
    const char* marker;  // the loop has stopped by this line
    bool earlier;        // and at an earlier frame than it, not with it
    size_t starts;       // how often the loop starts in all
};

void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

class MehndiDrawingSound : public ::testing::TestWithParam<EndingCase> {};

}  // namespace

TEST_P(MehndiDrawingSound, StopsWhenTheStrokeDoes) {
    const EndingCase& c = GetParam();
    const std::string script = toHand() + "down" + point(kLeftSlot) + "\n" + strokeOverPalm() + c.ending + "wait 0.5\n";
    const SimResult r = runSim(script);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const std::vector<size_t> stops = checkEveryStartStops(r);
    ASSERT_FALSE(stops.empty()) << "the stroke over the palm made no drawing sound";
    EXPECT_EQ(r.countPrefix(kLoopPlay), c.starts);
    const auto start = r.findPrefix(kLoopPlay);
    const auto marker = r.find(c.marker, *start);
    ASSERT_TRUE(marker) << c.marker;
    EXPECT_LT(stops.front(), *marker) << "still playing at " << c.marker;
    if (c.earlier) {
        EXPECT_LT(r.lines[stops.front()].time, r.lines[*marker].time) << "stopped only with " << c.marker;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, MehndiDrawingSound,
    ::testing::Values(
        // The finger holds still on the palm: the loop stops on its own before the finger moves on
        // (the hand logs each lift), and the next stroke starts it again.
        EndingCase{"Rests", "wait 0.4\n" + strokeOverPalm() + "up 410 570\n", "log Vec2(410.00,570.00)", true, 2},
        // Off the hand, onto the backdrop to its right, the finger still down.
        EndingCase{"LeavesTheSkin", "move 720 600\nmove 740 600\nmove 760 600\nwait 0.1\nup 760 600\n",
                   "log Vec2(760.00,600.00)", true, 1},
        EndingCase{"Lifts", "up 510 570\n", "log Vec2(510.00,570.00)", false, 1},
        // The back key opens the exit pop-up, which pauses everything first.
        EndingCase{"BackKey", "key back\n", "sfx pause-all", false, 1},
        EndingCase{"Background", "background\nwait 0.3\nforeground\n", "app foreground", false, 1}),
    [](const auto& c) { return std::string(c.param.name); });

// A design drawn whole (nine in ten of its covered pixels uncovered) is celebrated once, however
// long the child goes on drawing it; the next design picked and drawn whole is celebrated again.
TEST(MehndiDrawnDesign, IsCelebratedOncePerDesign) {
    const std::vector<eng::Vec2> whole = sweep({160, 60, 450, 770}, 30);
    const std::vector<eng::Vec2> again = line({300, 420}, {460, 420});
    const std::string script = toHand() + drawFrom(kLeftSlot, kHandLook, {whole.begin(), whole.begin() + 80}) +
                               drawFrom(kLeftSlot, kHandLook, whole) +
                               drawFrom(kLeftSlot, kHandLook, again) + drawFrom(kRightSlot, kHandLook, whole) + "wait 1\n";
    const SimResult r = runSim(script);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    checkEveryStartStops(r);
    EXPECT_FALSE(r.findPrefix("missing")) << "a sound is missing";
    EXPECT_EQ(r.countPrefix("log design"), 2u);
    const auto first = r.find("log design 1 drawn");
    const auto second = r.find("log design 2 drawn");
    ASSERT_TRUE(first && second);
    // A part of the design drawn (the first stroke, up to its lift) is not the design drawn.
    const auto firstLift = r.findPrefix("log Vec2(");
    ASSERT_TRUE(firstLift);
    EXPECT_GT(*first, *firstLift);
    EXPECT_LT(*first, *second);
    EXPECT_EQ(r.countPrefix(std::string("sfx play ") + mehndiFeedback::kDrawnChime), 2u);
}
