// Picking from the item panels: one touch picks one item, the card drawn on top where cards
// overlap, and a category opened while an item page is still sliding out shows its page and takes
// taps.
#include <gtest/gtest.h>

#include <string>

#include "tests/stages/support/dressup_scripts.h"
#include "tests/stages/support/makeup_scripts.h"

namespace {

// A tap where two cards of the page on show overlap.
struct OverlapCase {
    const char* name;
    std::string (*toPage)();
    eng::Vec2 (*lower)();
    eng::Vec2 (*upper)();  // drawn after the lower card, so on top of it
    const char* scene;
    std::string key;
    int upperValue;
};

void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

const OverlapCase kOverlaps[] = {
    // Hair cards stand 10 units into each other on the first page.
    {"MakeupHair", makeupScripts::toMakeup, [] { return makeupScripts::thumb(makeupLayout::kHair, 1); },
     [] { return makeupScripts::thumb(makeupLayout::kHair, 2); }, "scene Mackup",
     makeupLayout::kCategories[makeupLayout::kHair].key, 2},
    // The first dress cards overlap by 2 units.
    {"DressupDresses", dressupScripts::toDressup,
     [] { return dressupScripts::itemSlot(dressupLayout::kDressSet1, 1, 0); },
     [] { return dressupScripts::itemSlot(dressupLayout::kDressSet1, 1, 1); }, "scene Dressup", "Dress",
     dressupScripts::itemValue(dressupLayout::kDressSet1, 1, 1)},
};

class OnePick : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(OnePick, ATapWhereCardsOverlapPicksTheOneOnTop) {
    const OverlapCase& c = GetParam();
    const eng::Vec2 lower = c.lower(), upper = c.upper();
    ASSERT_LT(lower.y, upper.y);
    // Cards of one height that overlap: halfway between their centres both are hit.
    const eng::Vec2 both{upper.x, (lower.y + upper.y) / 2};
    const SimResult r = runSim(c.toPage() + makeupScripts::tap(both) + "wait 1\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto opened = r.find(c.scene);
    ASSERT_TRUE(opened);
    const auto stored = r.findPrefix("store set " + c.key + " ", *opened);
    ASSERT_TRUE(stored) << "the tap picked nothing";
    EXPECT_EQ(r.lines[*stored].text(), "store set " + c.key + " " + std::to_string(c.upperValue));
    EXPECT_EQ(r.countPrefix("store set " + c.key + " ", *opened), 1u) << "one touch picked more than one item";
    EXPECT_EQ(r.countPrefix("sfx play tap.mp3", *opened), 1u) << "one touch answered more than once";
    EXPECT_EQ(r.countPrefix("sfx play object_tap_sparkle.mp3", *opened), 1u);
}

INSTANTIATE_TEST_SUITE_P(Panels, OnePick, ::testing::ValuesIn(kOverlaps),
                         [](const auto& p) { return std::string(p.param.name); });

// Quick taps in the makeup stage: a side arrow slides the item page out in 0.3 s; a category
// chosen and the first one chosen again inside that time must show the first one's page, not
// let the old slide carry it away.
struct QuickCase {
    const char* name;
    int category;  // its page is slid out by the side arrow, then it is chosen again
    int via;       // the category chosen in between
};

void PrintTo(const QuickCase& c, std::ostream* os) { *os << c.name; }

class MakeupQuickTaps : public ::testing::TestWithParam<QuickCase> {};

TEST_P(MakeupQuickTaps, TheCategoryChosenLastShowsItsPage) {
    using namespace makeupScripts;
    const QuickCase& c = GetParam();
    Place place;
    std::string s = toMakeup() + openCategory(c.category, place);
    s += tap(kSideNext) + "wait 0.1\n" + tap(toolButton(firstButtonOf(c.via))) + "wait 0.1\n" +
         tap(toolButton(firstButtonOf(c.category))) + "wait 1\n";
    const int item = kItemPages[c.category].pages[0].items[1];
    s += tap(thumb(c.category, item)) + kPickLands;
    const SimResult r = runSim(s);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto opened = r.find("scene Mackup");
    ASSERT_TRUE(opened);
    EXPECT_TRUE(r.find("store set " + std::string(kCategories[c.category].key) + " " + std::to_string(item), *opened))
        << "the page of the category chosen last does not show or take taps";
}

INSTANTIATE_TEST_SUITE_P(Cases, MakeupQuickTaps,
                         ::testing::Values(QuickCase{"HairViaEyeLens", makeupLayout::kHair, makeupLayout::kEyeLens},
                                           QuickCase{"EyeLashViaHair", makeupLayout::kEyelash, makeupLayout::kHair}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
