#pragma once
// Where the makeup stage puts things, in design units of the 768 x 1024 portrait stage (origin bottom
// left, y up), and the draw orders that stack them. The stage, the generators that draw its pictures
// (each bride layer is cut out around the position given here) and the tests all read these numbers,
// so a picture always lands where it was drawn to land.
#include <string>

#include "app/control_opacity.h"
#include "app/saved_look.h"
#include "engine/math/vec2.h"

namespace makeupLayout {

inline constexpr float kDesignWidth = 768, kDesignHeight = 1024;

// ---- Categories ---------------------------------------------------------------------------------

// Category numbers; item tags are 100 x category + item number.
enum Category : int {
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
inline constexpr int kCategoryCount = 13;
inline constexpr int kTagsPerCategory = 100;
// The only hairstyles with a back layer behind the body.
inline constexpr int kHairWithBack[2] = {6, 9};

// Saved-look key, read default and picture names of each category, by category number (row 0 unused),
// from the saved-look table. "%d" patterns are filled with the item number. The none thumbnail has a
// name of its own, shared with other categories (so it shows no category's look).
struct CategoryArt {
    const char* key;
    int readDefault;
    const char* thumbPattern;   // "Mackup_Thumb_...%d.png", the looks other than the none item
    const char* noneThumb;      // shown for the none item
    const char* layerPattern;   // the face layer, filled with the stored number
};
// The part of the saved look each category chooses, by category number (row 0 unused).
inline constexpr LookPart kLookPartOf[kCategoryCount + 1] = {
    {},
    LookPart::Hair,     LookPart::EyeLens,  LookPart::EyeLash, LookPart::EyeShadow, LookPart::EyeBrow,
    LookPart::EyeLiner, LookPart::Blush,    LookPart::Lipstick, LookPart::NoseRing, LookPart::Tikka,
    LookPart::Earring,  LookPart::Necklace, LookPart::Bindi,
};
// A category's looks and its none item, from its row of the saved-look table: looks 1 to
// lookCount(c) are offered, and noneItem(c) stands in the last place of page 1. Hair has no none
// item: its plain default style, one of its looks, takes that place; lipstick's is her own rose, an
// ordinary shade after the others.
constexpr int lookCount(int category) { return lookRow(kLookPartOf[category]).itemCount; }
constexpr int noneItem(int category) { return lookRow(kLookPartOf[category]).noneItem; }
inline constexpr int kHairDefault = noneItem(kHair);
// The highest number the stage stores for a category, so its face layers run 1 to this: eyeshadow
// and blush store 0 for none, the others the none item.
constexpr int lastStored(int category) {
    return category == kEyeshadow || category == kBlush ? lookCount(category) : noneItem(category);
}

constexpr CategoryArt artOf(int category) {
    if (category == 0) return {};
    const LookRow& row = lookRow(kLookPartOf[category]);
    return {row.key, row.makeupDefault, row.makeupThumb, row.makeupNoneThumb, row.makeupLayer};
}
inline constexpr CategoryArt kCategories[kCategoryCount + 1] = {
    artOf(0),  artOf(1),  artOf(2),  artOf(3),  artOf(4),  artOf(5),  artOf(6),
    artOf(7),  artOf(8),  artOf(9),  artOf(10), artOf(11), artOf(12), artOf(13),
};
static_assert(std::size(kCategories) == std::size(kLookPartOf));
inline constexpr const char* kHairBackPattern = "Mackup_Use_Hair_Back%d.png";

// ---- The stage ----------------------------------------------------------------------------------

inline constexpr int kBackgroundZ = 0;
inline constexpr int kSettingPanelZ = 10000;
inline constexpr eng::Vec2 kDoneButton{570, 970};
inline constexpr int kDoneButtonZ = 11000;

// The side panel frames the item column on the right; its arrows bound the column.
inline constexpr eng::Vec2 kSidePanel{699.94f, 634};
inline constexpr eng::Vec2 kSidePrev{721.93f, 929.94f};  // pages back, at the top
inline constexpr eng::Vec2 kSideNext{721.93f, 324};      // pages forward, at the bottom
inline constexpr int kSidePanelZ = 10;
inline constexpr int kSideArrowZ = 10;


// ---- Item pages ---------------------------------------------------------------------------------

// A category's scroller shows its page with the page's origin here; pages stand one window height
// minus the offset apart inside it.
inline constexpr eng::Vec2 kItemPageOrigin{330, 250};
inline constexpr int kItemPageOffset = 50;
inline constexpr int kScrollerZ = 10;
// Scrollers wait at this x after the build, and at the window width plus this when put away.
inline constexpr float kScrollerParkX = 1024;
inline constexpr float kScrollerAwayDx = 200;
// Thumbnails stand at x = half the window width plus this, in the page's space.
inline constexpr float kThumbDx = 10;
// So on the stage the column's centre line is at this x.
inline constexpr float kThumbColumnX = kItemPageOrigin.x + kDesignWidth / 2 + kThumbDx;

// One page: its items from the bottom up, the first thumbnail's y (page space) and the gap added
// after each thumbnail's height.
struct ItemPage {
    int items[5];
    int count;
    float startY;
    float gap;
};
struct CategoryPages {
    ItemPage pages[3];
    int pageCount;
};

// How a category's pages stand: how many thumbnails a page holds, and each page's first y and gap.
// The items come from the category's counts: page 1 takes the first looks and the none item in its
// last place, each next page the looks that follow.
struct PageGeometry {
    float startY;
    float gap;
};
struct CategoryPaging {
    int perPage;
    PageGeometry pages[3];
};
// By category number (row 0 unused).
inline constexpr CategoryPaging kPaging[kCategoryCount + 1] = {
    {},
    {5, {{156, -10}, {151, -12.5f}}},          // hair
    {5, {{175, 0}, {180, 0}, {380, 0}}},       // eye lens
    {5, {{180, 5}, {175, 5}, {370, 0}}},       // eyelash
    {5, {{185, 3}, {180, 3}, {360, 0}}},       // eyeshadow
    {5, {{185, 3}, {180, 3}, {420, 0}}},       // eyebrow
    {5, {{170, 0}, {170, 0}, {360, 0}}},       // eyeliner
    {5, {{185, 3}, {180, 3}, {340, 0}}},       // blush
    {4, {{185, 0}, {175, 0}, {220, 10}}},      // lipstick
    {5, {{175, 0}, {180, 0}, {360, 0}}},       // nose ring
    {5, {{185, 3}, {180, 3}, {340, 0}}},       // tikka
    {4, {{208, 0}, {200, 0}, {260, 0}}},       // earring
    {5, {{190, 10}, {185, 10}, {340, 0}}},     // necklace
    {5, {{190, 0}, {185, 0}, {340, 0}}},       // bindi
};
// The pages of a category with looks 1 to `looks` and none item `none` (one of the looks, or the
// number after them), standing as `paging` says; pageCount 0 when they do not fit its three pages.
constexpr CategoryPages itemPagesFor(int looks, int none, const CategoryPaging& paging) {
    CategoryPages out{};
    if (paging.perPage < 1 || paging.perPage > 5) return out;
    const int offered = looks - (none <= looks ? 1 : 0);
    const int pages = (offered + paging.perPage) / paging.perPage;
    if (pages > 3) return out;
    out.pageCount = pages;
    int look = 1;
    for (int p = 0; p < pages; ++p) {
        ItemPage& page = out.pages[p];
        page.startY = paging.pages[p].startY;
        page.gap = paging.pages[p].gap;
        const int room = p == 0 ? paging.perPage - 1 : paging.perPage;
        for (; page.count < room; ++look) {
            if (look == none) continue;
            if (look > looks) break;
            page.items[page.count++] = look;
        }
        if (p == 0) page.items[page.count++] = none;
    }
    return out;
}
constexpr CategoryPages pagesOf(int c) {
    return c == 0 ? CategoryPages{} : itemPagesFor(lookCount(c), noneItem(c), kPaging[c]);
}
inline constexpr CategoryPages kItemPages[kCategoryCount + 1] = {
    pagesOf(0), pagesOf(1), pagesOf(2),  pagesOf(3),  pagesOf(4),  pagesOf(5),  pagesOf(6),
    pagesOf(7), pagesOf(8), pagesOf(9), pagesOf(10), pagesOf(11), pagesOf(12), pagesOf(13),
};
static_assert(
    [] {
        for (int c = 1; c <= kCategoryCount; ++c)
            if (kItemPages[c].pageCount == 0) return false;
        return true;
    }(),
    "every category's looks fit its pages: give it more room per page or a page more");

// ---- The bride ----------------------------------------------------------------------------------

// The makeup bride is the spa's close-up bride moved by this much (the spa draws the bride's model
// at its own coordinates). The body picture is shared by both stages, so this is exactly the
// difference between the two places the body is shown at.
inline constexpr eng::Vec2 kBrideOffset{5.99f, -1.5f};

// The bride's layers, in the order the stage adds them (later ones draw over earlier ones of the
// same z).
enum Layer : int {
    kHairBackLayer,
    kEyeBackLayer,
    kEyeLensLayer,
    kBodyLayer,
    kEyeshadowLayer,
    kEyelinerLayer,
    kEyelashLayer,
    kEyebrowLayer,
    kBindiLayer,
    kBlushLayer,
    kLipsLayer,
    kBodyCopyLayer,
    kEyeshadowCopyLayer,
    kBlushCopyLayer,
    kLipsUnderLayer,
    kNecklaceLayer,
    kNoseRingLayer,
    kHairFrontLayer,
    kEarringLayer,
    kTikkaLayer,
    kLayerCount,
};
struct LayerPlace {
    eng::Vec2 position;
    int z;
    eng::Vec2 anchor{0.5f, 0.5f};
};
inline constexpr LayerPlace kLayers[kLayerCount] = {
    {{440.91f, 377.22f}, 0},               // hair back
    {{390.99f, 633.8f}, 0},                // eye back ("SpaChar_Eyeback.png")
    {{391.99f, 630.8f}, 0},                // eye lens
    {{397.98f, 302.84f}, 0},               // body ("Character_body.png")
    {{391.99f, 643.78f}, 0},               // eyeshadow
    {{390.49f, 635.3f}, 5},                // eyeliner
    {{390.49f, 643.28f}, 5},               // eyelash
    {{385.5f, 675.73f}, 4},                // eyebrow
    {{386.5f, 695.7f}, 5},                 // bindi
    {{389.49f, 512.5f}, 0},                // blush
    {{388, 463.58f}, 0},                   // lips
    {{397.98f, 302.84f}, 0},               // body copy
    {{391.99f, 643.78f}, 0},               // eyeshadow copy
    {{389.49f, 512.5f}, 0},                // blush copy
    {{388, 463.58f}, 0},                   // lips under-layer
    {{393.48f, 350.77f}, 3, {0.5f, 1}},    // necklace, hanging from its top centre
    {{471.86f, 571.4f}, 8},                // nose ring
    {{440.91f, 377.22f}, 8},               // hair front
    {{390.99f, 496.53f}, 8},               // earring
    {{381, 833.97f}, 8},                   // tikka
};
inline constexpr const char* kEyeBackPicture = "SpaChar_Eyeback.png";
inline constexpr const char* kBodyPicture = "Character_body.png";
// Placeholders loaded while eyeshadow or blush are stored as none (0), and the eyeshadow copy's.
inline constexpr int kEyeshadowPlaceholder = 2;
inline constexpr int kEyeshadowCopyPlaceholder = 1;
inline constexpr int kBlushPlaceholder = 10;

// The closed lids she blinks with: the spa's closed eyes in the makeup frame, hung on the body layer
// (so the eyeshadow lies over them), and the glints a pick lights on her eyes' catch-lights.
inline constexpr const char* kClosedLidsPicture = "Mackup_Use_EyeClose.png";
inline constexpr eng::Vec2 kClosedLids{388.99f, 636.79f};
inline constexpr eng::Vec2 kEyeGlints[2] = {{284.99f, 638.5f}, {485.99f, 638.5f}};
inline constexpr int kEyeGlintZ = 6;

// The reveal canvas covers the window at its centre, above the z-0 layers and below the rest.
inline constexpr int kRevealCanvasZ = 1;

// ---- Stars and sparkles of a pick ----------------------------------------------------------------

inline constexpr int kStarZ = 200;
inline constexpr int kNecklaceStarZ = 20;
// Where the hair's stars fly and its sparkle bursts.
inline constexpr eng::Vec2 kHairSparkle{370, 770};
// The nose ring's stars go this far in from the left edge of its layer, level with its centre: to
// the ring (the layer reaches far to the right, for the chain to the hair behind the ear).
inline constexpr float kNoseRingSparkleDx = 76;
// The earring's two trails go this far in from each side of its layer, at its top edge.
inline constexpr float kEarringSparkleDx = 60;
// The necklace's stars go to its pendant, this far below the layer's anchor.
inline constexpr float kNecklaceSparkleDrop = 65;
// Draw order of a category's sparkle, by category number (row 0 unused).
inline constexpr int kSparkleZ[kCategoryCount + 1] = {0, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
                                                      100, 100, 100, 10, 100};

// ---- Fold button, tool panel and tool buttons -----------------------------------------------------

inline constexpr eng::Vec2 kFoldButton{33.72f, 260};
inline constexpr int kFoldButtonZ = 20;
inline constexpr const char* kFoldDownPicture = "Mackup_PanleDown.png";
inline constexpr const char* kFoldUpPicture = "Mackup_PanleUp.png";

// The tool panel is a layer at this y; folding moves it to the hidden y, unfolding to the shown y.
inline constexpr float kToolPanelY = 10;
inline constexpr float kToolPanelHiddenY = -400;
inline constexpr float kToolPanelShownY = 0;
inline constexpr int kToolPanelZ = 25;

// In the tool panel's space.
inline constexpr eng::Vec2 kToolTray{385, 18};  // "Spa_Panel.png"
inline constexpr eng::Vec2 kToolNext{733.96f, 137.24f};
inline constexpr eng::Vec2 kToolPrev{30.69f, 136.16f};
inline constexpr int kToolArrowZ = 15;
// Buttons of the pages not shown wait at these x.
inline constexpr float kToolOffRightX = 1200;
inline constexpr float kToolOffLeftX = -200;

// The 15 tool buttons in the order of the category table; x is where a button rests while its
// page is shown.
enum ToolButton : int {
    kHairButton,
    kEyeLensButton,
    kEyelashButton,
    kEyeshadowBoxButton,
    kEyeshadowBrushButton,
    kEyebrowButton,
    kEyelinerButton,
    kBlushBoxButton,
    kBlushBrushButton,
    kLipstickButton,
    kNoseRingButton,
    kTikkaButton,
    kEarringButton,
    kNecklaceButton,
    kBindiButton,
    kToolButtonCount,
};
struct ToolButtonPlace {
    const char* picture;
    int category;
    eng::Vec2 position;
};
inline constexpr ToolButtonPlace kToolButtons[kToolButtonCount] = {
    {"Panel_Hair.png", kHair, {146.96f, 194.6f}},
    {"Panel_Eyeball.png", kEyeLens, {382, 145.76f}},
    {"Panel_BOx.png", kEyelash, {614.12f, 185}},
    {"Panel_EyelShadowBox.png", kEyeshadow, {137.46f, 178.61f}},
    {"Panel_EyelShadowuse.png", kEyeshadow, {218.83f, 177.53f}},
    {"Panel_Eyebrow.png", kEyebrow, {383.51f, 146.19f}},
    {"Panel_Eyeliner.png", kEyeliner, {599.64f, 138.62f}},
    {"Panel_blushBox.png", kBlush, {164.47f, 170.18f}},
    {"Panel_blush_use.png", kBlush, {241.3f, 181.2f}},
    {"Mackup_panel_lipsttick1.png", kLipstick, {376.39f, 194.58f}},
    {"Panel_Nosering.png", kNoseRing, {591.64f, 187.04f}},
    {"Panel_Tikka.png", kTikka, {225.31f, 180.67f}},
    {"Panel_Earring.png", kEarring, {554.68f, 195.06f}},
    {"Panel_Necklace.png", kNecklace, {208.88f, 175}},
    {"Panel_Bindi.png", kBindi, {548.2f, 180}},
};
// The lipstick button's picture for a shade, and its shade picture: a child of the button, in the
// button's own space, behind it.
inline constexpr const char* kLipstickPattern = "Mackup_panel_lipsttick%d.png";
inline constexpr const char* kLipstickShadePicture = "Panel_Defult_lipsttickShadow1.png";
inline constexpr eng::Vec2 kLipstickShade{21, 70.46f};
inline constexpr int kLipstickShadeZ = -1;

// The five tool pages: their buttons left to right; the first one's category is selected on arrival
// and the first button pulses.
struct ToolPage {
    int buttons[4];
    int count;
};
inline constexpr int kToolPageCount = 5;
inline constexpr ToolPage kToolPages[kToolPageCount + 1] = {
    {},
    {{kHairButton, kEyeLensButton, kEyelashButton}, 3},
    {{kEyeshadowBoxButton, kEyeshadowBrushButton, kEyebrowButton, kEyelinerButton}, 4},
    {{kBlushBoxButton, kBlushBrushButton, kLipstickButton, kNoseRingButton}, 4},
    {{kTikkaButton, kEarringButton}, 2},
    {{kNecklaceButton, kBindiButton}, 2},
};

// ---- Painting tools -----------------------------------------------------------------------------

// The dragged copies of the painting tools wait here, collapsed, above the bride.
inline constexpr eng::Vec2 kDraggedToolRest{-100, -100};
inline constexpr int kDraggedToolZ = 50;
// The brush probe waits here behind the background.
inline constexpr eng::Vec2 kProbeRest{-100, -100};
inline constexpr int kProbeZ = -100;
inline constexpr const char* kDabPicture = "brush.png";

// Tried in this order at pick-up; the dragged-tool value is the row number plus 1.
struct PaintingTool {
    int button;          // the tool button it is picked from
    int targetLayer;     // the face layer its reveal uncovers
    eng::Vec2 anchor;    // anchor of the dragged copy
    float dabRaise;      // the dab lands this far above the stroke point
    float copyRaise;     // the dragged copy is drawn this far above the stroke point
    float probeScale;
    int tagBase;         // colour = picked item tag - this
};
inline constexpr int kPaintingToolCount = 3;
inline constexpr PaintingTool kPaintingTools[kPaintingToolCount] = {
    {kBlushBrushButton, kBlushLayer, {0.5f, 0.2f}, 60, 0, 0.6f, 700},
    {kEyeshadowBrushButton, kEyeshadowLayer, {0.5f, 0.2f}, 70, 0, 0.6f, 400},
    {kLipstickButton, kLipsUnderLayer, {0.5f, 0.5f}, 85, 40, 0.5f, 800},
};

// ---- Hint hand ----------------------------------------------------------------------------------

inline constexpr int kHintHandZ = 30;
inline constexpr eng::Vec2 kHandPoint{705, 655};
// Where it points while the last item page is shown.
inline constexpr eng::Vec2 kHandPointLow{705, 560};

// A picture's file name: one of the "%d" patterns above filled with an item number.
inline std::string pictureName(const char* pattern, int n) { return lookPicture(pattern, n); }

}  // namespace makeupLayout
