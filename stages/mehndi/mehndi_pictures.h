#pragma once
// The pictures each mehndi half asks for as it is built and in its first second on screen, as it
// opens with nothing saved: its list of pictures to decode before it opens, the hand's on its stage
// row (game/stage_rows.h), the leg's on the route table (game/game_routes.cpp).
#include "app/routing.h"

namespace screenPictures {

// The hand mehndi.
inline constexpr PictureRun kHandMahendiPictures[] = {
    {"Setting.png"}, {"Level.png"}, {"sound.png"}, {"musicon.png"}, {"ad-icon_olvo.png"}, {"moreapp.png"},
    {"mahendi_bg.png"}, {"mahendi_Hand_shadow.png"}, {"mahendi_Hand.png"}, {"hand_mahendi1.png"},
    {"mahendi_usecone.png"}, {"brush.png"}, {"Mackup_PanleDown.png"}, {"mahendi_LegButton.png"}, {"Spa_Panel.png"},
    {"Spa_Next.png"}, {"Spa_Prev.png"}, {"mahend_Hand_Thumb#.png", 1, 10}, {"mahendi_Cone_Thumb.png"},
    {"Inidication_hand.png"}, {"camera_button.png"},
};

// The leg mehndi.
inline constexpr PictureRun kLagMahendiPictures[] = {
    {"Setting.png"}, {"Level.png"}, {"sound.png"}, {"musicon.png"}, {"ad-icon_olvo.png"}, {"moreapp.png"},
    {"mahendi_bg.png"}, {"Leg_Shadow.png"}, {"MahendiLeg.png"}, {"Leg_mahendi1.png"}, {"mahendi_usecone.png"},
    {"brush.png"}, {"Mackup_PanleDown.png"}, {"mahendi_HandButton.png"}, {"Spa_Panel.png"}, {"Spa_Next.png"},
    {"Spa_Prev.png"}, {"Leg_mahendiThumb#.png", 1, 10}, {"mahendi_Cone_Thumb.png"}, {"Inidication_hand.png"},
    {"camera_button.png"},
};

}  // namespace screenPictures
