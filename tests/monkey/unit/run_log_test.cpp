// What the monkey reads from a run's event log: the screen its random events began on, how long
// they stayed there, and where the game ended itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/monkey/run_log.h"

using namespace monkey;

namespace {

struct OutcomeCase {
    const char* name;
    std::string log;
    std::vector<long> eventStarts;
    long scriptEnd;
    RunOutcome expected;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class RunLog : public ::testing::TestWithParam<OutcomeCase> {};

}  // namespace

TEST_P(RunLog, ReadsTheStartScreenAndTheTimeSpentThere) {
    const OutcomeCase& c = GetParam();
    const RunOutcome got = outcomeOf(readLogMarks(c.log), c.eventStarts, c.scriptEnd);
    EXPECT_EQ(got.startScene, c.expected.startScene);
    EXPECT_EQ(got.playedEvents, c.expected.playedEvents);
    EXPECT_EQ(got.eventFrames, c.expected.eventFrames);
    EXPECT_EQ(got.placeFrames, c.expected.placeFrames);
    EXPECT_EQ(got.placeEvents, c.expected.placeEvents);
}

// Frames are game time at 60 a second: 10.000 s is frame 600.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunLog,
    ::testing::Values(
        OutcomeCase{"StaysToTheEnd",
                    "0.000 app launch\n0.000 scene Loding_Screen_zeltrix\n8.817 scene MainScreen\n9.000 sfx play tap.mp3 id=3\n",
                    {600, 640, 660}, 700, {"MainScreen", 3, 100, 100, 3}},
        OutcomeCase{"LeavesOnATap",
                    "0.000 scene Loding_Screen_zeltrix\n8.817 scene MainScreen\n10.833 scene LevelScreen\n12.000 scene Spa\n",
                    {600, 640, 660}, 760, {"MainScreen", 3, 160, 50, 2}},
        // The first scene after the start is the one that counts, whatever comes back later.
        OutcomeCase{"LeavesAndComesBack",
                    "0.000 scene HandMahendi\n10.500 scene Lag_Mahendi\n11.000 scene HandMahendi\n",
                    {600, 620, 640, 700}, 760, {"HandMahendi", 4, 160, 30, 2}},
        // The events begun before the game ended count as played; the time ends there too.
        OutcomeCase{"GameEndsItself", "0.000 scene MainScreen\n10.500 app end\n", {600, 620, 640}, 700,
                    {"MainScreen", 2, 30, 30, 2}},
        // A scene that came in on the events' first frame is where they began.
        OutcomeCase{"SceneOnTheFirstEventsFrame", "0.000 scene LevelScreen\n10.000 scene Spa\n", {600, 610}, 640,
                    {"Spa", 2, 40, 40, 2}},
        OutcomeCase{"NoEvents", "0.000 scene MainScreen\n", {}, 600, {"", 0, 0, 0, 0}}),
    [](const auto& c) { return std::string(c.param.name); });
