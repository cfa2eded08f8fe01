#pragma once
// The mehndi stage in numbers: where its pictures stand, in design units, and the one table of what
// differs between its two halves. The stage, the pictures' generators and the tests all read this
// file, so a limb, its designs and the cone's tip stay in register wherever they are used.
#include <cstdio>
#include <optional>
#include <string>

#include "app/control_opacity.h"
#include "app/routing.h"
#include "app/shared_state.h"
#include "app/stage_table.h"
#include "engine/math/vec2.h"
#include "stages/kit/icon_ad_rule.h"

namespace mehndiLayout {

inline constexpr int kDesignCount = 10;

// Draw orders on the stage layer.
inline constexpr int kSettingPanelZ = 10000;
inline constexpr int kFrameZ = 10;  // icon-ad placeholder and more-apps button
inline constexpr int kLimbZ = 0;
inline constexpr int kCanvasZ = 1;
inline constexpr int kShadowZ = 3;
inline constexpr int kConeZ = 10;
inline constexpr int kBrushZ = -1;
inline constexpr int kPanelZ = 15;
inline constexpr int kToggleZ = 20;
inline constexpr int kButtonZ = 20;
inline constexpr int kHintHandZ = 30;

// Buttons: 255 enabled, 150 disabled, 254 pressed (it leads on and cannot fire twice).
inline constexpr unsigned char kPressed = 254;

// Off-stage spots.
inline constexpr eng::Vec2 kFrameAway{2000, 2000};  // icon-ad placeholder and more-apps button
inline constexpr eng::Vec2 kConeAway{-100, -100};   // cone and brush before the first pick

// The cone: where the finger holds it, as shares of its picture from the bottom left.
inline constexpr eng::Vec2 kConeAnchor{0.6f, 0.6f};
// The eraser dab is drawn at twice its picture's size.
inline constexpr float kBrushScale = 2;

// The panel toggle at the left edge, above the design panel.
inline constexpr eng::Vec2 kToggle{33.72f, 260};
// The button to the other half slides in from the right.
inline constexpr eng::Vec2 kSwapButtonStart{900, 965.21f};
inline constexpr float kSwapButtonX = 710;

// The design panel: a layer along the bottom edge, folded away below it.
inline constexpr float kPanelY = 25;
inline constexpr float kPanelFoldedY = -400;
// The unfolded panel's top, its thumbnails included, on the stage: what lies lower is hidden.
inline constexpr float kPanelTop = 300;
// In the panel's space.
inline constexpr eng::Vec2 kBackdrop{385, 0};
inline constexpr eng::Vec2 kNextArrow{733.96f, 137.24f};
inline constexpr eng::Vec2 kBackArrow{30.69f, 136.16f};
inline constexpr eng::Vec2 kThumbWaiting{900, 179.17f};  // off to the right
inline constexpr float kThumbLeftX = 234.82f;
inline constexpr float kThumbRightX = 515.78f;
inline constexpr float kThumbGoneLeftX = -200;
inline constexpr float kThumbGoneRightX = 900;
// Thumbnail pictures are this size; the cone marker stands near their lower right corner, in the
// thumbnail's own space.
inline constexpr eng::Size kThumbSize{170, 180};
inline constexpr eng::Vec2 kMarker{131.93f, 20.47f};
inline constexpr int kMarkerTag = 100;

// The hint hand shows a pick-up of the cone from its rest and a stroke over the limb: a move from
// `start` to (side x, strokeTopY) while turning to the side's angle, then down to strokeEndY.
struct HintSide {
    float x;
    float angle;
};
struct HintDemo {
    eng::Vec2 start;
    float strokeTopY;
    float strokeEndY;
    HintSide sides[2];
    int sideCount;  // 2: a random bit picks the side; 1: always the first
};

// Where StoreiconadX and StoreiconadY put the icon ad, in both halves.
inline constexpr eng::Vec2 kIconAdSpot{-2000, -1989};

// How one half looks: its pictures, where they stand, and the cone's tip and turn. The pictures'
// generators draw from these rows alone.
struct Look {
    const char* limb;          // the limb, and its hidden copy for the snapshot
    const char* shadow;        // shading drawn over the limb and its henna
    const char* design;        // the designs, printf format with the design number
    const char* thumbnail;     // the designs' thumbnails, printf format
    const char* swapButton;    // leads to the other half
    eng::Size limbSize;        // the limb picture, and each design picture
    eng::Vec2 limbAt;          // the limb, its copy and its shadow
    eng::Vec2 designAt;        // the design layer
    // The cone's tip, where a dab lands, from the finger; the cone's turn; where it rests.
    eng::Vec2 brushOffset;
    float coneTurn;
    eng::Vec2 coneRest;
};

inline constexpr Look kHandLook{
    "mahendi_Hand.png",
    "mahendi_Hand_shadow.png",
    "hand_mahendi%d.png",
    "mahend_Hand_Thumb%d.png",
    "mahendi_LegButton.png",
    {460, 780},
    {382, 460.13f},
    {382, 459.59f},
    {-50, -150},
    0,
    {408.04f, 397.67f},
};

inline constexpr Look kLegLook{
    "MahendiLeg.png",
    "Leg_Shadow.png",
    "Leg_mahendi%d.png",
    "Leg_mahendiThumb%d.png",
    "mahendi_HandButton.png",
    // As tall as the screen: centred on its position high on the screen, the leg reaches from the
    // toes below the top bar down to the hem of the skirt just behind the panel's top.
    {480, 1024},
    {385.57f, 760.98f},
    {385.57f, 772.98f},
    {70, 150},
    180,
    // Below the shin, whole on screen, its tip on the skin: a design tapped, a drag from the cone
    // draws on the leg as it does on the hand.
    {300, 560},
};

// One half of the stage: everything in which the hand and the leg differ.
struct Half {
    Look look;
    // The half that is a stage of the stage table takes its names and number from its row; the
    // other has names of its own and leaves the current level as it is.
    std::optional<Route> stage;
    StageNames names;
    HintDemo hint;
    stageKit::IconAdRule iconAd;
    // Whether touch ended writes the touch point to the debug log.
    bool logsTouchEnded;
    int* savedDesign;  // the design last applied, shown in full on entry
    Route next;        // the half the button leads to
};

inline constexpr Half kHand{
    kHandLook,
    Route::HandMahendi,
    {},
    {{408.04f, 467.67f}, 587.67f, 437.67f, {{248.04f, -30}, {548.04f, 30}}, 2},
    {21, {-2000, -2000}, kIconAdSpot},
    true,
    &Mahendd_handNo,
    Route::Lag_Mahendi,
};

inline constexpr Half kLeg{
    kLegLook,
    std::nullopt,
    {"LagMahendiView", "LagMahendiViewStart", "LagMahendiViewEnd"},
    // From the cone's rest, the same way as the hand's demonstration goes from its own.
    {{300, 630}, 750, 600, {{480, 30}, {0, 0}}, 1},
    {0, {-20000, -20000}, kIconAdSpot},
    false,
    &Mahendd_legNo,
    Route::HandMahendi,
};

// A design's or a thumbnail's file name: the half's format with design number n.
inline std::string numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

}  // namespace mehndiLayout
