// The design panel: the arrows page through the pairs of thumbnails, and the fold toggle puts the
// panel away (its thumbnails and arrows then do nothing, while the cone still draws).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stages/support/mehndi_scripts.h"

using namespace mehndiScripts;

namespace {

// The upper part of a thumbnail in its slot, clear of the cone marker at its lower right.
eng::Rect slotTop(eng::Vec2 slot) {
    return {slot.x - kThumbSize.width / 2 + 14, slot.y - 10, kThumbSize.width - 28, kThumbSize.height / 2 - 4};
}

// The design whose thumbnail the slot shows: the closest match among the ten, if it is a close one.
int designInSlot(const eng::Texture& frame, eng::Vec2 slot) {
    int best = 0;
    double bestDifference = 12;
    for (int k = 1; k <= kDesignCount; ++k) {
        const auto thumb = asset(numbered(kHandLook.thumbnail, k));
        if (!thumb) continue;
        const double d = differenceFromPicture(frame, *thumb, slot, slotTop(slot));
        if (d < bestDifference) {
            bestDifference = d;
            best = k;
        }
    }
    return best;
}

// How many tap sounds follow the n-th touch (0-based) that ended on the hand, before the next one.
size_t tapsAfterTouch(const SimResult& r, size_t n) {
    std::vector<size_t> touches;
    for (size_t i = 0; i < r.lines.size(); ++i)
        if (r.lines[i].text().starts_with("log Vec2(")) touches.push_back(i);
    if (n >= touches.size()) return 99;
    const size_t end = n + 1 < touches.size() ? touches[n + 1] : r.lines.size();
    size_t taps = 0;
    for (size_t i = touches[n]; i < end; ++i) taps += r.lines[i].text().starts_with("sfx play tap.mp3");
    return taps;
}

}  // namespace

TEST(MehndiPanel, ArrowsPageThroughThePairsAndBackBringsTheHigherNumberLeft) {
    const auto dir = shotFolder("Arrows");
    std::string script = toHand() + "shot pair1.png\n";
    for (int page = 2; page <= 5; ++page) script += tap(kNext) + kArrowSettles + "shot pair" + std::to_string(page) + ".png\n";
    // The next arrow is now disabled: a tap changes nothing.
    script += tap(kNext) + kArrowSettles + "shot still.png\n" + tap(kBack) + kArrowSettles + "shot back.png\n";
    const SimResult r = runSim(script, {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;

    struct Expected {
        const char* shot;
        int left, right;
    };
    for (const Expected& e : {Expected{"pair1.png", 1, 2}, Expected{"pair2.png", 3, 4}, Expected{"pair3.png", 5, 6},
                              Expected{"pair4.png", 7, 8}, Expected{"pair5.png", 9, 10}, Expected{"still.png", 9, 10},
                              Expected{"back.png", 8, 7}}) {
        const auto frame = shotPixels::load(dir / e.shot);
        ASSERT_TRUE(frame) << e.shot;
        EXPECT_EQ(designInSlot(*frame, kLeftSlot), e.left) << e.shot;
        EXPECT_EQ(designInSlot(*frame, kRightSlot), e.right) << e.shot;
    }
    // The hand logs every touch it ends: toHand's taps end elsewhere, so the arrows' are 0 to 5.
    // A working next arrow taps twice, the back arrow once, the disabled arrow not at all.
    for (size_t n = 0; n < 4; ++n) EXPECT_EQ(tapsAfterTouch(r, n), 2u) << "next " << n + 1;
    EXPECT_EQ(tapsAfterTouch(r, 4), 0u) << "the disabled next arrow";
    EXPECT_EQ(tapsAfterTouch(r, 5), 1u) << "back";
}

TEST(MehndiPanel, FoldedPanelIgnoresItsThumbnailsAndArrowsButTheConeStillDraws) {
    const auto dir = shotFolder("Fold");
    const eng::Vec2 toggle = kToggle;
    const std::vector<eng::Vec2> palm = line({290, 430}, {470, 430});
    std::string script = toHand() + "shot plain.png\n" + tap(toggle) + "wait 0.5\nshot folded.png\n";
    // Folded: the thumbnail's spot and the next arrow's spot do nothing, a drag from there draws nothing.
    script += tap(kLeftSlot) + tap(kNext) + kArrowSettles;
    script += "down" + point(kLeftSlot) + "\n";
    for (eng::Vec2 t : palm) script += "move" + point(t - kHandLook.brushOffset) + "\n";
    script += "shot dragged.png\nup" + point(palm.back() - kHandLook.brushOffset) + "\n";
    // Unfolded, a design is picked; folded again, the cone is taken from its rest and draws.
    script += tap(toggle) + "wait 0.5\nshot unfolded.png\n" + tap(kLeftSlot) + "wait 0.5\n" + tap(toggle) + "wait 0.5\n";
    script += "down" + point(kHandLook.coneRest + eng::Vec2{10, 20}) + "\n";
    for (eng::Vec2 t : palm) script += "move" + point(t - kHandLook.brushOffset) + "\n";
    script += "shot drawn.png\nup" + point(palm.back() - kHandLook.brushOffset) + "\n";
    const SimResult r = runSim(script, {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;

    const auto plain = shotPixels::load(dir / "plain.png");
    const auto folded = shotPixels::load(dir / "folded.png");
    const auto dragged = shotPixels::load(dir / "dragged.png");
    const auto unfolded = shotPixels::load(dir / "unfolded.png");
    const auto drawn = shotPixels::load(dir / "drawn.png");
    const auto design = asset(numbered(kHandLook.design, 1));
    ASSERT_TRUE(plain && folded && dragged && unfolded && drawn && design);
    EXPECT_EQ(designInSlot(*plain, kLeftSlot), 1);
    EXPECT_EQ(designInSlot(*folded, kLeftSlot), 0) << "the panel is still there";
    EXPECT_EQ(designInSlot(*unfolded, kLeftSlot), 1) << "the panel did not come back";
    // Touches 1 to 3 (the taps on the folded thumbnail and arrow, the drag) make no sound.
    for (size_t n = 1; n <= 3; ++n) EXPECT_EQ(tapsAfterTouch(r, n), 0u) << "touch " << n;

    int checked = 0;
    for (eng::Vec2 p : inkPoints(*design, kHandLook.designAt, {290, 410, 120, 40})) {
        ++checked;
        EXPECT_LT(shotPixels::patchDifference(*plain, *dragged, p.x, p.y, 1), 2.0) << "drawn without a cone at " << p.x;
        EXPECT_GT(shotPixels::patchDifference(*plain, *drawn, p.x, p.y, 1), 20.0) << "the cone did not draw at " << p.x;
    }
    EXPECT_GT(checked, 8);
}
