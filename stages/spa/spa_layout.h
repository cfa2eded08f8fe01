#pragma once
// Where the spa puts things, in design units of the portrait stage (the stage multiplies them by its
// screen factors), and the draw orders that stack them. The stage, the generators of its pictures
// and its tests all read the numbers here, so a picture is drawn for the place it is shown at and a
// test touches what the stage shows.
#include "engine/math/rect.h"
#include "engine/math/vec2.h"

namespace spaLayout {

// A design point. The picture generators draw in doubles; the stage takes it as a point.
struct Place {
    double x;
    double y;
    constexpr operator eng::Vec2() const { return {float(x), float(y)}; }  // NOLINT(google-explicit-constructor)
};

// A picture on its place.
struct Placed {
    const char* picture;
    Place at;
};

// --- draw orders ---
inline constexpr int kSettingPanelZ = 100000;
inline constexpr int kHintHandZ = 20;
inline constexpr int kMaskZ = 15;
inline constexpr int kSprayZ = 9;
inline constexpr int kSteamZ = 5;
inline constexpr int kDropZ = 10;
inline constexpr int kPanelZ = 10;
inline constexpr int kPageButtonZ = 15;
inline constexpr int kStarBurstZ = 1000;
inline constexpr int kRubProbeZ = -15;
// The reveal canvas lies behind the background until a stroke brings it over the face.
inline constexpr int kCanvasHiddenZ = -1;
inline constexpr int kCanvasOverFaceZ = 1;

// --- frame ---
inline constexpr Place kDoneButtonStart{1300, 955.27};
inline constexpr float kDoneButtonX = 700;
// Where a finished step's stars burst.
inline constexpr Place kStarBurstSpot{365, 615};

// --- the bride, one picture per layer, with its draw order ---
struct BrideLayer {
    const char* picture;
    Place at;
    int zOrder;
};
inline constexpr BrideLayer kEyeBacks{"SpaChar_Eyeback.png", {386.5, 633.8}, 0};
inline constexpr BrideLayer kEyeballs{"SpaChar_Eyeball.png", {383, 631.8}, 0};
inline constexpr BrideLayer kBody{"Character_body.png", {391.99, 304.34}, 0};
inline constexpr BrideLayer kEyeliner{"SpaChar_EyeLiner.png", {385.5, 634.28}, 0};
inline constexpr BrideLayer kEyelashes{"SpaChar_Eyelash.png", {385, 644.28}, 5};
inline constexpr BrideLayer kClosedEyes{"Spa_eyeclose.png", {383, 638.29}, 7};
inline constexpr BrideLayer kEyebrows{"SpaChar_eyebrow.png", {384, 675.73}, 0};
inline constexpr BrideLayer kLips{"SpaChar_Lip.png", {385.5, 462.08}, 4};
inline constexpr BrideLayer kHair{"SpaChar_Hair.png", {382, 752.6}, 2};

// Dirt, one layer a washing page (page groups 1 to 4).
inline constexpr Placed kDirt[4] = {{"SpaMask_Dirt.png", {377.01, 585.88}},
                                    {"SpaMask_Dirt1.png", {382.5, 610.34}},
                                    {"SpaMask_Dirt2.png", {378.01, 587.38}},
                                    {"SpaMask_Dirt3.png", {384, 584.88}}};
// The dark marks under the eyes that the eye pads lift.
inline constexpr Placed kLeftMark{"Spa_Eyemaskdirth2.png", {283.17, 601.35}};
inline constexpr Placed kRightMark{"Spa_Eyemaskdirth1.png", {475.35, 599.86}};
// The three masks and the soap's foam, in that order.
inline constexpr Placed kMasks[3] = {{"Spa_Char_Mask1.png", {384, 584.88}},
                                     {"Spa_Char_Mask2.png", {386, 584.38}},
                                     {"Spa_Char_Mask3.png", {387, 583.38}}};
inline constexpr Placed kFoam{"Soap_Mask.png", {387, 582.88}};

inline constexpr Place kPimples[10] = {{475.35, 553.43}, {343.57, 783.17}, {421.44, 687.71}, {500.86, 505.51},
                                       {406.46, 749.61}, {306.63, 428.6},  {247.72, 543.45}, {307.65, 466.18},
                                       {322.6, 554.43},  {434.92, 422.65}};
// Stray eyebrow hairs: 0 to 4 on the left brow, 5 to 9 on the right.
inline constexpr Place kHairs[10] = {{333.58, 684.22}, {304.13, 702.19}, {248.22, 699.69}, {269.1, 700.68},
                                     {299.64, 700.19}, {434.42, 688.21}, {519.78, 696.7},  {490.82, 702.69},
                                     {465.37, 701.19}, {426.43, 679.72}};
inline constexpr Place kDrops[10] = {{360.7, 548.44},  {351.05, 429.14}, {486.93, 690.8},  {456.88, 556.43},
                                     {514.29, 565.91}, {387.08, 537.93}, {413.99, 681.66}, {291.77, 769.77},
                                     {311.65, 488.44}, {476.35, 467.07}};

// The rub points coverage is counted on, each the size of "Spa_pimpal1.png" around its point.
inline constexpr const char* kRubPointPicture = "Spa_pimpal1.png";
inline constexpr Place kRubPoints[45] = {
    {288.16, 751.61}, {255.71, 734.13}, {341.57, 780.56}, {315.61, 767.58}, {292.15, 723.15},
    {322.6, 723.65},  {345.56, 748.11}, {380.01, 762.59}, {408.46, 747.61}, {379.01, 732.64},
    {372.52, 705.18}, {412.45, 711.67}, {456.88, 717.66}, {423.93, 687.71}, {443.4, 750.61},
    {477.35, 748.61}, {507.3, 723.15},  {386.5, 663.25},  {387, 623.32},    {383.5, 585.38},
    {380.51, 549.94}, {325.6, 573.9},   {339.57, 534.96}, {309.62, 549.94}, {282.67, 564.91},
    {248.72, 541.95}, {272.68, 525.48}, {298.14, 518.99}, {253.22, 505.01}, {259.7, 480.55},
    {280.17, 474.56}, {311.12, 463.58}, {286.16, 441.62}, {309.62, 427.14}, {359.04, 411.17},
    {336.58, 418.65}, {397.48, 398.19}, {435.91, 420.65}, {461.37, 429.64}, {491.82, 445.61},
    {471.86, 470.07}, {511.79, 477.56}, {499.81, 506.01}, {516.78, 525.48}, {461.87, 505.01}};

// --- tools in the finger ---
// Where tools wait, out of sight below the stage, before their first pick.
inline constexpr Place kToolRest{385.57, -520};
inline constexpr Place kCucumberRest[2] = {{385.57, -609.34}, {490.33, -610.34}};
inline constexpr Place kLeftEyePadStart{156.47, 148.05};
inline constexpr Place kRightEyePadStart{242.82, 136.16};
inline constexpr Place kSprayStart{100, -1330};
inline constexpr Place kSteamStart{450, 216};
// The spray's place while the shower is back on the panel: far off the stage.
inline constexpr Place kSprayAway{102100, -1542};
// Where the probe waits while no tool works.
inline constexpr Place kProbeAway{-200, -200};
inline constexpr Place kProbeStart{-100, -100};

// Working points, from the finger: a mask brush's tip 100 above it, the shower's water 110 above
// (the spray 120 above and 20 left, the shower head 100 above), the tweezers' tip 160 left and 38
// above, the steam 80 above (50 when the steamer is picked up), the pimple tool's tip at the left end
// of its picture, 55 beyond its half width.
inline constexpr float kBrushTipLift = 100;
inline constexpr float kSprayLift = 110;
inline constexpr Place kSprayFromFinger{-20, 120};
inline constexpr Place kShowerHeadFromFinger{0, 100};
inline constexpr Place kSprayFromShower{-20, 20};
inline constexpr Place kTweezersTip{-160, 38};
inline constexpr float kSteamLift = 80;
inline constexpr float kSteamPickLift = 50;
inline constexpr float kPimpleTipBeyondHalf = 55;

// --- on and around the eyes ---
// The squares a cucumber slice must touch to be laid; the steamer lifts a slice off the right eye
// from a square a little lower.
inline constexpr eng::Rect kLeftEyeTarget{274.8f, 574.46f, 30, 30};
inline constexpr eng::Rect kRightEyeTarget{492.33f, 577.49f, 30, 30};
inline constexpr eng::Rect kSteamRightEyeTarget{491.9f, 567.98f, 30, 30};
// Rest positions of a laid slice, by cover side: 1 the left eye, 2 the right eye.
inline constexpr Place kSliceRest[3] = {{0, 0}, {295.15, 606.84}, {483.84, 608.84}};
inline constexpr Place kRightEyePadRest{482.34, 590.37};
inline constexpr Place kLeftEyePadRest{287.16, 586.38};
// Things that leave the face fall to this height, below the stage.
inline constexpr float kFallenY = -200;
inline constexpr float kPadGoneY = -100;

// --- the tool panel, its thumbnails and buttons in the panel's space ---
// The panel's offset from the stage's bottom edge.
inline constexpr float kPanelY = 43;
inline constexpr Placed kPanelPicture{"Spa_Panel.png", {383, 0}};
inline constexpr Place kSoapThumbAt{172.9, 142.21};
inline constexpr Place kShowerThumbAt{374, 176.61};
inline constexpr Place kTowelThumbAt{579.21, 134.65};
inline constexpr Place kMaskBowlThumbAt{165.88, 152.15};
inline constexpr Place kBrushThumbAt{233.31, 165.12};
inline constexpr Place kEyePadPlateThumbAt{197.32, 133.13};
inline constexpr Place kLeftEyePadThumbAt{242.82, 136.16};
inline constexpr Place kRightEyePadThumbAt{156.47, 148.05};
inline constexpr Place kTweezersThumbAt{428.47, 137.67};
inline constexpr Place kPimpleToolThumbAt{602.66, 140.7};
inline constexpr float kPimpleToolThumbTurn = 10;
inline constexpr Place kCucumberPlateThumbAt{197.86, 132.7};
inline constexpr Place kCucumberThumbsAt[2] = {{166.96, 170.64}, {232.33, 166.53}};
inline constexpr Place kSteamerThumbAt{622.66, 186.95};
inline constexpr Place kNextButton{733.96, 137.24};
inline constexpr Place kPrevButton{30.69, 136.16};
// Where page six lets its thumbnails rest (they are built elsewhere).
inline constexpr float kPageSixCucumberX[2] = {159.46f, 245.37f};
inline constexpr float kPageSixSteamerX = 413;
inline constexpr float kPageSixTowelX = 600;
// Off-panel x of the thumbnails of the pages not shown.
inline constexpr float kOffRightX = 1200;
inline constexpr float kOffLeftX = -200;

// --- where the hint hands point ---
// The panel hint hand's default end on the face.
inline constexpr Place kFaceHintEnd{402.47, 604.85};
inline constexpr Place kTweezersHintEnd{218.31, 651.88};
inline constexpr float kEyeHintY = 518.51f;
inline constexpr float kFreeRightEyeHintX = 504.3f;
inline constexpr float kFreeLeftEyePadHintX = 279.17f;
inline constexpr float kFreeLeftEyeSliceHintX = 259.17f;
// The hint hand on the face, by tool.
inline constexpr Place kRubHintPath[4] = {{295.35, 478.4}, {534.95, 689.59}, {354.05, 375.21}, {524.17, 436.41}};
inline constexpr Place kTweezersHintPath[2] = {{198.31, 600.88}, {298.31, 640.88}};
inline constexpr Place kRightEyePadHint{504.3, 423.53};
inline constexpr Place kLeftEyePadHint{259.17, 428.51};

}  // namespace spaLayout
