/*
 * Holds the rules for each makeup category and turns a thumbnail's tag back into its category.
 * Rows are looked up by category number, so row 0 is an empty filler and the row order must follow
 * those numbers.
 */
#include "stages/makeup/mackup_categories.h"

namespace mackup {

const CategoryRule kCategoryRules[kCategoryCount + 1] = {
    {},
    {kHair, kHairFrontLayer, Apply::Hair, 100, kHairDefault, kHairDefault, StarTarget::HairSpot, -1},
    {kEyeLens, kEyeLensLayer, Apply::Picture, 201, kNoneItem, kNoneItem, StarTarget::Layer, -1},
    {kEyelash, kEyelashLayer, Apply::Picture, 301, kNoneItem, kNoneItem, StarTarget::Layer, -1},
    {kEyeshadow, kEyeshadowLayer, Apply::Brushed, 401, kNoneItem, 0, StarTarget::BrushOrLayer, 1},
    {kEyebrow, kEyebrowLayer, Apply::Picture, 501, kNoneItem, kNoneItem, StarTarget::Layer, -1},
    {kEyeliner, kEyelinerLayer, Apply::Picture, 601, kNoneItem, kNoneItem, StarTarget::Layer, -1},
    {kBlush, kBlushLayer, Apply::Brushed, 701, kNoneItem, 0, StarTarget::BrushOrLayer, 0},
    {kLipstick, kLipsLayer, Apply::Lipstick, 801, kNoneItem, kNoneItem, StarTarget::Lipstick, 2},
    {kNoseRing, kNoseRingLayer, Apply::Picture, 900, kNoneItem, kNoneItem, StarTarget::LeftEdge, -1},
    {kTikka, kTikkaLayer, Apply::Picture, 1000, kNoneItem, kNoneItem, StarTarget::Layer, -1},
    {kEarring, kEarringLayer, Apply::Picture, 1100, kNoneItem, kNoneItem, StarTarget::EarLobes, -1},
    {kNecklace, kNecklaceLayer, Apply::Picture, 1200, kNoneItem, kNoneItem, StarTarget::Pendant, -1},
    {kBindi, kBindiLayer, Apply::Picture, 1301, kNoneItem, kNoneItem, StarTarget::Layer, -1},
};

// Tags between two ranges belong to no category. With 100 tags per category, 199 is the last for
// hair and 201 the first for eye lenses, so 200 gives kNoCategory, while 900 already counts as a
// nose ring.
int categoryOfTag(int tag) {
    for (int c = 1; c <= kCategoryCount; ++c)
        if (tag >= kCategoryRules[c].firstTag && tag <= kTagsPerCategory * c + 99) return c;
    return kNoCategory;
}

}  // namespace mackup
