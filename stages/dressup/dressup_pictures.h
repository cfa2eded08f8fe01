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
    {.name = "dressup_dress1_Thumb#.png", .itemsOf = LookPart::Dress},
    {.name = "dressup_dress2_Thumb#.png", .itemsOf = LookPart::Dress}, itemThumbsAndNone(LookPart::Hair),
    itemThumbsAndNone(LookPart::Bindi), itemThumbs(LookPart::Tikka), itemThumbsAndNone(LookPart::Earring),
    itemThumbs(LookPart::NoseRing), itemThumbsAndNone(LookPart::Necklace), {"Mackup_Use_Hair_Back6.png"},
    {"dressup_Type1_Dress1.png"},
    {"dressupEye_back.png"}, {"dressupEye_close.png"}, {"particle_sparkle.png"}, {"dressup_eyeBall11.png"}, {"dressup_face.png"}, {"dressup_eyeliner11.png"},
    {"dressup_eyeshadow1.png"}, {"dressup_eyelasshes11.png"}, {"dressup_eyebrow11.png"}, {"dressup_Bindi11.png"},
    {"dressup_Blusher1.png"}, {"dressup_lips11.png"}, {"dressup_necklace11.png"}, {"dressup_hair_front10.png"},
    {"dressup_earring11.png"}, {"dressup_nosering11.png"}, {"dressup_tika11.png"}, {"Move_Next_view.png"},
    {"Inidication_hand.png"},
};

}  // namespace screenPictures
