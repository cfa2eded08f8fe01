/*
 * Holds the rule table that tells the stage how each makeup category behaves, and finds the
 * category a thumbnail tag belongs to. Rows are reached by category number, so row 0 is blank and
 * the others have to stay in number order.
 */
#include "stages/makeup/mackup_categories.h"

namespace mackup {

// Eyeshadow and blush have 0 where the other rows repeat their noneItem, matching layerPicture,
// which treats a stored 0 as nothing on for these two.
const CategoryRule kCategoryRules[kCategoryCount + 1] = {
    {},
    {kHair, kHairFrontLayer, Apply::Hair, 100, noneItem(kHair), noneItem(kHair), StarTarget::HairSpot, -1},
    {kEyeLens, kEyeLensLayer, Apply::Picture, 201, noneItem(kEyeLens), noneItem(kEyeLens), StarTarget::Layer, -1},
    {kEyelash, kEyelashLayer, Apply::Picture, 301, noneItem(kEyelash), noneItem(kEyelash), StarTarget::Layer, -1},
    {kEyeshadow, kEyeshadowLayer, Apply::Brushed, 401, noneItem(kEyeshadow), 0, StarTarget::BrushOrLayer, 1},
    {kEyebrow, kEyebrowLayer, Apply::Picture, 501, noneItem(kEyebrow), noneItem(kEyebrow), StarTarget::Layer, -1},
    {kEyeliner, kEyelinerLayer, Apply::Picture, 601, noneItem(kEyeliner), noneItem(kEyeliner), StarTarget::Layer, -1},
    {kBlush, kBlushLayer, Apply::Brushed, 701, noneItem(kBlush), 0, StarTarget::BrushOrLayer, 0},
    {kLipstick, kLipsLayer, Apply::Lipstick, 801, noneItem(kLipstick), noneItem(kLipstick), StarTarget::Lipstick, 2},
    {kNoseRing, kNoseRingLayer, Apply::Picture, 900, noneItem(kNoseRing), noneItem(kNoseRing), StarTarget::LeftEdge, -1},
    {kTikka, kTikkaLayer, Apply::Picture, 1000, noneItem(kTikka), noneItem(kTikka), StarTarget::Layer, -1},
    {kEarring, kEarringLayer, Apply::Picture, 1100, noneItem(kEarring), noneItem(kEarring), StarTarget::EarLobes, -1},
    {kNecklace, kNecklaceLayer, Apply::Picture, 1200, noneItem(kNecklace), noneItem(kNecklace), StarTarget::Pendant, -1},
    {kBindi, kBindiLayer, Apply::Picture, 1301, noneItem(kBindi), noneItem(kBindi), StarTarget::Layer, -1},
};

int categoryOfTag(int tag) {
    // Ranges run from firstTag to the 99th item. If kTagsPerCategory is 100, tag 203 lies in 201
    // to 299 and gives category 2, while 200 lies in no range and gives kNoCategory.
    for (int c = 1; c <= kCategoryCount; ++c)
        if (tag >= kCategoryRules[c].firstTag && tag <= kTagsPerCategory * c + 99) return c;
    return kNoCategory;
}

}  // namespace mackup
