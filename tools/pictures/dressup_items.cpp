// What the makeup stage chooses, drawn small on the full-length bride: every look of the item
// table that the makeup stage draws large, seen through the full-length head frame and cut
// around the dress-up layer that wears it, so a choice looks the same in both stages.
#include "stages/dressup/dressup_layout.h"
#include "stages/makeup/makeup_layout.h"
#include "tools/full_length_bride.h"
#include "tools/items/item_table.h"
#include "tools/kit/picture.h"
#include "tools/pictures/dressup_groups.h"

namespace art {

namespace {

namespace mk = makeupLayout;
namespace du = dressupLayout;

struct ItemLayer {
    int category;           // the makeup stage's number for the item's category
    const char* pattern;    // the dress-up picture, "%d" filled with the item number
    du::BrideLayer layer;   // where the stage puts it
    int w, h;               // enough to hold every look of the category
    int first, last;        // the item numbers the saved look can hold
    items::Piece piece = items::Piece::Front;
};

// Numbers 1 to the last the makeup stage stores: the looks and the none item (or, for the eye and
// lip looks, her own).
const ItemLayer kItemLayers[] = {
    {mk::kEyeLens, lookRow(LookPart::EyeLens).dressupLayer, du::kEyeLens, 110, 40,
     1, mk::lastStored(mk::kEyeLens)},
    {mk::kEyeliner, lookRow(LookPart::EyeLiner).dressupLayer, du::kEyeLiner, 130, 50,
     1, mk::lastStored(mk::kEyeliner)},
    {mk::kEyeshadow, lookRow(LookPart::EyeShadow).dressupLayer, du::kEyeShadow, 130, 50,
     1, mk::lastStored(mk::kEyeshadow)},
    {mk::kEyelash, lookRow(LookPart::EyeLash).dressupLayer, du::kEyeLash, 130, 50,
     1, mk::lastStored(mk::kEyelash)},
    {mk::kEyebrow, lookRow(LookPart::EyeBrow).dressupLayer, du::kEyeBrow, 130, 50,
     1, mk::lastStored(mk::kEyebrow)},
    {mk::kBlush, lookRow(LookPart::Blush).dressupLayer, du::kBlush, 130, 56,
     1, mk::lastStored(mk::kBlush)},
    {mk::kLipstick, lookRow(LookPart::Lipstick).dressupLayer, du::kLips, 64, 64,
     1, mk::lastStored(mk::kLipstick)},
    {mk::kBindi, du::kCategories[du::kBindi].layerPattern, du::kBindiLayer, 44, 44,
     1, mk::lastStored(mk::kBindi)},
    {mk::kTikka, du::kCategories[du::kTikka].layerPattern, du::kTikkaLayer, 70, 90,
     1, mk::lastStored(mk::kTikka)},
    {mk::kEarring, du::kCategories[du::kEarring].layerPattern, du::kEarringLayer, 170, 110,
     1, mk::lastStored(mk::kEarring)},
    {mk::kNoseRing, du::kCategories[du::kNoseRing].layerPattern, du::kNoseRingLayer, 110, 70,
     1, mk::lastStored(mk::kNoseRing)},
    {mk::kNecklace, du::kCategories[du::kNecklace].layerPattern, du::kNecklaceLayer, 180, 150,
     1, mk::lastStored(mk::kNecklace)},
    {mk::kHair, du::kCategories[du::kHair].layerPattern, du::kFrontHair, 220, 330, 1, du::kHairCount},
    {mk::kHair, du::kBackHairPattern, du::kBackHair, 220, 330, 6, 6, items::Piece::Back},
    {mk::kHair, du::kBackHairPattern, du::kBackHair, 220, 330, 9, 9, items::Piece::Back},
};

void render(kit::AssetWriter& out, const ItemLayer& item, int number) {
    kit::Picture pic(item.w, item.h);
    const bride::Pen stage{{}, {item.layer.position.x, item.layer.position.y, item.w, item.h}};
    items::drawOnBride(pic.cr(), full_length::headPen(stage), item.category, number, item.piece);
    pic.save(out, du::pictureName(item.pattern, number));
}

}  // namespace

void dressupItems(kit::AssetWriter& out) {
    for (const ItemLayer& item : kItemLayers)
        for (int n = item.first; n <= item.last; ++n) render(out, item, n);
}

}  // namespace art
