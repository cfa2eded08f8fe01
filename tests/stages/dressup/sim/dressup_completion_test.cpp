// The done button comes with the eighth category used, in any order, and leads through the
// between-stage loading screen to the hand mehndi stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stages/support/dressup_scripts.h"

using namespace dressupScripts;

namespace {

struct Pick {
    int category, page, slot;
};

struct OrderCase {
    const char* name;
    std::vector<Pick> picks;  // the last one uses the eighth category
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class DressupCompletion : public ::testing::TestWithParam<OrderCase> {};

}  // namespace

TEST_P(DressupCompletion, DoneButtonLeadsOnOnlyOnceEveryCategoryIsUsed) {
    const OrderCase& c = GetParam();
    Player play;
    for (size_t i = 0; i + 1 < c.picks.size(); ++i) play.pick(c.picks[i].category, c.picks[i].page, c.picks[i].slot);
    // Seven categories used: the done button has no size yet, so a tap on it does nothing.
    play.then(tap(kDone) + "wait 1.0\n");
    const Pick& last = c.picks.back();
    play.pick(last.category, last.page, last.slot).then("wait 0.5\n" + tap(kDone) + "wait 7.0\n");

    const SimResult r = runSim(toDressup() + play.script);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const std::string lastKey = std::string("store set ") + kCategories[last.category].key + " " +
                                std::to_string(itemValue(last.category, last.page, last.slot));
    std::optional<size_t> eighth;
    for (size_t i = 0; i < r.lines.size(); ++i)
        if (r.lines[i].text() == lastKey) eighth = i;
    ASSERT_TRUE(eighth) << lastKey;
    EXPECT_EQ(r.count("analytics event DressupViewEnd"), 1u);
    const auto end = r.find("analytics event DressupViewEnd", *eighth);
    ASSERT_TRUE(end) << "the done button did not lead on after the eighth category";
    // The done button's tap is the last tap.mp3 before the leaving; the move follows 0.41 s later.
    const auto loading = r.find("scene loading_screen_complete", *end);
    ASSERT_TRUE(loading);
    // Opened from the level screen as stage 3, the stage hands over to stage 4, hand mehndi.
    const auto mehndi = r.find("log test-stage 4", *loading);
    ASSERT_TRUE(mehndi);
    EXPECT_NEAR(r.lines[*mehndi].time - r.lines[*loading].time, 5.8, 0.1);
    const auto missing = r.findPrefix("missing");
    EXPECT_FALSE(missing) << r.lines[*missing].text();
}

INSTANTIATE_TEST_SUITE_P(
    Orders, DressupCompletion,
    ::testing::Values(
        OrderCase{"ColumnOrder", {{1, 1, 0}, {2, 2, 1}, {3, 1, 2}, {4, 1, 0}, {5, 2, 0}, {6, 1, 1}, {7, 3, 0}, {8, 1, 0}}},
        // None items count as using their category; going back to the lower half for the last one.
        OrderCase{"NoneItemsAndBackwards", {{8, 1, 4}, {7, 1, 4}, {6, 1, 3}, {5, 1, 4}, {4, 1, 4}, {3, 2, 0}, {2, 1, 3}, {1, 3, 1}}},
        // Using one category again and again does not stand in for a missing one.
        OrderCase{"RepeatsDoNotCount", {{1, 1, 0}, {1, 1, 1}, {1, 2, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}, {6, 1, 0}, {6, 2, 1}, {7, 1, 0}, {8, 1, 0}}}),
    [](const auto& c) { return std::string(c.param.name); });
