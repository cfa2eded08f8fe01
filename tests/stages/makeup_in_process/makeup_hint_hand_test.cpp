// The makeup stage run in this process, for what only shows on screen: when the hint hand comes
// back after a category choice, a thumbnail tap and a side arrow, where it points, and that the
// star and sparkle systems of many picks do not pile up.
#include <gtest/gtest.h>

#include "engine/core/sprite.h"
#include "stages/makeup/mackup.h"
#include "tests/stages/support/makeup_scripts.h"
#include "tests/stages/support/stage_in_process.h"

using namespace makeupScripts;

namespace {

class MakeupInProcess : public ::testing::Test, protected StageInProcess {
protected:
    void SetUp() override { openStage(Route::Mackup, stage_); }
    void TearDown() override { closeStage(); }

    void frames(int n) { runner_.runFrames(n); }
    bool handShows() const { return stage_->hintHand()->getNumberOfRunningActions() > 0; }
    eng::Vec2 handAt() const { return stage_->hintHand()->getPosition(); }

    Mackup* stage_ = nullptr;
};

}  // namespace

// Idle from the start, the hand comes after six ticks and points at the thumbnails.
TEST_F(MakeupInProcess, IdleHandPointsAtTheThumbnails) {
    wait(0.5f);
    ASSERT_TRUE(handShows());
    EXPECT_NEAR(handAt().x, kHandPoint.x, 1e-3);
    EXPECT_NEAR(handAt().y, kHandPoint.y, 1e-3);
    wait(0.2f);
    EXPECT_GT(stage_->hintHand()->getScaleY(), 0.5f);
}

// A category's button hides the hand and brings it back on the next tick, within 0.15 s.
TEST_F(MakeupInProcess, AfterACategoryChoiceTheHandComesOnTheNextTick) {
    wait(1.0f);
    ASSERT_TRUE(handShows());
    tapAt(toolButton(kEyeLensButton));
    EXPECT_EQ(stage_->currentCategory(), kEyeLens);
    EXPECT_FALSE(handShows());
    EXPECT_EQ(stage_->hintHand()->getScaleY(), 0);
    int waited = 0;
    while (!handShows() && waited < 60) {
        frames(1);
        ++waited;
    }
    EXPECT_GE(waited, 1);
    EXPECT_LE(waited, 10);
}

// A thumbnail tap holds the hand back for 36 ticks, 5.4 s; touches meanwhile do not shorten it.
TEST_F(MakeupInProcess, AfterAThumbnailTapTheHandStaysAwayFiveSeconds) {
    tapAt(thumb(kHair, 2));
    EXPECT_FALSE(handShows());
    wait(1.0f);
    tapAt({120, 600});
    wait(1.0f);
    runner_.touch(eng::TouchPhase::Began, {120, 600});
    runner_.touch(eng::TouchPhase::Moved, {140, 620});
    runner_.touch(eng::TouchPhase::Ended, {140, 620});
    wait(3.0f);
    EXPECT_FALSE(handShows()) << "back after " << 5.0 << " s";
    wait(0.6f);
    EXPECT_TRUE(handShows());
}

// On the last item page the hand points lower, clear of the dimmed forward arrow.
TEST_F(MakeupInProcess, OnTheLastItemPageTheHandPointsLower) {
    tapAt(kSideNext);
    wait(0.5f);
    EXPECT_EQ(stage_->hintHand()->getScaleY(), 0);
    wait(5.6f);
    ASSERT_TRUE(handShows());
    EXPECT_NEAR(handAt().y, kHandPointLow.y, 1e-3);
    EXPECT_NEAR(handAt().x, kHandPointLow.x, 1e-3);
}

// Each pick adds its stars and sparkle to the stage; they must end and go by themselves, so that a
// long visit does not pile up systems.
TEST_F(MakeupInProcess, HundredPicksLeaveNoParticleSystemsBehind) {
    wait(2.0f);
    const size_t before = stage_->getChildren().size();
    for (int i = 0; i < 100; ++i) {
        tapAt(thumb(kHair, i % 2 ? 1 : 2));
        wait(0.6f);
    }
    EXPECT_GE(stage_->getChildren().size(), before);
    wait(5.0f);
    EXPECT_EQ(stage_->getChildren().size(), before);
}
