// A place's ledger of monkey runs: its share in chunks, a chunk the game ended early played on, then
// runs that top up the time in the place's screen to half its budget, within their bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "tests/monkey/place_ledger.h"

using namespace monkey;

namespace {

// An outcome that played `played` events over `frames` frames, `placeFrames` of them in the place.
RunOutcome outcome(long played, long frames, long placeFrames, long placeEvents) {
    RunOutcome o;
    o.startScene = "Spa";
    o.playedEvents = played;
    o.eventFrames = frames;
    o.placeFrames = placeFrames;
    o.placeEvents = placeEvents;
    return o;
}

std::vector<long> eventsOf(const std::vector<PlannedRun>& runs) {
    std::vector<long> v;
    for (const PlannedRun& r : runs) v.push_back(r.events);
    return v;
}

}  // namespace

TEST(PlaceLedger, SharesItsEventsInChunksOfARun) {
    PlaceLedger ledger(2500, 1000);
    std::vector<PlannedRun> runs;
    while (const auto r = ledger.next()) runs.push_back(*r);
    EXPECT_EQ(eventsOf(runs), (std::vector<long>{1000, 1000, 500}));
    EXPECT_FALSE(ledger.shareDone());
}

// The game ended the run after 300 events: the chunk goes on with the 700 left, under a new seed.
TEST(PlaceLedger, PlaysOnAChunkTheGameEndedEarly) {
    PlaceLedger ledger(1000, 1000);
    const PlannedRun first = *ledger.next();
    EXPECT_FALSE(ledger.next());
    ledger.finished(first, outcome(300, 3000, 3000, 300), 3500);
    const std::optional<PlannedRun> again = ledger.next();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->events, 700);
    EXPECT_EQ(again->chunk, first.chunk);
    EXPECT_NE(again->stream, first.stream);
}

// The share's runs left the place after 20 events: runs of 2 x 20 + 10 events follow, one at a time,
// until the place's screen has had half of the 10000 frames its share took.
TEST(PlaceLedger, TopsUpTheTimeInItsScreenToHalfItsBudget) {
    PlaceLedger ledger(1000, 1000);
    ledger.finished(*ledger.next(), outcome(1000, 10000, 1000, 20), 11000);
    EXPECT_TRUE(ledger.shareDone());
    int topUps = 0;
    while (const auto r = ledger.next()) {
        EXPECT_EQ(r->chunk, -1);
        EXPECT_EQ(r->events, 2 * 20 + PlaceLedger::kMinTopUpEvents);
        EXPECT_FALSE(ledger.next()) << "a second top-up while the first runs";
        ledger.finished(*r, outcome(50, 600, 1000, 20), 1200);
        ++topUps;
    }
    // 1000 frames from the share, 1000 more a top-up: four top-ups reach 5000.
    EXPECT_EQ(topUps, 4);
    EXPECT_EQ(ledger.placeFrames(), 5000);
    EXPECT_TRUE(ledger.done());
    EXPECT_FALSE(ledger.stoppedShort());
    EXPECT_EQ(ledger.shareFrames(), 1000);
    EXPECT_EQ(ledger.budgetFrames(), 10000);
}

// A place the game always leaves at once: top-ups stop once they have cost eight times the budget.
TEST(PlaceLedger, StopsToppingUpAtItsBound) {
    PlaceLedger ledger(100, 100);
    ledger.finished(*ledger.next(), outcome(100, 1000, 10, 1), 1500);
    int topUps = 0;
    while (const auto r = ledger.next()) {
        ledger.finished(*r, outcome(12, 150, 10, 1), 700);
        ++topUps;
    }
    // 700 frames a top-up against a bound of 8000: the twelfth reaches it.
    EXPECT_EQ(topUps, 12);
    EXPECT_TRUE(ledger.done());
    EXPECT_TRUE(ledger.stoppedShort());
}

// Runs the game ends at once still cost a second each: the top-ups end.
TEST(PlaceLedger, CountsEveryTopUpAtLeastASecond) {
    PlaceLedger ledger(10, 10);
    ledger.finished(*ledger.next(), outcome(10, 600, 0, 0), 600);
    int topUps = 0;
    while (const auto r = ledger.next()) {
        ledger.finished(*r, outcome(1, 0, 0, 0), 0);
        ++topUps;
    }
    EXPECT_EQ(topUps, PlaceLedger::kTopUpCostTimes * 600 / PlaceLedger::kMinRunCostFrames);
    EXPECT_TRUE(ledger.stoppedShort());
}

// Whichever of its runs finishes first, a place plans the same runs: seeds repeat whatever the jobs.
TEST(PlaceLedger, PlansTheSameRunsWhateverOrderTheyFinishIn) {
    // The game ends the first run of the first chunk after 400 events; every other run plays out.
    const auto outcomeFor = [](const PlannedRun& r) {
        if (r.chunk < 0) return outcome(r.events, 200, 3000, 5);
        const long played = r.chunk == 0 && r.stream == 0 ? 400 : r.events;
        return outcome(played, 10 * played, 100, 5);
    };
    const auto plan = [&](bool newestFirst) {
        PlaceLedger ledger(2000, 1000);
        std::vector<PlannedRun> inFlight;
        std::vector<std::pair<uint64_t, long>> planned;
        const auto startAll = [&] {
            while (const auto r = ledger.next()) {
                inFlight.push_back(*r);
                planned.push_back({r->stream, r->events});
            }
        };
        startAll();
        while (!inFlight.empty()) {
            const auto at = newestFirst ? inFlight.end() - 1 : inFlight.begin();
            const PlannedRun r = *at;
            inFlight.erase(at);
            ledger.finished(r, outcomeFor(r), 10000);
            startAll();
        }
        EXPECT_TRUE(ledger.done());
        std::sort(planned.begin(), planned.end());
        return planned;
    };
    const auto oldestFirst = plan(false);
    EXPECT_EQ(oldestFirst, plan(true));
    // Two chunks, the first played on with 600 events, then top-ups.
    EXPECT_GT(oldestFirst.size(), 3u);
}
