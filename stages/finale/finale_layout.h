#pragma once
// The finale and the way into it, in design units: the camera button both mehndi halves show, and
// where the finale puts the bride, her henna, the confetti and its two buttons.
#include "engine/math/vec2.h"

namespace finaleLayout {

// The camera on the mehndi halves: at the left edge between the panel toggle and the top frame,
// where neither half places anything and the limbs do not reach.
inline constexpr eng::Vec2 kCameraButton{62, 478};
inline constexpr int kCameraZ = 20;

// The bride, built at dress-up's places, is moved and scaled as one layer.
inline constexpr eng::Vec2 kBrideShift{-150, 60};
inline constexpr float kBrideScale = 0.86f;

// The henna beside her: a card each, the limb's picture on it at this share of its stage size.
struct HennaCard {
    eng::Vec2 at;
    float scale;
};
inline constexpr HennaCard kHandCard{{640, 660}, 0.36f};
inline constexpr HennaCard kLegCard{{628, 385}, 0.28f};
inline constexpr eng::Size kCardSize{200, 310};
inline constexpr eng::Size kLegCardSize{240, 150};

inline constexpr eng::Vec2 kKeepButton{660, 120};
inline constexpr eng::Vec2 kBackButton{70, 954};

// Confetti: pieces that fall from above the top edge, each over its own time, again and again.
inline constexpr int kConfettiPieces = 36;
inline constexpr int kConfettiPictures = 6;
inline constexpr float kConfettiFallMin = 2.4f, kConfettiFallMax = 4.2f;

// The kept picture in the album fits this box (pixels); the pictures folder gets the window's size.
inline constexpr eng::Size kAlbumPicture{480, 640};

}  // namespace finaleLayout
