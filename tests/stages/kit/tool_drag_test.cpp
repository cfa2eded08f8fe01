// Dragging a tool: pick-up, following with the probe, and the way back to the thumbnail.
#include "stages/kit/tool_drag.h"

#include <gtest/gtest.h>

#include "engine/core/sprite.h"
#include "tests/stages/kit/kit_fixture.h"

using stageKit::ToolDrag;

namespace {

// Sets up a tool and its thumbnail, both at scale 0, on the live stage, with the probe parked off
// screen. The tests then go through the drag in order: pickUp() takes hold of the pair, follow()
// places tool and probe from the finger, and sendBack() lets go and animates the return, which
// needs wait() to play out.
class Drag : public KitStage {
protected:
    void SetUp() override {
        KitStage::SetUp();
        drag_.buildProbe(stage_, {-100, -100}, -1);
        tool_ = eng::Sprite::create("SoapUse.png");
        tool_->setScale(0);
        stage_->addChild(tool_);
        thumb_ = eng::Sprite::create("Soap_Thumb1.png");
        thumb_->setPosition(172.9f, 142.21f);
        thumb_->setScale(0);
        stage_->addChild(thumb_);
    }
    ToolDrag drag_;
    eng::Sprite* tool_ = nullptr;
    eng::Sprite* thumb_ = nullptr;
};

}  // namespace

TEST_F(Drag, TheToolFollowsTheFingerWithTheProbeAtItsWorkingPoint) {
    drag_.pickUp(tool_, thumb_, {300, 400});
    // Set by hand, so the checks do not depend on how far the pick-up has grown the tool.
    tool_->setScale(1);
    ASSERT_TRUE(drag_.isHolding());
    drag_.follow({320, 410}, {-160, 38});
    EXPECT_EQ(tool_->getPosition(), (eng::Vec2{320, 410}));
    EXPECT_EQ(drag_.probe()->getPosition(), (eng::Vec2{160, 448}));
    // The third argument shifts the tool off the finger: 410 + 100 = 510. In the call above it is
    // left out and the tool sits on the finger, with the probe at (320 - 160, 410 + 38) = (160,
    // 448).
    drag_.follow({320, 410}, {0, 80}, {0, 100});
    EXPECT_EQ(tool_->getPosition(), (eng::Vec2{320, 510}));
}

TEST_F(Drag, ReleaseFliesHomeShrinksAndTheThumbnailGrowsBackThenTheNextStepRuns) {
    drag_.pickUp(tool_, thumb_, {300, 400});
    tool_->setScale(1);
    int after = 0;
    drag_.sendBack({-200, -200}, {.then = [&] { ++after; }});
    // Letting go and parking the probe happen inside sendBack(), before a frame runs; only the
    // flight and the scaling take time.
    EXPECT_FALSE(drag_.isHolding());
    EXPECT_EQ(drag_.probe()->getPosition(), (eng::Vec2{-200, -200}));
    wait(0.25f);
    EXPECT_EQ(tool_->getPosition(), thumb_->getPosition());
    EXPECT_EQ(tool_->getScaleX(), 0);
    EXPECT_EQ(thumb_->getScaleX(), 1);
    EXPECT_EQ(after, 1);
    // With nothing held, a second release only parks the probe.
    drag_.sendBack({-300, -300}, {.then = [&] { ++after; }});
    wait(0.25f);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(drag_.probe()->getPosition(), (eng::Vec2{-300, -300}));
}

TEST_F(Drag, ACollapsingReturnFlattensTheToolAtOnceAfterItsFlight) {
    drag_.pickUp(tool_, thumb_, {300, 400});
    tool_->setScale(1);
    // At 0.1 s the tool is still in flight at full size and the thumbnail is still waiting. At
    // 0.25 s both 0.2 s spans are over: only the tool's y scale has dropped to 0, and a grow time
    // of 0 puts the thumbnail straight at full size.
    drag_.sendBack({-200, -200}, {.flight = 0.2, .shrinkInFlight = false, .thumbnailDelay = 0.2, .thumbnailGrow = 0, .then = {}});
    wait(0.1f);
    EXPECT_EQ(tool_->getScaleY(), 1);
    EXPECT_EQ(thumb_->getScaleX(), 0);
    wait(0.15f);
    EXPECT_EQ(tool_->getScaleX(), 1);
    EXPECT_EQ(tool_->getScaleY(), 0);
    EXPECT_EQ(thumb_->getScaleX(), 1);
}
