// The makeup stage played through as a child would: a choice in every category, the three colours
// brushed on over both eyes, both cheeks and the lips, a look with the panel folded away, and out
// through the done button to the loading screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stages/support/makeup_scripts.h"
#include "tests/stages/support/shot_pixels.h"

using namespace makeupScripts;

namespace {

struct Choice {
    int category;
    int item;
    std::vector<Region> brushOver;  // where a painting tool is then rubbed, one stroke each
};

const std::vector<Choice> kChoices = {
    {kHair, 7, {}},
    {kEyeLens, 2, {}},
    {kEyelash, 4, {}},
    {kEyeshadow, 5, {{255, 640, 320, 662}, {455, 640, 520, 662}}},
    {kEyebrow, 2, {}},
    {kEyeliner, 3, {}},
    {kBlush, 4, {{262, 495, 318, 530}, {452, 495, 508, 530}}},
    {kLipstick, 2, {{340, 452, 432, 472}}},
    {kNoseRing, 2, {}},
    {kTikka, 3, {}},
    {kEarring, 2, {}},
    {kNecklace, 4, {}},
    {kBindi, 5, {}},
};

int paintingToolOf(int category) {
    for (int t = 0; t < kPaintingToolCount; ++t)
        if (kToolButtons[kPaintingTools[t].button].category == category) return t;
    return -1;
}

std::string playThrough() {
    std::string s = toMakeup() + "shot start.png\n";
    Place at;
    for (const Choice& c : kChoices) {
        s += openCategory(c.category, at) + pick(c.category, c.item);
        const int tool = paintingToolOf(c.category);
        for (const Region& r : c.brushOver)
            s += stroke(toolButton(kPaintingTools[tool].button), rubOver(r, tool)) + "wait 0.5\n";
    }
    s += "wait 1\nshot made_up.png\n" + tap(kFoldButton) + "wait 0.6\nshot folded.png\n" + tap(kFoldButton) +
         "wait 0.6\n" + tap(kDoneButton) + "wait 1\n";
    return s;
}

}  // namespace

TEST(MakeupPlayThrough, EveryCategoryChosenTheColoursBrushedAndOutThroughTheDoneButton) {
    const auto dir = shotPixels::shotFolder("makeup_playthrough");
    const SimResult r = runSim(playThrough(), {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    std::vector<std::string> stored;
    for (const Choice& c : kChoices) stored.push_back("store set " + std::string(kCategories[c.category].key) + " " + std::to_string(c.item));
    stored.push_back("store set LevelComplet 1");
    stored.push_back("analytics event MackupViewEnd");
    stored.push_back("scene loading_screen_complete");
    EXPECT_TRUE(r.inOrder(stored));
    EXPECT_EQ(r.count("analytics event MackupViewEnd"), 1u);
    EXPECT_EQ(r.countPrefix("missing "), 0u);

    const auto start = shotPixels::load(dir / "start.png");
    const auto madeUp = shotPixels::load(dir / "made_up.png");
    ASSERT_TRUE(start && madeUp);
    // Every brushed place shows its colour.
    for (const Choice& c : kChoices)
        for (const Region& b : c.brushOver)
            EXPECT_GT(shotPixels::changedPixels(*start, *madeUp, b.x0, b.y0, b.x1, b.y1, 10), int((b.x1 - b.x0) * (b.y1 - b.y0) / 3))
                << kCategories[c.category].key;
}
