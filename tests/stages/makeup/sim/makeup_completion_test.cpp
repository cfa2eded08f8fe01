// Completion of the makeup stage: the thirteenth category used shows the done button and raises the
// stored progress once a visit; the done button leads through the loading screen, once however
// often it is tapped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/stages/support/makeup_scripts.h"

using namespace makeupScripts;

namespace {

// One pick in each category, in the given order of categories; each category's first thumbnail.
std::string pickEveryCategory(const std::vector<int>& order) {
    std::string s;
    Place at;
    for (int c : order) s += openCategory(c, at) + pick(c, kItemPages[c].pages[0].items[0]);
    return s;
}

std::vector<int> forward() {
    std::vector<int> order;
    for (int c = 1; c <= kCategoryCount; ++c) order.push_back(c);
    return order;
}

const eng::Vec2 kDone = kDoneButton;

std::filesystem::path dataFolder(const std::string& name, const char* settings) {
    const auto dir = std::filesystem::current_path() / "makeup_data" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (settings) std::ofstream(dir / "settings.json") << settings;
    return dir;
}

struct CompletionCase {
    const char* name;
    std::vector<int> order;
    const char* storedBefore;  // settings file, or nullptr for none
    int expected;              // the progress counter written
};

void PrintTo(const CompletionCase& c, std::ostream* os) { *os << c.name; }

class MakeupCompletion : public ::testing::TestWithParam<CompletionCase> {};

}  // namespace

// The counter goes up by exactly one at the thirteenth category's pick, never at the picks before
// it, and not again at a fourteenth.
TEST_P(MakeupCompletion, ThirteenthCategoryRaisesTheProgressOnce) {
    const CompletionCase& c = GetParam();
    const int last = c.order.back();
    const std::string again = pick(last, kItemPages[last].pages[0].items[1]);
    const auto data = dataFolder(c.name, c.storedBefore);
    const SimResult r = runSim(toMakeup() + pickEveryCategory(c.order) + again, {"--data", data.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto opened = r.find("scene Mackup");
    ASSERT_TRUE(opened);
    std::vector<size_t> sparkles;
    for (size_t i = *opened; i < r.lines.size(); ++i)
        if (r.lines[i].text().rfind("sfx play object_tap_sparkle.mp3 ", 0) == 0) sparkles.push_back(i);
    ASSERT_EQ(sparkles.size(), c.order.size() + 1);
    const std::string raised = "store set LevelComplet " + std::to_string(c.expected);
    const auto set = r.find(raised, *opened);
    ASSERT_TRUE(set) << [&] {
        std::string stores;
        for (const std::string& t : r.texts("store")) stores += t + "; ";
        return stores;
    }();
    EXPECT_GT(*set, sparkles[c.order.size() - 1]);
    EXPECT_LT(*set, sparkles.back());
    EXPECT_EQ(r.lines[*set + 1].text(), "store flush");
    EXPECT_EQ(r.countPrefix("store set LevelComplet ", *opened), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, MakeupCompletion,
                         ::testing::Values(CompletionCase{"FirstEver", forward(), nullptr, 1},
                                           CompletionCase{"AfterTheSpa", forward(), "{\"LevelComplet\": 2}", 3},
                                           CompletionCase{"BackwardOrder",
                                                          {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                                                          nullptr, 1},
                                           // A counter at the top of its range stays there, never wraps negative.
                                           CompletionCase{"AtTheTopOfItsRange", forward(),
                                                          "{\"LevelComplet\": 2147483647}", 2147483647}),
                         [](const auto& c) { return std::string(c.param.name); });

// Twelve categories leave the done button at scale 0: a tap where it will be does nothing.
TEST(MakeupDoneButton, IsNotThereBeforeCompletion) {
    std::vector<int> twelve = forward();
    twelve.pop_back();
    const SimResult r = runSim(toMakeup() + pickEveryCategory(twelve) + "wait 0.5\n" + tap(kDone) + "wait 1\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_FALSE(r.findPrefix("store set LevelComplet "));
    EXPECT_FALSE(r.find("analytics event MackupViewEnd"));
    EXPECT_EQ(r.count("scene loading_screen_complete"), 0u);
}

struct DoneCase {
    const char* name;
    std::string taps;
};

void PrintTo(const DoneCase& c, std::ostream* os) { *os << c.name; }

class MakeupDone : public ::testing::TestWithParam<DoneCase> {};

// The tap hands over 0.41 s later: the end of the visit is logged, the next stage is dress-up, and
// the loading screen shows; a second tap while the first waits schedules nothing more.
TEST_P(MakeupDone, LeadsThroughTheLoadingScreenOnce) {
    const SimResult r = runSim(toMakeup() + pickEveryCategory(forward()) + "wait 0.5\n" + GetParam().taps + "wait 1\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto raised = r.findPrefix("store set LevelComplet ");
    ASSERT_TRUE(raised);
    const auto tapSound = r.findPrefix("sfx play tap.mp3 ", *raised);
    ASSERT_TRUE(tapSound);
    ASSERT_EQ(r.count("analytics event MackupViewEnd"), 1u);
    const auto end = r.find("analytics event MackupViewEnd");
    EXPECT_NEAR(r.lines[*end].time - r.lines[*tapSound].time, 0.41, 0.03);
    const auto loading = r.find("scene loading_screen_complete", *end);
    ASSERT_TRUE(loading);
    EXPECT_EQ(r.count("scene loading_screen_complete"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, MakeupDone,
                         ::testing::Values(DoneCase{"OneTap", tap(kDone)},
                                           DoneCase{"DoubleTap", tap(kDone) + "wait 0.1\n" + tap(kDone)}),
                         [](const auto& c) { return std::string(c.param.name); });
