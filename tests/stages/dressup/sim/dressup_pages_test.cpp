// The category column, the item pages and the touch gate, followed through the keys each pick
// writes: a thumbnail's pick saves its own number, so a pick shows which page was on show.
#include <gtest/gtest.h>

#include <string>

#include "tests/stages/support/dressup_scripts.h"

using namespace dressupScripts;

namespace {

std::string keyLine(int c, int value) { return std::string("store set ") + kCategories[c].key + " " + std::to_string(value); }

// Every "store set" line of one key the stage wrote, in order (the resets before it write too).
std::vector<std::string> writesOf(const SimResult& r, int c) {
    std::vector<std::string> out;
    const std::string prefix = std::string("store set ") + kCategories[c].key + " ";
    const auto stage = r.find("scene Dressup");
    for (size_t i = stage ? *stage : r.lines.size(); i < r.lines.size(); ++i)
        if (r.lines[i].text().rfind(prefix, 0) == 0) out.push_back(r.lines[i].text().substr(10));
    return out;
}

class DressupPages : public ::testing::TestWithParam<int> {};

}  // namespace

// Each page of each category, on both halves of the column: the lowest and the highest thumbnail
// of every page pick their own item, and the forward arrow stops at the last page.
TEST_P(DressupPages, EveryPageOffersItsOwnItems) {
    const int c = GetParam();
    const CategoryItems& cat = kCategories[c];
    Player play;
    std::vector<std::string> expected;
    for (int page = 1; page <= cat.pageCount; ++page) {
        const ItemPage& items = cat.pages[page - 1];
        const int count = items.last - items.first + 1 + (items.extraPicture ? 1 : 0);
        for (int slot : {0, count - 1}) {
            play.pick(c, page, slot);
            expected.push_back(std::string(cat.key) + " " + std::to_string(itemValue(c, page, slot)));
        }
    }
    // On the last page the forward arrow is disabled: a tap on it leaves that page showing.
    play.then(tap(kSideNext) + kPageTurns + tap(itemSlot(c, cat.pageCount, 0)) + kItemApplies);
    expected.push_back(std::string(cat.key) + " " + std::to_string(itemValue(c, cat.pageCount, 0)));

    const SimResult r = runSim(toDressup() + play.script);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(writesOf(r, c), expected);
    // Every write of the stage is saved at once.
    const auto stage = r.find("scene Dressup");
    ASSERT_TRUE(stage);
    for (size_t i = *stage; i < r.lines.size(); ++i)
        if (r.lines[i].kind == "store" && r.lines[i].words.rfind("set ", 0) == 0) {
            ASSERT_LT(i + 1, r.lines.size());
            EXPECT_EQ(r.lines[i + 1].text(), "store flush");
        }
}

INSTANTIATE_TEST_SUITE_P(Categories, DressupPages, ::testing::Range(1, kCategoryCount + 1),
                         [](const auto& c) { return std::string(kCategories[c.param].key) + std::to_string(c.param); });

// A new category always opens on its first page, with its back arrow disabled.
TEST(DressupPages, ChangingCategoryStartsAtPageOne) {
    const std::string script = toDressup() + Player().turnTo(3).script + tap(columnThumb(kDressSet2)) + "wait 0.1\n" +
                               tap(kSideBack) + kPageTurns + tap(itemSlot(kDressSet2, 1, 2)) + kItemApplies;
    const SimResult r = runSim(script);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(writesOf(r, kDressSet2), std::vector<std::string>{"Dress 3"});
}

// The column's halves: forward opens tikka, back opens the first dress set, at page one.
TEST(DressupPages, TurningTheColumnSelectsTheFirstCategoryOfTheHalf) {
    const std::string script = toDressup() + tap(kColumnNext) + kColumnTurns + tap(itemSlot(kTikka, 1, 1)) +
                               kItemApplies + tap(kSideNext) + kPageTurns + tap(kColumnBack) + kColumnTurns +
                               tap(itemSlot(kDressSet1, 1, 1)) + kItemApplies;
    const SimResult r = runSim(script);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(r.inOrder({keyLine(kTikka, 2), keyLine(kDressSet1, 2)}));
    EXPECT_EQ(writesOf(r, kTikka).size() + writesOf(r, kDressSet1).size(), 2u);
}

// Touches that must change nothing: no sound, no pick.
struct QuietCase {
    const char* name;
    std::string taps;  // from the stage's start
};

void PrintTo(const QuietCase& c, std::ostream* os) { *os << c.name; }

class DressupQuietTouches : public ::testing::TestWithParam<QuietCase> {};

TEST_P(DressupQuietTouches, ChangeNothing) {
    const std::string before = toDressup() + "wait 0.2\n";
    const SimResult base = runSim(before);
    const SimResult r = runSim(before + GetParam().taps + "wait 0.6\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const size_t from = base.lines.size();
    for (size_t i = from; i < r.lines.size(); ++i) {
        EXPECT_NE(r.lines[i].kind, "sfx") << r.lines[i].text();
        EXPECT_NE(r.lines[i].kind, "store") << r.lines[i].text();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DressupQuietTouches,
    ::testing::Values(
        // Disabled at the start: both back arrows; the touch falls through to the thumbs, where
        // nothing lies under it.
        QuietCase{"DisabledSideBackArrow", tap(kSideBack)},
        QuietCase{"DisabledColumnBackArrow", tap(kColumnBack)},
        QuietCase{"SelectedCategoryThumb", tap(columnThumb(kDressSet1))},
        // Where page two's second thumbnail would be, above page one's four.
        QuietCase{"AboveTheLastThumbnail", tap({itemSlot(kDressSet1, 1, 3).x, itemSlot(kDressSet1, 1, 3).y + 110})},
        // The done button is not offered yet.
        QuietCase{"DoneButtonBeforeCompletion", tap(kDone)}),
    [](const auto& c) { return std::string(c.param.name); });

// While the star trail flies, the stage takes no touch: a second item, a category and an arrow
// touched during the flight change nothing, and the first item alone is saved.
TEST(DressupTouchGate, TouchesDuringTheStarFlightAreIgnored) {
    const std::string script = toDressup() + tap(itemSlot(kDressSet1, 1, 0)) + "wait 0.1\n" +
                               tap(itemSlot(kDressSet1, 1, 2)) + tap(columnThumb(kHair)) + tap(kSideNext) +
                               "wait 0.5\n" + tap(itemSlot(kDressSet1, 1, 1)) + kItemApplies;
    const SimResult r = runSim(script);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(writesOf(r, kDressSet1), (std::vector<std::string>{"Dress 1", "Dress 2"}));
    // The hair category was not opened: page one of dress set 1 still took the last pick.
    EXPECT_EQ(writesOf(r, kHair).size(), 0u);
}
