#pragma once
// The pictures the dress-up stage asks for as it is built and in its first second on screen, as it
// opens with nothing saved: its stage row's list of pictures to decode
// before it opens (game/stage_rows.h).
#include "app/routing.h"
#include "app/saved_look.h"

namespace screenPictures {

// The dress-up stage.
inline constexpr PictureRun kDressupPictures[] = {
    {"Setting.png"}, {"Level.png"}, {"sound.png"}, {"musicon.png"}, {"ad-icon_olvo.png"}, {"moreapp.png"},
    {"dressup_BG.png"}, {"Mackup_SidePanel.png"}, {"dress_Panel_thumb_Dress#.png", 1, 2},
    {"dress_Panel_thumb_Hair.png"}, {"dress_Panel_thumb_Bindi.png"}, {"dress_Panel_thumb_Tikka.png"},
    {"dress_Panel_thumb_Earring.png"}, {"dress_Panel_thumb_Nosering.png"}, {"dress_Panel_thumb_Necklace.png"},
    {"dress_Panel_thumb_Selected.png"}, {"Mackup_SideNext.png"}, {"Mackup_Side_Prev.png"},
    // The item column's thumbnails: the dress sets' own, the makeup's of the rest; the tikka's and
    // the nose ring's none item shows the bindi's.
    {.name = "dressup_dress1_Thumb#.png", .look = LookPart::Dress},
    {.name = "dressup_dress2_Thumb#.png", .look = LookPart::Dress}, itemThumbsAndNone(LookPart::Hair),
    itemThumbsAndNone(LookPart::Bindi), itemThumbs(LookPart::Tikka), itemThumbsAndNone(LookPart::Earring),
    itemThumbs(LookPart::NoseRing), itemThumbsAndNone(LookPart::Necklace),
    // The bride as a new game starts her.
    {"Mackup_Use_Hair_Back6.png"}, {"dressup_Type1_Dress1.png"}, {"dressupEye_back.png"}, {"dressupEye_close.png"},
    {"particle_sparkle.png"}, startDressupLayer(LookPart::EyeLens), {"dressup_face.png"},
    startDressupLayer(LookPart::EyeLiner), {"dressup_eyeshadow1.png"}, startDressupLayer(LookPart::EyeLash),
    startDressupLayer(LookPart::EyeBrow), startDressupLayer(LookPart::Bindi), {"dressup_Blusher1.png"},
    startDressupLayer(LookPart::Lipstick), startDressupLayer(LookPart::Necklace), startDressupLayer(LookPart::Hair),
    startDressupLayer(LookPart::Earring), startDressupLayer(LookPart::NoseRing), startDressupLayer(LookPart::Tikka),
    {"Move_Next_view.png"},
    {"Inidication_hand.png"},
};

}  // namespace screenPictures
