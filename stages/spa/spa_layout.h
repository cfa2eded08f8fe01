#pragma once
// Where the spa puts things, in design units, and the draw orders that stack them.
#include "engine/math/vec2.h"

namespace spaLayout {

inline constexpr int kSettingPanelZ = 100000;
inline constexpr int kHintHandZ = 20;
inline constexpr int kMaskZ = 15;
inline constexpr int kSprayZ = 9;
inline constexpr int kDropZ = 10;
inline constexpr int kPanelZ = 10;
inline constexpr int kPageButtonZ = 15;
inline constexpr int kStarBurstZ = 1000;

// The tool panel's offset from the stage's bottom edge.
inline constexpr float kPanelY = 43;

inline constexpr eng::Vec2 kDoneButtonStart{1300, 955.27f};
inline constexpr float kDoneButtonX = 700;
// Where tools wait, out of sight below the stage, before their first pick.
inline constexpr eng::Vec2 kToolRest{385.57f, -520};
// Where a finished step's stars burst.
inline constexpr eng::Vec2 kStarBurstSpot{365, 615};
// Where the panel hint hand points on the face unless a step says otherwise.
inline constexpr eng::Vec2 kFaceHintEnd{402.47f, 604.85f};

// Thumbnails and buttons, in the panel's space.
inline constexpr eng::Vec2 kSoapThumb{172.9f, 142.21f};
inline constexpr eng::Vec2 kShowerThumb{374, 176.61f};
inline constexpr eng::Vec2 kTowelThumb{579.21f, 134.65f};
inline constexpr eng::Vec2 kMaskBowlThumb{165.88f, 152.15f};
inline constexpr eng::Vec2 kBrushThumb{233.31f, 165.12f};
inline constexpr eng::Vec2 kNextButton{733.96f, 137.24f};
inline constexpr eng::Vec2 kPrevButton{30.69f, 136.16f};
// Off-panel x of the thumbnails of the pages not shown.
inline constexpr float kOffRightX = 1200;
inline constexpr float kOffLeftX = -200;

inline constexpr const char* kDirtPictures[4] = {"SpaMask_Dirt.png", "SpaMask_Dirt1.png", "SpaMask_Dirt2.png",
                                                 "SpaMask_Dirt3.png"};
inline constexpr eng::Vec2 kDirtPositions[4] = {{377.01f, 585.88f}, {382.5f, 610.34f}, {378.01f, 587.38f},
                                                {384, 584.88f}};

inline constexpr eng::Vec2 kPimplePositions[10] = {
    {475.35f, 553.43f}, {343.57f, 783.17f}, {421.44f, 687.71f}, {500.86f, 505.51f}, {406.46f, 749.61f},
    {306.63f, 428.6f},  {247.72f, 543.45f}, {307.65f, 466.18f}, {322.6f, 554.43f},  {434.92f, 422.65f}};

inline constexpr eng::Vec2 kHairPositions[10] = {
    {333.58f, 684.22f}, {304.13f, 702.19f}, {248.22f, 699.69f}, {269.1f, 700.68f},  {299.64f, 700.19f},
    {434.42f, 688.21f}, {519.78f, 696.7f},  {490.82f, 702.69f}, {465.37f, 701.19f}, {426.43f, 679.72f}};

inline constexpr eng::Vec2 kDropPositions[10] = {
    {360.7f, 548.44f},  {351.05f, 429.14f}, {486.93f, 690.8f},  {456.88f, 556.43f}, {514.29f, 565.91f},
    {387.08f, 537.93f}, {413.99f, 681.66f}, {291.77f, 769.77f}, {311.65f, 488.44f}, {476.35f, 467.07f}};

inline constexpr eng::Vec2 kRubPointPositions[45] = {
    {288.16f, 751.61f}, {255.71f, 734.13f}, {341.57f, 780.56f}, {315.61f, 767.58f}, {292.15f, 723.15f},
    {322.6f, 723.65f},  {345.56f, 748.11f}, {380.01f, 762.59f}, {408.46f, 747.61f}, {379.01f, 732.64f},
    {372.52f, 705.18f}, {412.45f, 711.67f}, {456.88f, 717.66f}, {423.93f, 687.71f}, {443.4f, 750.61f},
    {477.35f, 748.61f}, {507.3f, 723.15f},  {386.5f, 663.25f},  {387, 623.32f},     {383.5f, 585.38f},
    {380.51f, 549.94f}, {325.6f, 573.9f},   {339.57f, 534.96f}, {309.62f, 549.94f}, {282.67f, 564.91f},
    {248.72f, 541.95f}, {272.68f, 525.48f}, {298.14f, 518.99f}, {253.22f, 505.01f}, {259.7f, 480.55f},
    {280.17f, 474.56f}, {311.12f, 463.58f}, {286.16f, 441.62f}, {309.62f, 427.14f}, {359.04f, 411.17f},
    {336.58f, 418.65f}, {397.48f, 398.19f}, {435.91f, 420.65f}, {461.37f, 429.64f}, {491.82f, 445.61f},
    {471.86f, 470.07f}, {511.79f, 477.56f}, {499.81f, 506.01f}, {516.78f, 525.48f}, {461.87f, 505.01f}};

}  // namespace spaLayout
