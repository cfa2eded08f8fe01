#pragma once
// The thirteen makeup categories and the fifteen tool buttons as data: what each category stores,
// which pictures it shows, how its thumbnails stand on their item pages, where its stars fly and
// how a pick applies. The stage's methods read these rows instead of branching per category.
#include <array>
#include <span>
#include <string>

#include "engine/math/vec2.h"

namespace mackup {

inline constexpr int kCategoryCount = 13;
inline constexpr int kToolButtonCount = 15;
inline constexpr int kToolPageCount = 5;
inline constexpr int kMaxItemPages = 3;
inline constexpr int kMaxThumbsOnPage = 5;

// Category numbers.
enum Category {
    kNoCategory = 0,
    kHair = 1,
    kEyeLens,
    kEyelash,
    kEyeshadow,
    kEyebrow,
    kEyeliner,
    kBlush,
    kLipstick,
    kNoseRing,
    kTikka,
    kEarring,
    kNecklace,
    kBindi,
};

// The face layer a category changes.
enum class FaceLayer { HairFront, EyeLens, Eyelash, Eyeshadow, Eyebrow, Eyeliner, Blush, Lips, NoseRing, Tikka, Earring, Necklace, Bindi };

// How a pick applies (after its half-second flight).
enum class Apply {
    Hair,     // front picture, and the back one for the styles that have it; stored
    Picture,  // the face layer takes the item's picture; stored
    Brushed,  // a colour arms the brush (stored once brushed on); the none item clears and stores 0
    Lipstick, // every shade arms the lipstick; stored once brushed on
};

// Where a pick's stars fly, relative to the category's face layer (x, y its position, w, h its size).
enum class StarTarget {
    Fixed,           // a fixed point
    Layer,           // the layer's position
    BrushOrLayer,    // a colour: the brush button; the none item: the layer
    ToolButton,      // the category's (first painting) tool button
    LeftEdge,        // (x - w/2 + 40, y): the ring on the nostril
    EarLobes,        // two trails: (x - w/2 + 60, y + h/2) and (x + w/2 - 60, y + h/2)
    BelowLayer,      // (x, y - 170): the pendant
};

struct ItemPage {
    std::array<int, kMaxThumbsOnPage> items{};
    int count = 0;
    float startY = 0;  // the first thumbnail's y in the page
    float gap = 0;     // added to the previous y and height for the next thumbnail
};

struct CategoryRow {
    Category number;
    const char* key;
    int readDefault;
    const char* thumbPattern;  // "%d" is the item number
    int noneItem;              // the item in the last place of page 1
    const char* noneThumb;     // its thumbnail picture
    int noneStored;            // what the none item stores
    const char* facePattern;   // "%d" is the stored value
    FaceLayer layer;
    Apply apply;
    int firstTag;              // item tags from firstTag to 100 * number + 99 belong here
    std::array<ItemPage, kMaxItemPages> pages;
    int pageCount;
    StarTarget star;
    eng::Vec2 fixedStar;       // for StarTarget::Fixed
    int starZ;                 // z of the flying stars
    int sparkleZ;              // z of the sparkle burst
};

// A picture name: the pattern with its "%d" filled with n.
std::string pictureName(const char* pattern, int n);

// Rows by category number - 1.
extern const std::array<CategoryRow, kCategoryCount> kCategories;
inline const CategoryRow& category(int number) { return kCategories[size_t(number - 1)]; }
// The category an item tag belongs to; kNoCategory when it lies outside every range.
Category categoryOfTag(int tag);

// The fifteen tool buttons, in the panel's space, where they rest while their page shows.
enum ToolButton {
    kHairButton,
    kEyeLensButton,
    kEyelashButton,
    kEyeshadowBox,
    kEyeshadowBrush,
    kEyebrowButton,
    kEyelinerButton,
    kBlushBox,
    kBlushBrush,
    kLipstickButton,
    kNoseRingButton,
    kTikkaButton,
    kEarringButton,
    kNecklaceButton,
    kBindiButton,
};

struct ToolButtonRow {
    ToolButton id;
    const char* picture;
    Category category;
    eng::Vec2 rest;
};
extern const std::array<ToolButtonRow, kToolButtonCount> kToolButtons;

// Pages of the tool panel: their buttons left to right, and the category chosen on arrival.
struct ToolPageRow {
    std::span<const ToolButton> buttons;
    Category arrival;
};
extern const std::array<ToolPageRow, kToolPageCount> kToolPages;

// The three painting tools, in the order a touch tries to pick them up.
enum Dragged { kNoDrag = 0, kBlushDrag = 1, kEyeshadowDrag = 2, kLipstickDrag = 3 };
struct PaintingToolRow {
    Dragged value;
    ToolButton button;
    Category category;
    float dabLift;   // the dab lands this far above the stroke point
    float copyLift;  // the dragged copy rides this far above it
    float probeScale;
    const char* key;
};
extern const std::array<PaintingToolRow, 3> kPaintingTools;
const PaintingToolRow& paintingTool(Dragged value);

}  // namespace mackup
