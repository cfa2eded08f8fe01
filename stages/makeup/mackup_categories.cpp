#include "stages/makeup/mackup_categories.h"

#include <cstdio>

namespace mackup {

namespace {

// Pages of the usual kind: 1 to 4 and the none item, 5 to 9, then 10 alone at `lastY`.
constexpr std::array<ItemPage, kMaxItemPages> fivePerPage(float startY1, float startY2, float gap, float lastY, int none = 11) {
    return {ItemPage{{1, 2, 3, 4, none}, 5, startY1, gap}, ItemPage{{5, 6, 7, 8, 9}, 5, startY2, gap},
            ItemPage{{10}, 1, lastY, gap}};
}

// Pages of four: 1 to 3 and item 11, 4 to 7, then 8 to 10 from `lastY`.
constexpr std::array<ItemPage, kMaxItemPages> fourPerPage(float startY1, float startY2, float gap, float lastY, float lastGap) {
    return {ItemPage{{1, 2, 3, 11}, 4, startY1, gap}, ItemPage{{4, 5, 6, 7}, 4, startY2, gap},
            ItemPage{{8, 9, 10}, 3, lastY, lastGap}};
}

}  // namespace

const std::array<CategoryRow, kCategoryCount> kCategories = {{
    {kHair, "dressup_hair", 10, "Mackup_Thumb_hair%d.png", 10, "Mackup_Thumb_hair11.png", 10,
     "Mackup_Use_Hair_Front%d.png", FaceLayer::HairFront, Apply::Hair, 100,
     {ItemPage{{1, 2, 3, 4, 10}, 5, 156, -10}, ItemPage{{5, 6, 7, 8, 9}, 5, 151, -12.5f}, ItemPage{}}, 2,
     StarTarget::Fixed, {370, 770}, 200, 1000},
    {kEyeLens, "EyeBall", 11, "Mackup_Thumb_eyeball%d.png", 11, "Mackup_Thumb_eyeball11.png", 11,
     "Mackup_Use_eyeball%d.png", FaceLayer::EyeLens, Apply::Picture, 201, fivePerPage(175, 180, 0, 380), 3,
     StarTarget::Layer, {}, 200, 1000},
    {kEyelash, "EyeLash", 11, "Mackup_Thumb_eyelash%d.png", 11, "Mackup_Thumb_eyelash11.png", 11,
     "Mackup_Use_eyelash%d.png", FaceLayer::Eyelash, Apply::Picture, 301, fivePerPage(180, 175, 5, 370), 3,
     StarTarget::Layer, {}, 200, 1000},
    {kEyeshadow, "EyeShadow", 0, "Mackup_Thumb_eyeshadow%d.png", 11, "Mackup_Thumb_eyeshadow11.png", 0,
     "Mackup_Use_eyeshadow%d.png", FaceLayer::Eyeshadow, Apply::Brushed, 401, fivePerPage(185, 180, 3, 360), 3,
     StarTarget::BrushOrLayer, {}, 200, 1000},
    {kEyebrow, "EyeBrow", 11, "Mackup_Thumb_eyebrow%d.png", 11, "Mackup_Thumb_eyebrow11.png", 11,
     "Mackup_Use_eyebrow%d.png", FaceLayer::Eyebrow, Apply::Picture, 501, fivePerPage(185, 180, 3, 420), 3,
     StarTarget::Layer, {}, 200, 1000},
    {kEyeliner, "EyeLiner", 11, "Mackup_Thumb_eyeliner%d.png", 11, "Mackup_Thumb_necklase11.png", 11,
     "Mackup_Use_eyeliner%d.png", FaceLayer::Eyeliner, Apply::Picture, 601, fivePerPage(170, 170, 0, 360), 3,
     StarTarget::Layer, {}, 200, 1000},
    {kBlush, "Blush", 0, "Mackup_Thumb_blusher%d.png", 11, "Mackup_Thumb_blusher11.png", 0,
     "Mackup_Use_blush%d.png", FaceLayer::Blush, Apply::Brushed, 701, fivePerPage(185, 180, 3, 340), 3,
     StarTarget::BrushOrLayer, {}, 200, 1000},
    {kLipstick, "Lipstik", 10, "Mackup_Thumb_lipstic%d.png", 11, "Mackup_Thumb_lipstic11.png", 11,
     "Mackup_Use_Lips%d.png", FaceLayer::Lips, Apply::Lipstick, 801, fourPerPage(185, 175, 0, 220, 10), 3,
     StarTarget::ToolButton, {}, 200, 1000},
    {kNoseRing, "NoseRing", 11, "Mackup_Thumb_nosering%d.png", 11, "Mackup_Thumb_blusher11.png", 11,
     "Mackup_Use_nosering%d.png", FaceLayer::NoseRing, Apply::Picture, 900, fivePerPage(175, 180, 0, 360), 3,
     StarTarget::LeftEdge, {}, 200, 100},
    {kTikka, "Tikka", 11, "Mackup_Thumb_Tikka%d.png", 11, "Mackup_Thumb_Tikka11.png", 11,
     "Mackup_Use_tikka%d.png", FaceLayer::Tikka, Apply::Picture, 1000, fivePerPage(185, 180, 3, 340), 3,
     StarTarget::Layer, {}, 200, 100},
    {kEarring, "Earring", 11, "Mackup_Thumb_earring%d.png", 11, "Earring.png", 11,
     "Mackup_Use_earring%d.png", FaceLayer::Earring, Apply::Picture, 1100, fourPerPage(208, 200, 0, 260, 0), 3,
     StarTarget::EarLobes, {}, 200, 100},
    {kNecklace, "Neck", 11, "Mackup_Thumb_necklase%d.png", 11, "Mackup_Thumb_necklase11.png", 11,
     "Mackup_Use_necklase%d.png", FaceLayer::Necklace, Apply::Picture, 1200, fivePerPage(190, 185, 10, 340), 3,
     StarTarget::BelowLayer, {}, 20, 10},
    {kBindi, "Bindi", 11, "Mackup_Thumb_bindi%d.png", 11, "comon.png", 11,
     "Mackup_Use_Bindi%d.png", FaceLayer::Bindi, Apply::Picture, 1301, fivePerPage(190, 185, 0, 340), 3,
     StarTarget::Layer, {}, 200, 100},
}};

std::string pictureName(const char* pattern, int n) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

Category categoryOfTag(int tag) {
    for (const CategoryRow& row : kCategories)
        if (tag >= row.firstTag && tag <= 100 * row.number + 99) return row.number;
    return kNoCategory;
}

const std::array<ToolButtonRow, kToolButtonCount> kToolButtons = {{
    {kHairButton, "Panel_Hair.png", kHair, {146.96f, 194.6f}},
    {kEyeLensButton, "Panel_Eyeball.png", kEyeLens, {382, 145.76f}},
    {kEyelashButton, "Panel_BOx.png", kEyelash, {614.12f, 185}},
    {kEyeshadowBox, "Panel_EyelShadowBox.png", kEyeshadow, {137.46f, 178.61f}},
    {kEyeshadowBrush, "Panel_EyelShadowuse.png", kEyeshadow, {218.83f, 177.53f}},
    {kEyebrowButton, "Panel_Eyebrow.png", kEyebrow, {383.51f, 146.19f}},
    {kEyelinerButton, "Panel_Eyeliner.png", kEyeliner, {599.64f, 138.62f}},
    {kBlushBox, "Panel_blushBox.png", kBlush, {164.47f, 170.18f}},
    {kBlushBrush, "Panel_blush_use.png", kBlush, {241.3f, 181.2f}},
    {kLipstickButton, "Mackup_panel_lipsttick1.png", kLipstick, {376.39f, 194.58f}},
    {kNoseRingButton, "Panel_Nosering.png", kNoseRing, {591.64f, 187.04f}},
    {kTikkaButton, "Panel_Tikka.png", kTikka, {225.31f, 180.67f}},
    {kEarringButton, "Panel_Earring.png", kEarring, {554.68f, 195.06f}},
    {kNecklaceButton, "Panel_Necklace.png", kNecklace, {208.88f, 175}},
    {kBindiButton, "Panel_Bindi.png", kBindi, {548.2f, 180}},
}};

namespace {
constexpr ToolButton kPage1[] = {kHairButton, kEyeLensButton, kEyelashButton};
constexpr ToolButton kPage2[] = {kEyeshadowBox, kEyeshadowBrush, kEyebrowButton, kEyelinerButton};
constexpr ToolButton kPage3[] = {kBlushBox, kBlushBrush, kLipstickButton, kNoseRingButton};
constexpr ToolButton kPage4[] = {kTikkaButton, kEarringButton};
constexpr ToolButton kPage5[] = {kNecklaceButton, kBindiButton};
}  // namespace

const std::array<ToolPageRow, kToolPageCount> kToolPages = {{
    {kPage1, kHair},
    {kPage2, kEyeshadow},
    {kPage3, kBlush},
    {kPage4, kTikka},
    {kPage5, kNecklace},
}};

const std::array<PaintingToolRow, 3> kPaintingTools = {{
    {kBlushDrag, kBlushBrush, kBlush, 60, 0, 0.6f, "Blush"},
    {kEyeshadowDrag, kEyeshadowBrush, kEyeshadow, 70, 0, 0.6f, "EyeShadow"},
    {kLipstickDrag, kLipstickButton, kLipstick, 85, 40, 0.5f, "Lipstik"},
}};

const PaintingToolRow& paintingTool(Dragged value) { return kPaintingTools[size_t(value - 1)]; }

}  // namespace mackup
