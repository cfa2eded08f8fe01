#pragma once
// The pictures the finale asks for as it is built and in its first second on screen, as it
// opens with nothing saved: its list of pictures to decode before it opens, on
// the route table (game/game_routes.cpp).
#include "app/routing.h"

namespace screenPictures {

// The finale: its own pictures, the bride's layers of a fresh look and the limbs beside her, plain
// (the web page keeps the stages' pictures in those stages' packs, cmake/web_stage_packs.py).
inline constexpr PictureRun kFinalePictures[] = {
    {"finale_backdrop.png"}, {"keep_button.png"}, {"finale_back.png"}, {"album_frame.png"},
    {"finale_confetti#.png", 1, 6}, {"Mackup_Use_Hair_Back6.png"}, {"dressup_Type1_Dress1.png"},
    {"dressupEye_back.png"}, {"dressup_eyeBall11.png"}, {"dressup_face.png"}, {"dressup_eyeliner11.png"},
    {"dressup_eyeshadow1.png"}, {"dressup_eyelasshes11.png"}, {"dressup_eyebrow11.png"}, {"dressup_Bindi11.png"},
    {"dressup_Blusher1.png"}, {"dressup_lips11.png"}, {"dressup_necklace11.png"}, {"dressup_hair_front10.png"},
    {"dressup_earring11.png"}, {"dressup_nosering11.png"}, {"dressup_tika11.png"}, {"mahendi_Hand.png"},
    {"mahendi_Hand_shadow.png"}, {"MahendiLeg.png"}, {"Leg_Shadow.png"},
};

}  // namespace screenPictures
