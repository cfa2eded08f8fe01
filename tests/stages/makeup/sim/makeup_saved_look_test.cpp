// The bride the makeup stage opens with is the saved look. Fresh from the title screen (the reset
// values) she has no hair back, no eyeshadow and no blush; after hair 6 and eyeshadow 3 were chosen,
// a visit left by the back key and the exit pop-up, and the stage picked again on the level screen
// (which shows the stage left first),
// she opens with the hair back behind her and the eyeshadow on, the rest unchanged.
#include <gtest/gtest.h>

#include <string>

#include "tests/stages/support/makeup_scripts.h"
#include "tests/stages/support/shot_pixels.h"

using namespace makeupScripts;

namespace {

int changed(const eng::Texture& a, const eng::Texture& b, const Region& r) {
    return shotPixels::changedPixels(a, b, r.x0, r.y0, r.x1, r.y1);
}

}  // namespace

TEST(MakeupSavedLook, OpensWithTheStoredHairAndEyeshadow) {
    const auto dir = shotPixels::shotFolder("makeup_saved_look");
    Place at;
    const Region lid{258, 640, 318, 662};
    const std::string firstVisit = toMakeup() + "wait 0.5\nshot reset.png\n" + pick(kHair, 6) +
                                   openCategory(kEyeshadow, at) + pick(kEyeshadow, 3) +
                                   stroke(toolButton(kEyeshadowBrushButton), rubOver({250, 635, 525, 665}, 1)) +
                                   "wait 0.5\n";
    const std::string backAgain = std::string("key back\nwait 0.5\n") + screenScripts::kYes + "wait 1.7\n" +
                                  screenScripts::kCentredPicture +
                                  "wait 1.5\nshot stored.png\n";
    const SimResult r = runSim(firstVisit + backAgain, {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_TRUE(r.inOrder({"scene Mackup", "store set dressup_hair 6", "store set EyeShadow 3", "scene LevelScreen",
                           "scene Mackup"}))
        << [&] {
               std::string t;
               for (const auto& l : r.lines)
                   if (l.kind != "missing") t += l.text() + "\n";
               return t;
           }();
    const auto reset = shotPixels::load(dir / "reset.png");
    const auto stored = shotPixels::load(dir / "stored.png");
    ASSERT_TRUE(reset && stored);
    const Region back = layerBox(kHairBackLayer, "Mackup_Use_Hair_Back6.png");
    const Region shadow = layerBox(kEyeshadowLayer, "Mackup_Use_eyeshadow3.png");
    const Region lips = layerBox(kLipsLayer, "Mackup_Use_Lips11.png");
    EXPECT_GT(changed(*reset, *stored, back), 400) << "no hair back";
    EXPECT_GT(changed(*reset, *stored, lid), 200) << "no eyeshadow";
    EXPECT_GT(changed(*reset, *stored, shadow), 200);
    EXPECT_LT(changed(*reset, *stored, lips), 20) << "the lips changed";
}
