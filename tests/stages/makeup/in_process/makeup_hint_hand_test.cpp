// The makeup stage run in this process, for what only shows on screen: when the hint hand comes
// back after a category choice, a thumbnail tap and a side arrow, where it points, and that the
// star and sparkle systems of many picks do not pile up.
#include <gtest/gtest.h>

#include <vector>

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

// Once every category of the tool page on show has been used, the idle hand points the way to one
// that has not: the page arrow towards it, or the fold button while the panel is folded away.
namespace {

// The index fingertip of "Inidication_hand.png", in the picture's own space (y up).
constexpr eng::Vec2 kFingertip{36, 147};

struct WayCase {
    const char* name;
    int lastToolPage;        // the page turned to first
    std::vector<int> used;   // categories picked there, all that page shows
    bool fold;
    eng::Vec2 (*target)();
};

void PrintTo(const WayCase& c, std::ostream* os) { *os << c.name; }

class MakeupHintWay : public MakeupInProcess, public ::testing::WithParamInterface<WayCase> {};

}  // namespace

TEST_P(MakeupHintWay, PointsAtTheButtonThatLeadsToAnUnusedCategory) {
    const WayCase& c = GetParam();
    for (int page = 1; page < c.lastToolPage; ++page) {
        tapAt(kToolPageNext);
        wait(0.8f);
    }
    for (int category : c.used) {
        if (stage_->currentCategory() != category) {
            tapAt(toolButton(firstButtonOf(category)));
            wait(0.4f);
        }
        tapAt(thumb(category, kItemPages[category].pages[0].items[0]));
        wait(0.7f);
    }
    if (c.fold) {
        tapAt(kFoldButton);
        wait(0.5f);
    }
    wait(6.0f);  // a pick holds the hand back 5.4 s
    ASSERT_TRUE(handShows());
    const eng::Sprite* hand = stage_->hintHand();
    const eng::Vec2 tip = stage_->convertToNodeSpace(hand->convertToWorldSpace(kFingertip));
    const eng::Vec2 target = c.target();
    EXPECT_LT(tip.distance(target), 30) << "the finger is at " << tip.x << "," << tip.y;
    const eng::Rect box = hand->getBoundingBox();
    EXPECT_GE(box.minX(), 0);
    EXPECT_LE(box.maxX(), 768);
    EXPECT_GE(box.minY(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MakeupHintWay,
    ::testing::Values(WayCase{"FirstPageUsed", 1, {kHair, kEyeLens, kEyelash}, false, [] { return kToolPageNext; }},
                      WayCase{"FirstPageUsedPanelFolded", 1, {kHair, kEyeLens, kEyelash}, true,
                              [] { return eng::Vec2(kFoldButton); }},
                      WayCase{"LastPageUsed", 5, {kNecklace, kBindi}, false, [] { return kToolPagePrev; }}),
    [](const auto& p) { return std::string(p.param.name); });
