// The makeup stage's tool panel: its page arrows dim at the ends and then ignore taps, the fold
// button puts the panel away (its buttons then do nothing, the thumbnails still work) and brings it
// back 10 units lower than it started, and a tap on the chosen category's own button does nothing.
#include <gtest/gtest.h>

#include <string>

#include "tests/stages/support/makeup_scripts.h"

using namespace makeupScripts;

namespace {

size_t tapSoundsAfter(const SimResult& r, size_t from) { return r.countPrefix("sfx play tap.mp3 ", from); }

}  // namespace

// The back arrow starts dim; page 5 dims the forward arrow; a dim arrow's tap plays nothing.
TEST(MakeupToolPages, ArrowsDimAtTheEndsAndThenIgnoreTaps) {
    const std::string s = toMakeup() + tap(kToolPagePrev) + kPageTurns + turnToolPages(1, 5) + tap(kToolPageNext) +
                          kPageTurns + pick(kNecklace, 3) + turnToolPages(5, 1) + tap(kToolPagePrev) + kPageTurns +
                          pick(kHair, 3);
    const SimResult r = runSim(s);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const size_t opened = *r.find("scene Mackup");
    // Four turns forward, four back, two picks: ten taps; the two dim arrows' taps add none.
    EXPECT_EQ(tapSoundsAfter(r, opened), 10u);
    // Each pick lands on the category its page arrives with.
    EXPECT_TRUE(r.inOrder({"store set Neck 3", "store set dressup_hair 3"}));
}

// Folded, the panel's buttons and arrows do nothing while the thumbnails still pick; unfolded, it
// stands 10 units lower than at the start, so the top strip of a button no longer takes a tap.
TEST(MakeupFoldButton, HidesThePanelAndBringsItBackLower) {
    const eng::Size lens = pictureSize(kToolButtons[kEyeLensButton].picture);
    const eng::Vec2 rest = kToolButtons[kEyeLensButton].position;
    const eng::Vec2 topStrip{rest.x, kPanelY + rest.y + lens.height / 2 - 4};
    const std::string s = toMakeup() + tap(kFoldButton) + "wait 0.5\n" + tap(toolButton(kEyeLensButton)) +
                          tap(kToolPageNext) + "wait 0.5\n" + pick(kHair, 4) + tap(kFoldButton) + "wait 0.5\n" +
                          tap(topStrip) + "wait 0.5\n" + pick(kHair, 5) + tap({rest.x, rest.y}) + kCategoryOpens +
                          pick(kEyeLens, 2);
    const SimResult r = runSim(s);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const size_t opened = *r.find("scene Mackup");
    // Fold, pick, unfold, pick on page 2 (with its two side arrows), the lens button lower down,
    // pick: eight taps; none from the folded panel's button and arrow or the strip above the
    // lowered button.
    EXPECT_EQ(tapSoundsAfter(r, opened), 8u);
    EXPECT_TRUE(r.inOrder({"store set dressup_hair 4", "store set dressup_hair 5", "store set EyeBall 2"}));
}

// The chosen category's own button is no category choice: the tap goes on to the thumbnails,
// which it misses.
TEST(MakeupToolButtons, TheChosenCategorysButtonDoesNothing) {
    const std::string s = toMakeup() + tap(toolButton(kHairButton)) + kCategoryOpens + pick(kHair, 2);
    const SimResult r = runSim(s);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const size_t opened = *r.find("scene Mackup");
    EXPECT_EQ(tapSoundsAfter(r, opened), 1u);
    EXPECT_TRUE(r.find("store set dressup_hair 2", opened));
}

// A side arrow tapped again while it still bounces does nothing: one page forward, not two.
TEST(MakeupSideArrows, ATapWhileAnArrowBouncesIsIgnored) {
    const std::string s = toMakeup() + tap(toolButton(kEyeLensButton)) + kCategoryOpens + tap(kSideNext) + "wait 0.1\n" +
                          tap(kSideNext) + kItemPageTurns + tap(thumb(kEyeLens, 5)) + kPickLands;
    const SimResult r = runSim(s);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(r.find("store set EyeBall 5", *r.find("scene Mackup")));
}

// A tool page turn keeps touch off until the new page's scroller shows, 0.5 s later: the arrow
// tapped again 0.3 s after the turn does nothing, so the none item picked next is the eyeshadow's
// of page 2, not the blush's of page 3.
TEST(MakeupToolPages, TouchStaysOffWhileThePageTurns) {
    const std::string s = toMakeup() + tap(kToolPageNext) + "wait 0.3\n" + tap(kToolPageNext) + "wait 0.5\n" +
                          tap(thumb(kEyeshadow, noneItem(kEyeshadow))) + kPickLands;
    const SimResult r = runSim(s);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const size_t opened = *r.find("scene Mackup");
    EXPECT_EQ(tapSoundsAfter(r, opened), 2u);
    EXPECT_TRUE(r.find("store set EyeShadow 0", opened));
    EXPECT_FALSE(r.find("store set Blush 0", opened));
}

// A side arrow's page step is still pending when the tool panel turns a page or another category
// opens: the step is dropped, the stage goes on, and the new category opens at its first page with
// its back arrow dim.
struct PendingStepCase {
    const char* name;
    std::string interrupt;  // tapped 0.1 s after the side arrow
    int category;           // the category then shown
    int item;               // a pick on its first page, and what it stores
    int stored;
};

void PrintTo(const PendingStepCase& c, std::ostream* os) { *os << c.name; }

class MakeupPendingSideStep : public ::testing::TestWithParam<PendingStepCase> {};

TEST_P(MakeupPendingSideStep, IsDroppedWhenTheViewChanges) {
    const PendingStepCase& c = GetParam();
    const std::string s = toMakeup() + tap(kSideNext) + "wait 0.1\n" + c.interrupt + kPageTurns + tap(kSidePrev) +
                          kItemPageTurns + tap(thumb(c.category, c.item)) + kPickLands;
    const SimResult r = runSim(s);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const size_t opened = *r.find("scene Mackup");
    EXPECT_TRUE(r.find("store set " + std::string(kCategories[c.category].key) + " " + std::to_string(c.stored), opened));
    // Side arrow, interrupting tap, pick: the dim back arrow plays nothing.
    EXPECT_EQ(tapSoundsAfter(r, opened), 3u);
}

INSTANTIATE_TEST_SUITE_P(Cases, MakeupPendingSideStep,
                         ::testing::Values(PendingStepCase{"ToolPageTurn", tap(kToolPageNext), kEyeshadow, noneItem(kEyeshadow), 0},
                                           PendingStepCase{"CategoryButton", tap(toolButton(kEyelashButton)), kEyelash, 2, 2}),
                         [](const auto& c) { return std::string(c.param.name); });
