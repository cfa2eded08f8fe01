#pragma once
// How each of the thirteen makeup categories behaves, as data beside the layout's pictures and
// places (makeup_layout.h): which face layer it changes, how a pick applies, which item tags it owns
// and where a pick's stars fly. The stage's methods read these rows instead of branching per category.
#include <string>

#include "stages/makeup/makeup_layout.h"

namespace mackup {

using namespace makeupLayout;

inline constexpr int kNoCategory = 0;
// The bride's layers (a plain "Layer" would name the engine's layer class inside the stage).
using FaceLayer = makeupLayout::Layer;

// How a pick applies (after its half-second flight).
enum class Apply {
    Hair,      // front picture, and the back one for the styles that have it; stored
    Picture,   // the face layer takes the item's picture; stored
    Brushed,   // a colour arms the brush (stored once brushed on); the none item clears and stores 0
    Lipstick,  // every shade arms the lipstick; stored once brushed on
};

// Where a pick's stars fly and its sparkle bursts, from the category's face layer (x, y its
// position, w, h its picture's size).
enum class StarTarget {
    HairSpot,      // a fixed point over the hair
    Layer,         // the layer's position
    BrushOrLayer,  // a colour: the brush button; the none item: the layer
    Lipstick,      // the lipstick button
    LeftEdge,      // (x - w/2 + dx, y): the ring on the nostril
    EarLobes,      // two trails: (x - w/2 + dx, y + h/2) and (x + w/2 - dx, y + h/2)
    Pendant,       // (x, y - drop)
};

struct CategoryRule {
    int number;
    FaceLayer layer;
    Apply apply;
    int firstTag;    // item tags from firstTag to 100 * number + 99 belong here
    int noneItem;    // the item in the last place of page 1
    int noneStored;  // what that item stores
    StarTarget star;
    int paintingTool;  // index into kPaintingTools for the brushed categories, else -1
};

// By category number (row 0 unused).
extern const CategoryRule kCategoryRules[kCategoryCount + 1];
inline const CategoryRule& rule(int category) { return kCategoryRules[category]; }
// The category an item tag belongs to; kNoCategory when it lies outside every range.
int categoryOfTag(int tag);

inline bool hasHairBack(int hair) { return hair == kHairWithBack[0] || hair == kHairWithBack[1]; }

// The dragged-tool values: 0 nothing, else a row of kPaintingTools plus 1.
enum Dragged { kNoDrag = 0, kBlushDrag = 1, kEyeshadowDrag = 2, kLipstickDrag = 3 };
inline const PaintingTool& paintingTool(Dragged value) { return kPaintingTools[value - 1]; }
inline int paintedCategory(Dragged value) { return kToolButtons[paintingTool(value).button].category; }

}  // namespace mackup
