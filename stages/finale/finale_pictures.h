#pragma once
// The pictures the finale asks for as it is built and in its first second on screen, as it
// opens with nothing saved: its list of pictures to decode before it opens, on
// the route table (game/game_routes.cpp).
#include "app/routing.h"
#include "app/saved_look.h"

namespace screenPictures {

// The finale: its own pictures, the bride's layers of a fresh look and the limbs beside her, plain
// (the web page keeps the stages' pictures in those stages' packs, cmake/web_stage_packs.py).
inline constexpr PictureRun kFinalePictures[] = {
    {"finale_backdrop.png"}, {"keep_button.png"}, {"finale_back.png"}, {"album_frame.png"},
    {"finale_confetti#.png", 1, 6}, {"Mackup_Use_Hair_Back6.png"}, {"dressup_Type1_Dress1.png"},
    {"dressupEye_back.png"}, startDressupLayer(LookPart::EyeLens), {"dressup_face.png"},
    startDressupLayer(LookPart::EyeLiner), {"dressup_eyeshadow1.png"}, startDressupLayer(LookPart::EyeLash),
    startDressupLayer(LookPart::EyeBrow), startDressupLayer(LookPart::Bindi), {"dressup_Blusher1.png"},
    startDressupLayer(LookPart::Lipstick), startDressupLayer(LookPart::Necklace), startDressupLayer(LookPart::Hair),
    startDressupLayer(LookPart::Earring), startDressupLayer(LookPart::NoseRing), startDressupLayer(LookPart::Tikka),
    {"mahendi_Hand.png"},
    {"mahendi_Hand_shadow.png"}, {"MahendiLeg.png"}, {"Leg_Shadow.png"},
};

}  // namespace screenPictures
