#pragma once
// The finale and the way into it, in design units: the camera button both mehndi halves show, and
// where the finale puts the bride, her henna, the confetti and its two buttons.
#include "engine/math/vec2.h"
#include "stages/mehndi/mehndi_layout.h"

namespace finaleLayout {

// The camera on the mehndi halves: at the left edge between the panel toggle and the top frame,
// where neither half places anything and the limbs do not reach.
inline constexpr eng::Vec2 kCameraButton{62, 478};
inline constexpr int kCameraZ = 20;

// The bride, built at dress-up's places, is moved and scaled as one layer.
inline constexpr eng::Vec2 kBrideShift{-150, 60};
inline constexpr float kBrideScale = 0.86f;

// The henna beside her, one card each down the right side, between the keep button and the top
// frame: the limb's picture on it at `scale` of its stage size, the stage point `shows` at the card's
// middle. The hand fills its card; the leg's card is upright for the tall foot, whose middle (the
// skirt's hem included) is well below the leg picture's own.
struct HennaCard {
    eng::Vec2 at;
    eng::Size size;
    eng::Vec2 shows;
    float scale;
};
inline constexpr HennaCard kHandCard{{640, 660}, {200, 310}, mehndiLayout::kHandLook.limbAt, 0.36f};
inline constexpr HennaCard kLegCard{{640, 352}, {200, 280}, {386, 590}, 0.36f};

// Where a point of the limb's mehndi half lands on the finale.
constexpr eng::Vec2 onCard(const HennaCard& card, eng::Vec2 onStage) {
    return card.at + (onStage - card.shows) * card.scale;
}

inline constexpr eng::Vec2 kKeepButton{660, 120};
inline constexpr eng::Vec2 kBackButton{70, 954};

// Confetti: pieces that fall from above the top edge, each over its own time, again and again.
inline constexpr int kConfettiPieces = 36;
inline constexpr int kConfettiPictures = 6;
inline constexpr float kConfettiFallMin = 2.4f, kConfettiFallMax = 4.2f;

// The kept picture in the album fits this box (pixels); the pictures folder gets the window's size.
inline constexpr eng::Size kAlbumPicture{480, 640};

}  // namespace finaleLayout
