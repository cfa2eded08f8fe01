#pragma once
// Where the dress-up stage puts things, in design units before the screen factors, the draw orders
// that stack them, and the tables of its eight categories, their item pages and the bride's layers.
// The stage, the picture generators and the tests all read these numbers from here.
#include <array>
#include <string>

#include "app/control_opacity.h"
#include "app/saved_look.h"
#include "engine/math/vec2.h"
#include "stages/kit/icon_ad_rule.h"

namespace dressupLayout {

// --- draw orders ---------------------------------------------------------------------------------
inline constexpr int kSettingPanelZ = 100;
inline constexpr int kMoreButtonZ = 10;
inline constexpr int kSidePanelZ = 10;
inline constexpr int kColumnZ = 100;
inline constexpr int kSideArrowZ = 10;
inline constexpr int kScrollerZ = 10;
inline constexpr int kPageZ = 11;
inline constexpr int kDoneButtonZ = 11000;
inline constexpr int kHintHandZ = 30;
inline constexpr int kStarTrailZ = 200;
inline constexpr int kSparkleZ = 1000;

// --- the frame -----------------------------------------------------------------------------------
inline constexpr eng::Vec2 kOffScreen{2000, 2000};          // icon-ad placeholder and more button
// The icon ad shows under a banner of 21 pixels or more; its placeholder then goes far away.
inline constexpr stageKit::IconAdRule kIconAd{.minBanner = 21,
                                              .placeholderAway = {-20000, -20000},
                                              .stored = {-2000, -2000},
                                              .asksBannerAgain = true};
inline constexpr eng::Vec2 kSidePanel{699.94f, 517.99f};
inline constexpr eng::Vec2 kSideBackArrow{719.93f, 819.58f};
inline constexpr eng::Vec2 kSideNextArrow{719.93f, 211.9f};
inline constexpr eng::Vec2 kDoneButton{720, 970};

// --- the category column -------------------------------------------------------------------------
inline constexpr int kCategoryCount = 8;
inline constexpr float kColumnX = 76;
inline constexpr float kColumnY[4] = {700, 595, 490, 385};
// Where the hidden half of the column rests: categories 5 to 8 at first, 1 to 4 once turned.
inline constexpr float kHiddenUpperX = -150;
inline constexpr float kHiddenLowerX = -350;
// The selected category's mark: a gold rim with a glow, behind its thumb and centred on it, so the
// card itself stays at full opacity.
inline constexpr const char* kSelectedFrame = "dress_Panel_thumb_Selected.png";
// The column's arrows stand this far below its fourth thumb and above its first.
inline constexpr float kColumnArrowGap = 100;
// Off the right edge: the x every item scroller is put at when it is not the one on show.
inline constexpr float kScrollerParkX = 1024;
// Extra beyond the window width for a scroller slid or put away.
inline constexpr float kScrollerAwayMargin = 200;

// --- item scrollers ------------------------------------------------------------------------------
inline constexpr int kScrollOffset = 170;
inline constexpr eng::Vec2 kPageOrigin{330, 250};


// --- hint hand and idle counter ------------------------------------------------------------------
// The idle counter's start: the hand first shows two ticks after the stage is built.
inline constexpr int kIdleStart = 4;
inline constexpr eng::Vec2 kHandOnDresses{705, 655};
inline constexpr eng::Vec2 kHandOnNextArrow{705, 585};
inline constexpr eng::Vec2 kHandOnLastPage{705, 460};

// --- timings -------------------------------------------------------------------------------------
inline constexpr float kPressTime = 0.2f;     // each half of a pulse
inline constexpr float kPageTurnDelay = 0.3f;  // SetNext / SetBack after a side arrow
inline constexpr float kColumnTurnDelay = 0.4f;
inline constexpr float kStarFlight = 0.5f;    // SetObject after an item touch
inline constexpr float kLeaveDelay = 0.41f;   // MovetoMahendi after the done button

// Where the star trail flies and the sparkle bursts for a hairstyle.
inline constexpr eng::Vec2 kHairTarget{390, 880};

// --- categories and their item pages -------------------------------------------------------------
enum Category { kDressSet1 = 1, kDressSet2, kHair, kBindi, kTikka, kEarring, kNoseRing, kNecklace };

// One page of a category's item list: numbered thumbnails `first` to `last` (pattern filled with the
// number, tag 100 x category + number), then, when `extraPicture` is set, one more thumbnail with
// that picture and `extraTag`. Stacked upward from `startY`, each next one its predecessor's height
// plus `gap` higher, at x = 0.5 W + `xOffset` in the page layer's space.
struct ItemPage {
    int first = 0, last = -1;
    const char* extraPicture = nullptr;
    int extraTag = 0;
    float startY = 0;
    float gap = 0;
    float xOffset = 0;
};

struct CategoryItems {
    const char* columnThumb;
    LookPart part;             // the part of the saved look a pick sets
    const char* thumbPattern;  // "%d" filled with the item number
    const char* key;           // saved-look key written on a pick
    const char* layerPattern;  // the bride layer's picture, "%d" filled with the item number
    int pageCount;
    ItemPage pages[3];
};

// A category of the saved look's part: its key, its makeup thumbnails and its dress-up layer.
constexpr CategoryItems itemsOf(const char* columnThumb, LookPart part, int pageCount, const ItemPage (&pages)[3]) {
    const LookRow& row = lookRow(part);
    return {columnThumb, part, row.makeupThumb, row.key, row.dressupLayer, pageCount, {pages[0], pages[1], pages[2]}};
}
// A dress set: the dress part, with the set's own thumbnails and layer pictures.
constexpr CategoryItems dressSet(const char* columnThumb, const char* thumbPattern, const char* layerPattern) {
    return {columnThumb, LookPart::Dress, thumbPattern, lookRow(LookPart::Dress).key, layerPattern, 3,
            {{1, 4, nullptr, 0, 55, -2, 10}, {5, 8, nullptr, 0, 55, -2, 10}, {9, 10, nullptr, 0, 270, 0, 10}}};
}

// Index 0 is unused, so the category number indexes the table.
inline constexpr CategoryItems kCategories[kCategoryCount + 1] = {
    {},
    dressSet("dress_Panel_thumb_Dress1.png", "dressup_dress1_Thumb%d.png", "dressup_Type1_Dress%d.png"),
    dressSet("dress_Panel_thumb_Dress2.png", "dressup_dress2_Thumb%d.png", "dressup_Type2_Dress%d.png"),
    itemsOf("dress_Panel_thumb_Hair.png", LookPart::Hair, 2,
            {{1, 4, "Mackup_Thumb_hair11.png", 310, 50, -10, 0}, {5, 9, nullptr, 0, 43, -12.5f, 0}, {}}),
    itemsOf("dress_Panel_thumb_Bindi.png", LookPart::Bindi, 3,
            {{1, 4, "comon.png", 411, 75, 0, 10}, {5, 9, nullptr, 0, 75, 0, 10}, {10, 10, nullptr, 0, 270, 0, 10}}),
    itemsOf("dress_Panel_thumb_Tikka.png", LookPart::Tikka, 3,
            {{1, 4, "comon.png", 511, 75, 0, 10}, {5, 9, nullptr, 0, 72, 0, 10}, {10, 10, nullptr, 0, 270, 0, 10}}),
    itemsOf("dress_Panel_thumb_Earring.png", LookPart::Earring, 3,
            {{1, 3, "Earring.png", 611, 100, -1, 10}, {4, 7, nullptr, 0, 87, -1, 10}, {8, 10, nullptr, 0, 180, 0, 10}}),
    itemsOf("dress_Panel_thumb_Nosering.png", LookPart::NoseRing, 3,
            {{1, 4, "comon.png", 711, 65, 0, 10}, {5, 9, nullptr, 0, 60, 0, 10}, {10, 10, nullptr, 0, 290, 0, 10}}),
    itemsOf("dress_Panel_thumb_Necklace.png", LookPart::Necklace, 3,
            {{1, 4, "Mackup_Thumb_necklase11.png", 811, 80, 10, 5}, {5, 9, nullptr, 0, 75, 10, 5},
             {10, 10, nullptr, 0, 270, 10, 10}}),
};

// The value a jewellery category stores for its none item.
inline constexpr int kNoneItem = lookRow(LookPart::Earring).noneItem;
inline constexpr int kDressCount = lookRow(LookPart::Dress).itemCount;
inline constexpr int kHairCount = lookRow(LookPart::Hair).itemCount;
// Hairstyles that hang down behind the body and so have a back-hair picture.
inline constexpr bool hasBackHair(int style) { return style == 6 || style == 9; }

// A picture name from a pattern with one "%d".
inline std::string pictureName(const char* pattern, int number) { return lookPicture(pattern, number); }

// --- the bride's layers --------------------------------------------------------------------------
// Positions in the character layer's space, which is the stage's; pictures are cut around them.
struct BrideLayer {
    eng::Vec2 position;
    int z;
};
inline constexpr BrideLayer kBackHair{{407.96f, 833.47f}, 0};
inline constexpr BrideLayer kDress{{438.91f, 458.09f}, 0};
inline constexpr BrideLayer kEyeBacking{{401.97f, 889.38f}, 0};
inline constexpr BrideLayer kEyeLens{{402.47f, 887.38f}, 0};
inline constexpr BrideLayer kFace{{402.47f, 890.88f}, 0};
inline constexpr BrideLayer kEyeLiner{{401.97f, 887.38f}, 0};
inline constexpr BrideLayer kEyeShadow{{401.47f, 889.88f}, 0};
inline constexpr BrideLayer kEyeLash{{401.97f, 890.38f}, 0};
inline constexpr BrideLayer kEyeBrow{{401.97f, 896.37f}, 0};
inline constexpr BrideLayer kBindiLayer{{401.97f, 904.35f}, 0};
inline constexpr BrideLayer kBlush{{402.97f, 856.43f}, 0};
inline constexpr BrideLayer kLips{{401.97f, 847.94f}, 0};
inline constexpr BrideLayer kNecklaceLayer{{401.97f, 758.59f}, 2};
inline constexpr BrideLayer kFrontHair{{407.96f, 827.98f}, 3};
inline constexpr BrideLayer kEarringLayer{{402.97f, 858.93f}, 4};
inline constexpr BrideLayer kNoseRingLayer{{422.44f, 872.9f}, 3};
inline constexpr BrideLayer kTikkaLayer{{401.97f, 937.3f}, 6};
// The closed lids she blinks with, hung on the face layer (so the eyeshadow lies over them): the
// close-up closed eyes seen through the full-length head frame. The glints a pick lights on her
// eyes, and how far her breath lifts her.
inline constexpr const char* kClosedLidsPicture = "dressupEye_close.png";
inline constexpr eng::Vec2 kClosedLids{401.32f, 890.22f};
inline constexpr eng::Vec2 kEyeGlints[2] = {{365.96f, 890.8f}, {434.3f, 890.8f}};
inline constexpr int kEyeGlintZ = 1;
inline constexpr float kEyeGlintScale = 0.45f;
inline constexpr float kBreathRise = 2;

// The back hair's pictures; the face layers' patterns are the saved look's (app/saved_look.h).
inline constexpr const char* kBackHairPattern = "dressup_hair_back%d.png";
inline constexpr const char* kHiddenBackHair = "Mackup_Use_Hair_Back6.png";

}  // namespace dressupLayout
