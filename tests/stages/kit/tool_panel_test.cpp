// The tool panel: pages as data brought in and sent out, and the page arrows' opacity rule.
#include "app/control_opacity.h"
#include "stages/kit/tool_panel.h"

#include <gtest/gtest.h>

#include "engine/core/sprite.h"
#include "tests/stages/kit/kit_fixture.h"

using stageKit::ToolPanel;

namespace {

class Panel : public KitStage {
protected:
    void SetUp() override {
        KitStage::SetUp();
        panel_.build(stage_, 43, 10, {});
        // The buttons differ only in height. A page gives just the x where a button rests, so its
        // y stays as built.
        for (float y : {100.0f, 120.0f, 140.0f}) panel_.addButton({"Soap_Thumb1.png", {500, y}});
        panel_.addArrows({"Spa_Next.png", {733.96f, 137.24f}, 15}, {"Spa_Prev.png", {30.69f, 136.16f}, 15});
        // Three pages: button 0 alone and pulsing; buttons 1 and 2; button 2 again.
        panel_.setPages({{{0, 150, true}}, {{1, 200}, {2, 300}}, {{2, 400, true}}});
    }
    unsigned char forward() const { return panel_.forwardArrow()->getOpacity(); }
    unsigned char back() const { return panel_.backArrow()->getOpacity(); }

    ToolPanel panel_;
};

}  // namespace

TEST_F(Panel, APageComesInToItsRestingPlacesAndItsPulsingButtonKeepsBreathing) {
    // 1200 is right of the 768-wide window, so a button found at its resting place must have been
    // moved there by the page coming in.
    panel_.parkAll(1200);
    EXPECT_EQ(panel_.button(2)->getPositionX(), 1200);
    panel_.bringIn();
    wait(0.25f);
    EXPECT_EQ(panel_.button(0)->getPositionX(), 150);
    EXPECT_EQ(panel_.button(0)->getPositionY(), 100);
    EXPECT_EQ(panel_.button(1)->getPositionX(), 1200);  // not on this page
    // The move in has ended by now, and the one action left is the pulse.
    EXPECT_EQ(panel_.button(0)->getNumberOfRunningActions(), 1);
    wait(0.3f);
    EXPECT_NEAR(panel_.button(0)->getScaleX(), 0.95f, 0.01f);
}

TEST_F(Panel, ArrowsDimAtTheEndsAndTheOtherOneLightsOnEveryTurn) {
    EXPECT_EQ(forward(), opacity::kEnabled);
    EXPECT_EQ(back(), opacity::kDisabled);
    // The tap is right on the arrow, yet it is refused because there is no page before the first.
    EXPECT_FALSE(panel_.backTapped({30.69f, 136.16f}));
    EXPECT_TRUE(panel_.forwardTapped({733.96f, 137.24f}));

    panel_.turnForward(-200);
    // Pages count from 1, so this is the middle one of three, the only page with both arrows lit.
    EXPECT_EQ(panel_.page(), 2);
    EXPECT_EQ(back(), opacity::kEnabled);
    EXPECT_EQ(forward(), opacity::kEnabled);
    panel_.turnForward(-200);
    EXPECT_EQ(panel_.page(), 3);
    EXPECT_EQ(forward(), opacity::kDisabled);
    EXPECT_FALSE(panel_.forwardTapped({733.96f, 137.24f}));
    // Past the last page the number stays.
    panel_.turnForward(-200);
    EXPECT_EQ(panel_.page(), 3);

    panel_.turnBack(1200);
    EXPECT_EQ(forward(), opacity::kEnabled);
    EXPECT_EQ(back(), opacity::kEnabled);
    panel_.turnBack(1200);
    EXPECT_EQ(panel_.page(), 1);
    EXPECT_EQ(back(), opacity::kDisabled);
}

TEST_F(Panel, TurningSendsTheLeavingPageOutAfterATenthOfASecond) {
    panel_.bringIn();
    wait(0.25f);
    panel_.turnForward(-200);
    // Three frames, still inside the tenth of a second, so the leaving button has not moved yet.
    wait(0.05f);
    EXPECT_EQ(panel_.button(0)->getPositionX(), 150);
    wait(0.3f);
    EXPECT_EQ(panel_.button(0)->getPositionX(), -200);
    // Turning alone does not bring the new page in: button 1 is still hit at its built place and
    // not at its resting x of 200. Hits go by where a button stands, so button 0 is found even
    // outside the window.
    EXPECT_EQ(panel_.buttonAt({500, 120}), 1);
    EXPECT_EQ(panel_.buttonAt({-200, 100}), 0);
}
