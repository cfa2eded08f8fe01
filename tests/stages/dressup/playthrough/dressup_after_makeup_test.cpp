// The dress-up stage after the makeup stage: the bride the makeup stage made is the bride dress-up
// draws. Played as a child would from the level screen through makeup, the loading screen and into
// dress-up, and on through dress-up's done button to the hand mehndi stage, with no picture
// missing on the way; her new hairstyle, lenses, lips and jewellery show where the same bride with
// the look the title screen starts from shows her own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/stages/support/dressup_scripts.h"
#include "tests/stages/support/makeup_scripts.h"
#include "tests/stages/support/shot_pixels.h"

namespace {

using namespace makeupScripts;

struct Choice {
    int category;
    int item;
    std::vector<Region> brushOver;  // where the lipstick is then rubbed, one stroke each
};

// Every category must be used for the makeup stage's done button; these are the looks dress-up
// must show again.
const std::vector<Choice> kChoices = {
    {kHair, 2, {}},       {kEyeLens, 3, {}},  {kEyelash, 4, {}},   {kEyeshadow, 11, {}}, {kEyebrow, 2, {}},
    {kEyeliner, 3, {}},   {kBlush, 11, {}},   {kLipstick, 2, {{340, 452, 432, 472}}},    {kNoseRing, 2, {}},
    {kTikka, 3, {}},      {kEarring, 2, {}},  {kNecklace, 4, {}},  {kBindi, 5, {}},
};

std::string makeupThenDressup() {
    std::string s = toMakeup();
    Place at;
    for (const Choice& c : kChoices) {
        s += openCategory(c.category, at) + pick(c.category, c.item);
        for (const Region& r : c.brushOver) {
            const int tool = 2;  // the lipstick, the third painting tool
            s += stroke(toolButton(kPaintingTools[tool].button), rubOver(r, tool)) + "wait 0.5\n";
        }
    }
    // Out through the makeup stage's done button; the loading screen opens dress-up 5.8 s later.
    s += "wait 1\nshot made_up.png\n" + tap(kDoneButton) + "wait 7\nshot dressup.png\n";
    // Dressed in every category, and out through dress-up's own done button.
    dressupScripts::Player dress;
    dress.pick(dressupScripts::kDressSet2, 1, 2).pick(dressupScripts::kHair, 2, 4).pick(dressupScripts::kBindi, 1, 4);
    dress.pick(dressupScripts::kDressSet1, 2, 0).pick(dressupScripts::kTikka, 1, 1).pick(dressupScripts::kEarring, 2, 0);
    dress.pick(dressupScripts::kNoseRing, 1, 4).pick(dressupScripts::kNecklace, 3, 0);
    return s + dress.script + "wait 0.5\nshot dressed.png\n" + dressupScripts::tap(dressupScripts::kDone) + "wait 7\n";
}

// Pixels in the box of half-size r around design point (x, y) whose colour moved by more than 48.
int changedPixels(const eng::Texture& a, const eng::Texture& b, float x, float y, int r) {
    const int cx = int(x), cy = a.height() - 1 - int(y);
    int changed = 0;
    for (int py = cy - r; py <= cy + r; ++py)
        for (int px = cx - r; px <= cx + r; ++px) {
            int d = 0;
            for (int ch = 0; ch < 3; ++ch)
                d += std::abs(int(a.pixels()[a.offset(px, py) + ch]) - int(b.pixels()[b.offset(px, py) + ch]));
            if (d > 48) ++changed;
        }
    return changed;
}

}  // namespace

TEST(DressupAfterMakeup, DrawsTheBrideTheMakeupStageMade) {
    const auto dir = shotPixels::shotFolder("dressup_after_makeup");
    const SimResult r = runSim(makeupThenDressup(), {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_TRUE(r.inOrder({"analytics event MackupViewEnd", "scene loading_screen_complete", "scene Dressup",
                           "analytics event DressupViewEnd", "scene loading_screen_complete", "log test-stage 4"}));
    for (const LogLine& l : r.lines) EXPECT_NE(l.kind, "missing") << l.text();

    // The same stage opened straight from the level screen, on the look the title screen set.
    const SimResult plain = runSim(screenScripts::toStage(3) + "wait 1\nshot plain.png\n", {"--shots", dir.string()});
    ASSERT_EQ(plain.exitCode, 0) << plain.errors;
    const auto made = shotPixels::load(dir / "dressup.png");
    const auto own = shotPixels::load(dir / "plain.png");
    ASSERT_TRUE(made && own);
    const struct {
        const char* what;
        float x, y;
        int r;
    } looks[] = {
        {"lens", 372, 887, 3},     {"lips", 402, 838, 4},      {"hair", 402, 960, 14},
        {"tikka", 402, 928, 8},    {"earrings", 355, 862, 8},  {"necklace", 402, 762, 16},
        {"bindi", 402, 907, 3},    {"nose ring", 410, 862, 6},
    };
    for (const auto& look : looks) EXPECT_GE(changedPixels(*made, *own, look.x, look.y, look.r), 3) << look.what;
}
