// Eyeshadow, blush and lipstick brushed on as a child would: a colour picked, the armed tool taken
// from the panel and rubbed over one side of the face. The colour shows where the tool's tip passed
// and nowhere else, and the choice is stored once per drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stages/support/makeup_scripts.h"
#include "tests/stages/support/shot_pixels.h"

using namespace makeupScripts;

namespace {

struct BrushCase {
    const char* name;
    int category;
    int colour;        // the item picked
    int tool;          // row of kPaintingTools
    Region rubbed;     // where the tip goes back and forth
    Region untouched;  // the other side of the face
};

void PrintTo(const BrushCase& c, std::ostream* os) { *os << c.name; }

const BrushCase kShadowBrush{"Eyeshadow", kEyeshadow, 3, 1, {258, 640, 318, 662}, {458, 640, 518, 662}};
const BrushCase kBlushBrush{"Blush", kBlush, 2, 0, {265, 495, 315, 530}, {455, 495, 505, 530}};
const BrushCase kLipstickBullet{"Lipstick", kLipstick, 4, 2, {343, 452, 366, 472}, {408, 452, 430, 472}};

// Into the category with its colour picked, the tool armed.
std::string armed(const BrushCase& c) {
    Place at;
    return toMakeup() + openCategory(c.category, at) + pick(c.category, c.colour);
}

// Pixels of the region that differ between two shots; brushed-on colours are soft, so a small
// difference counts.
int changed(const std::filesystem::path& dir, const char* a, const char* b, const Region& r) {
    const auto first = shotPixels::load(dir / a);
    const auto second = shotPixels::load(dir / b);
    EXPECT_TRUE(first && second);
    if (!first || !second) return -1;
    return shotPixels::changedPixels(*first, *second, r.x0, r.y0, r.x1, r.y1, /*threshold=*/10);
}

int area(const Region& r) { return int((r.x1 - r.x0) * (r.y1 - r.y0)); }

// How often the key is written in the stage.
size_t storesOf(const SimResult& r, const std::string& key) {
    const auto opened = r.find("scene Mackup");
    return opened ? r.countPrefix("store set " + key + " ", *opened) : 0;
}

class MakeupBrush : public ::testing::TestWithParam<BrushCase> {};

}  // namespace

TEST_P(MakeupBrush, ColourShowsWhereTheTipPassedOnly) {
    const BrushCase& c = GetParam();
    const auto dir = shotPixels::shotFolder(std::string("makeup_brush_") + c.name);
    const PaintingTool& tool = kPaintingTools[c.tool];
    const std::string s = armed(c) + "shot before.png\n" + stroke(toolButton(tool.button), rubOver(c.rubbed, c.tool)) +
                          "wait 0.6\nshot after.png\n";
    const SimResult r = runSim(s, {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const std::string key = kCategories[c.category].key;
    const auto set = r.find("store set " + key + " " + std::to_string(c.colour));
    ASSERT_TRUE(set) << "the colour was never brushed on";
    EXPECT_EQ(r.lines[*set + 1].text(), "store flush");
    EXPECT_EQ(storesOf(r, key), 1u);
    EXPECT_GT(changed(dir, "before.png", "after.png", c.rubbed), area(c.rubbed) / 3) << "no colour where the tip passed";
    EXPECT_LT(changed(dir, "before.png", "after.png", c.untouched), area(c.untouched) / 50) << "colour where it did not";
}

// The move that first brings the tip onto the face takes the snapshot after its dabs, so they
// leave no mark; the colour is stored all the same.
TEST_P(MakeupBrush, TheFirstContactLeavesNoMark) {
    const BrushCase& c = GetParam();
    const auto dir = shotPixels::shotFolder(std::string("makeup_first_contact_") + c.name);
    const PaintingTool& tool = kPaintingTools[c.tool];
    const eng::Vec2 middle{(c.rubbed.x0 + c.rubbed.x1) / 2, (c.rubbed.y0 + c.rubbed.y1) / 2 - tool.dabRaise};
    // The tip trails one move behind the finger: the second move reaches the face.
    const std::string s = armed(c) + "shot before.png\n" + stroke(toolButton(tool.button), {middle, middle}) +
                          "wait 0.6\nshot after.png\n";
    const SimResult r = runSim(s, {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(storesOf(r, kCategories[c.category].key), 1u);
    EXPECT_LT(changed(dir, "before.png", "after.png", c.rubbed), area(c.rubbed) / 50);
}

// A drag that stays far from the face stores nothing and changes nothing on it.
TEST_P(MakeupBrush, ADragAwayFromTheFaceWritesNothing) {
    const BrushCase& c = GetParam();
    const auto dir = shotPixels::shotFolder(std::string("makeup_far_drag_") + c.name);
    const PaintingTool& tool = kPaintingTools[c.tool];
    const std::string s = armed(c) + "shot before.png\n" +
                          stroke(toolButton(tool.button), rubOver({90, 300, 150, 420}, c.tool)) + "wait 0.6\nshot after.png\n";
    const SimResult r = runSim(s, {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(storesOf(r, kCategories[c.category].key), 0u);
    EXPECT_LT(changed(dir, "before.png", "after.png", c.rubbed), area(c.rubbed) / 50);
}

INSTANTIATE_TEST_SUITE_P(Tools, MakeupBrush, ::testing::Values(kShadowBrush, kBlushBrush, kLipstickBullet),
                         [](const auto& c) { return std::string(c.param.name); });

struct DisarmCase {
    const char* name;
    BrushCase brush;
};

void PrintTo(const DisarmCase& c, std::ostream* os) { *os << c.name; }

class MakeupNonePick : public ::testing::TestWithParam<DisarmCase> {};

// The none item stores 0 at once and disarms the brush: it can no longer be picked up.
TEST_P(MakeupNonePick, DisarmsTheBrush) {
    const BrushCase& c = GetParam().brush;
    const PaintingTool& tool = kPaintingTools[c.tool];
    const std::string s = armed(c) + pick(c.category, noneItem(c.category)) + "# try the brush\n" +
                          stroke(toolButton(tool.button), rubOver(c.rubbed, c.tool)) + "wait 0.6\n";
    const SimResult r = runSim(s);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const std::string key = kCategories[c.category].key;
    EXPECT_EQ(storesOf(r, key), 1u);
    const auto none = r.find("store set " + key + " 0", *r.find("scene Mackup"));
    ASSERT_TRUE(none);
    // Nothing is picked up: no tap sound from the try on.
    EXPECT_FALSE(r.findPrefix("sfx play tap.mp3 ", *none));
}

INSTANTIATE_TEST_SUITE_P(Brushes, MakeupNonePick,
                         ::testing::Values(DisarmCase{"Eyeshadow", kShadowBrush}, DisarmCase{"Blush", kBlushBrush}),
                         [](const auto& c) { return std::string(c.param.name); });

// One side brushed, the tool put down, picked up again and brought to the other side: the first
// side keeps its colour when the second drag takes its snapshot, and the key is written once a drag.
TEST_P(MakeupBrush, ASecondDragKeepsWhatTheFirstBrushedOn) {
    const BrushCase& c = GetParam();
    const auto dir = shotPixels::shotFolder(std::string("makeup_second_drag_") + c.name);
    const PaintingTool& tool = kPaintingTools[c.tool];
    const eng::Vec2 other{(c.untouched.x0 + c.untouched.x1) / 2, (c.untouched.y0 + c.untouched.y1) / 2 - tool.dabRaise};
    const std::string s = armed(c) + "shot before.png\n" + stroke(toolButton(tool.button), rubOver(c.rubbed, c.tool)) +
                          "wait 0.6\nshot first.png\n" + stroke(toolButton(tool.button), {other, other}) +
                          "wait 0.6\nshot second.png\n";
    const SimResult r = runSim(s, {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(storesOf(r, kCategories[c.category].key), 2u);
    EXPECT_LT(changed(dir, "first.png", "second.png", c.rubbed), area(c.rubbed) / 50) << "the first drag's colour went";
}

// Eyeshadow brushed on, then blush (whose drag shows the eyeshadow whole above the canvas), then the
// eyeshadow brush taken again: at its first contact both eyes keep their colour.
TEST(MakeupBrushAfterAnotherTool, TheEarlierColourStaysOnTheFace) {
    const auto dir = shotPixels::shotFolder("makeup_brush_after_blush");
    Place at;
    const PaintingTool& shadow = kPaintingTools[kShadowBrush.tool];
    const PaintingTool& blush = kPaintingTools[kBlushBrush.tool];
    const eng::Vec2 rightEye{(kShadowBrush.untouched.x0 + kShadowBrush.untouched.x1) / 2,
                             (kShadowBrush.untouched.y0 + kShadowBrush.untouched.y1) / 2 - shadow.dabRaise};
    // Built step by step: each step moves `at` on.
    std::string s = toMakeup() + "shot bare.png\n" + openCategory(kEyeshadow, at);
    s += pick(kEyeshadow, 3) + stroke(toolButton(shadow.button), rubOver(kShadowBrush.rubbed, kShadowBrush.tool));
    s += "wait 0.5\n" + openCategory(kBlush, at);
    s += pick(kBlush, 2) + stroke(toolButton(blush.button), rubOver(kBlushBrush.rubbed, kBlushBrush.tool));
    s += "wait 0.5\n" + openCategory(kEyeshadow, at);
    s += pick(kEyeshadow, 3) + stroke(toolButton(shadow.button), {rightEye, rightEye});
    s += "wait 0.6\nshot after.png\n";
    const SimResult r = runSim(s, {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(storesOf(r, "EyeShadow"), 2u);
    for (const Region& eye : {kShadowBrush.rubbed, kShadowBrush.untouched})
        EXPECT_GT(changed(dir, "bare.png", "after.png", eye), area(eye) / 3);
}

// Blush brushed on after the eyeshadow leaves the brushed eye as it was: the shadow shows once,
// not doubled in strength by a second copy over it.
TEST(MakeupBrushAfterAnotherTool, BlushLeavesTheBrushedShadowAsItWas) {
    const auto dir = shotPixels::shotFolder("makeup_blush_after_shadow");
    Place at;
    const PaintingTool& shadow = kPaintingTools[kShadowBrush.tool];
    const PaintingTool& blush = kPaintingTools[kBlushBrush.tool];
    std::string s = toMakeup() + "shot bare.png\n" + openCategory(kEyeshadow, at);
    s += pick(kEyeshadow, 3) + stroke(toolButton(shadow.button), rubOver(kShadowBrush.rubbed, kShadowBrush.tool));
    s += "wait 0.5\nshot shadow.png\n" + openCategory(kBlush, at);
    s += pick(kBlush, 2) + stroke(toolButton(blush.button), rubOver(kBlushBrush.rubbed, kBlushBrush.tool));
    s += "wait 0.6\nshot blushed.png\n";
    const SimResult r = runSim(s, {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const Region& eye = kShadowBrush.rubbed;
    ASSERT_GT(changed(dir, "bare.png", "shadow.png", eye), area(eye) / 3) << "no shadow was brushed on";
    EXPECT_LT(changed(dir, "shadow.png", "blushed.png", eye), area(eye) / 50) << "the shadow changed with the blush";
}
