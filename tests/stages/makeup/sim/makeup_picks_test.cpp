// Picks on the makeup stage: a thumbnail tapped in any category changes that part of the bride and
// stores it; the brushed categories' colours only arm their tool; the none items of eyeshadow and
// blush clear the face and disarm the brush.
#include <gtest/gtest.h>

#include <string>

#include "tests/stages/support/makeup_scripts.h"
#include "tests/stages/support/shot_pixels.h"

using namespace makeupScripts;

namespace {

struct PickCase {
    const char* name;
    int category;
    int item;
    Layer layer;
    int stored;  // -1: nothing stored
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class MakeupPick : public ::testing::TestWithParam<PickCase> {};

}  // namespace

// The picture in the layer's box changes where the pick shows, and the key is written and flushed.
TEST_P(MakeupPick, ChangesTheBrideAndStoresTheChoice) {
    const PickCase& c = GetParam();
    const auto dir = shotPixels::shotFolder(std::string("makeup_pick_") + c.name);
    Place at;
    const std::string s = toMakeup() + openCategory(c.category, at) + "shot before.png\n" +
                          pick(c.category, c.item) + "wait 2\nshot after.png\n";
    const SimResult r = runSim(s, {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto opened = r.find("scene Mackup");
    ASSERT_TRUE(opened);
    const auto sparkle = r.findPrefix("sfx play object_tap_sparkle.mp3 ", *opened);
    ASSERT_TRUE(sparkle) << "the pick was not applied";
    const std::string key = kCategories[c.category].key;
    if (c.stored >= 0) {
        const auto set = r.find("store set " + key + " " + std::to_string(c.stored), *sparkle);
        ASSERT_TRUE(set);
        EXPECT_EQ(r.lines[*set + 1].text(), "store flush");
    } else {
        EXPECT_FALSE(r.findPrefix("store set " + key + " ", *opened));
    }

    const auto before = shotPixels::load(dir / "before.png");
    const auto after = shotPixels::load(dir / "after.png");
    ASSERT_TRUE(before && after);
    const Region box = layerBox(c.layer, pictureName(kCategories[c.category].layerPattern, c.item));
    const int changed = shotPixels::changedPixels(*before, *after, box.x0, box.y0, box.x1, box.y1);
    if (c.stored >= 0) EXPECT_GT(changed, 60) << "the bride did not change";
    else EXPECT_LT(changed, 60) << "a colour changed the face before it was brushed on";
}

INSTANTIATE_TEST_SUITE_P(
    Categories, MakeupPick,
    ::testing::Values(PickCase{"HairWithBack", kHair, 6, kHairFrontLayer, 6},
                      PickCase{"Hair", kHair, 2, kHairFrontLayer, 2},
                      PickCase{"EyeLens", kEyeLens, 3, kEyeLensLayer, 3},
                      PickCase{"Eyelash", kEyelash, 5, kEyelashLayer, 5},
                      PickCase{"EyeshadowColourOnlyArms", kEyeshadow, 3, kEyeshadowLayer, -1},
                      PickCase{"Eyebrow", kEyebrow, 2, kEyebrowLayer, 2},
                      PickCase{"Eyeliner", kEyeliner, 10, kEyelinerLayer, 10},
                      PickCase{"BlushColourOnlyArms", kBlush, 2, kBlushLayer, -1},
                      PickCase{"LipstickShadeOnlyArms", kLipstick, 4, kLipsLayer, -1},
                      PickCase{"NoseRing", kNoseRing, 1, kNoseRingLayer, 1},
                      PickCase{"Tikka", kTikka, 7, kTikkaLayer, 7},
                      PickCase{"Earring", kEarring, 9, kEarringLayer, 9},
                      PickCase{"Necklace", kNecklace, 2, kNecklaceLayer, 2},
                      PickCase{"Bindi", kBindi, 4, kBindiLayer, 4}),
    [](const auto& c) { return std::string(c.param.name); });
