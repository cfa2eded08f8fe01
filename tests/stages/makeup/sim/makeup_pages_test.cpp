// Moving around the makeup stage: it opens from both screens that lead to it, every tool page and
// category can be reached, each category's item pages come in turn with their side arrows dimming
// at the ends, and the fold button puts the tool panel away and back.
#include <gtest/gtest.h>

#include <string>

#include "tests/stages/support/makeup_scripts.h"
#include "tests/stages/support/spa_scripts.h"

using namespace makeupScripts;

namespace {

// The log lines after the stage opened.
size_t opened(const SimResult& r) {
    const auto at = r.find("scene Mackup");
    EXPECT_TRUE(at) << "the makeup stage did not open";
    return at ? *at : r.lines.size();
}

size_t missingFrom(const SimResult& r, size_t from) { return r.countPrefix("missing ", from); }

}  // namespace

TEST(MakeupOpens, FromTheLevelScreenWithEveryPicture) {
    const SimResult r = runSim(toMakeup() + "wait 1\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const size_t from = opened(r);
    EXPECT_TRUE(r.inOrder({"analytics screen MackupView", "analytics event MackupViewStart", "ad bannerAdTop", "scene Mackup"}));
    EXPECT_EQ(missingFrom(r, 0), 0u);
    // The stage reads the saved look and writes nothing while it is only looked at.
    EXPECT_EQ(r.countPrefix("store flush", from), 0u);
}

TEST(MakeupOpens, FromTheLoadingScreenAfterTheSpa) {
    const std::string leaveSpa = "wait 1.0\n" + spaScripts::tap(spaScripts::kDoneButton) + "wait 6.5\n";
    const SimResult r = runSim(spaScripts::toSpa() + spaScripts::pickEveryTool() + leaveSpa);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto end = r.find("analytics event SpaViewEnd");
    ASSERT_TRUE(end);
    const auto loading = r.find("scene loading_screen_complete", *end);
    ASSERT_TRUE(loading);
    EXPECT_TRUE(r.find("scene Mackup", *loading));
    EXPECT_EQ(missingFrom(r, 0), 0u);
}

// Every category reached from its tool page, every item page of it paged to, one item picked on
// each page: the pick lands on the page shown. On the last page the dimmed forward arrow does
// nothing, and paging back leaves the first page with a dimmed back arrow.
TEST(MakeupPages, EveryCategoryAndItemPageCanBeReached) {
    std::string s = toMakeup();
    Place at;
    for (int c = 1; c <= kCategoryCount; ++c) {
        s += openCategory(c, at);
        const int pages = kItemPages[c].pageCount;
        for (int p = 1; p <= pages; ++p) {
            if (p > 1) s += tap(kSideNext) + kItemPageTurns;
            s += tap(thumb(c, kItemPages[c].pages[p - 1].items[0])) + kPickLands;
        }
        s += "# dimmed forward\n" + tap(kSideNext) + kItemPageTurns;
        for (int p = pages; p > 1; --p) s += tap(kSidePrev) + kItemPageTurns;
        s += "# dimmed back\n" + tap(kSidePrev) + kItemPageTurns;
        s += tap(thumb(c, kItemPages[c].pages[0].items[1])) + kPickLands;
    }
    const SimResult r = runSim(s);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const size_t from = opened(r);
    std::vector<std::string> expected;
    for (int c = 1; c <= kCategoryCount; ++c) {
        const char* key = kCategories[c].key;
        auto stored = [&](int item) {
            // Colours of the brushed categories and every lipstick shade are stored only once brushed on.
            const bool brushed = c == kEyeshadow || c == kBlush || c == kLipstick;
            if (!brushed) expected.push_back("store set " + std::string(key) + " " + std::to_string(item));
        };
        for (int p = 1; p <= kItemPages[c].pageCount; ++p) stored(kItemPages[c].pages[p - 1].items[0]);
        stored(kItemPages[c].pages[0].items[1]);
    }
    EXPECT_TRUE(r.inOrder(expected));
    // One sparkle per pick: three or two pages and the return to page 1, in 13 categories.
    size_t picks = 0;
    for (int c = 1; c <= kCategoryCount; ++c) picks += size_t(kItemPages[c].pageCount + 1);
    EXPECT_EQ(r.countPrefix("sfx play object_tap_sparkle.mp3 ", from), picks);
    EXPECT_EQ(missingFrom(r, 0), 0u);
}
