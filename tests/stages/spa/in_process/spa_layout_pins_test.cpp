// The spa's layout header is the one source of its positions for the stage, its pictures and its
// tests; a few of them are pinned here to their numbers, so moving one is a deliberate change, and
// the stage is checked to use them where a child touches.
#include <gtest/gtest.h>

#include "engine/backends/headless/headless_runner.h"
#include "stages/spa/spa.h"
#include "stages/spa/spa_layout.h"
#include "tests/stages/support/spa_in_process.h"

namespace {

class SpaLayoutPins : public ::testing::Test, protected SpaInProcess {
protected:
    void SetUp() override { openSpa(); }
    void TearDown() override { closeSpa(); }
    void touchDown(eng::Vec2 p) { runner_.touch(eng::TouchPhase::Began, p); }
};

}  // namespace

TEST(SpaLayout, PinnedPositions) {
    EXPECT_EQ(eng::Vec2(spaLayout::kBody.at), eng::Vec2(391.99f, 304.34f));
    EXPECT_EQ(eng::Vec2(spaLayout::kRubPoints[0]), eng::Vec2(288.16f, 751.61f));
    EXPECT_EQ(eng::Vec2(spaLayout::kRubPoints[44]), eng::Vec2(461.87f, 505.01f));
    EXPECT_EQ(eng::Vec2(spaLayout::kPimples[9]), eng::Vec2(434.92f, 422.65f));
    EXPECT_EQ(eng::Vec2(spaLayout::kSoapThumbAt), eng::Vec2(172.9f, 142.21f));
    EXPECT_EQ(spaLayout::kPanelY, 43);
    EXPECT_EQ(spaLayout::kLeftEyeTarget, eng::Rect(274.8f, 574.46f, 30, 30));
}

// The panel stands 43 above the stage's bottom edge: the soap thumbnail is picked where the layout
// puts it, and the next page's first tools where that page lets them rest.
TEST_F(SpaLayoutPins, TheStagePicksToolsWhereTheLayoutPutsTheirThumbnails) {
    touchDown({172.9f, 142.21f + 43});
    EXPECT_EQ(spa_->selectedTool(), Spa::kSoap);
    runner_.touch(eng::TouchPhase::Ended, {172.9f, 142.21f + 43});
    wait(0.5f);
    toPage(2);
    touchDown({165.88f, 152.15f + 43});  // the first mask bowl picks its brush
    EXPECT_EQ(spa_->selectedTool(), Spa::kBrush1);
}
