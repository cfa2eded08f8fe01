#pragma once
// The pictures the makeup stage asks for as it is built and in its first second on screen, as it
// opens with nothing saved: its stage row's list of pictures to decode before it opens
// (game/stage_rows.h).
#include "app/routing.h"
#include "app/saved_look.h"

namespace screenPictures {

// The makeup stage.
inline constexpr PictureRun kMackupPictures[] = {
    {"Setting.png"}, {"Level.png"}, {"sound.png"}, {"musicon.png"}, {"Move_Next_view.png"}, {"makeupBg.png"},
    {"particle_sparkle.png"}, {"Mackup_SidePanel.png"},
    // The item column's thumbnails; the eyeliner's none item shows the necklace's, the nose ring's
    // the blush's.
    itemThumbsAndNone(LookPart::Hair), itemThumbsAndNone(LookPart::EyeLens), itemThumbsAndNone(LookPart::EyeLash),
    itemThumbsAndNone(LookPart::EyeShadow), itemThumbsAndNone(LookPart::EyeBrow), itemThumbs(LookPart::EyeLiner),
    itemThumbsAndNone(LookPart::Necklace), itemThumbsAndNone(LookPart::Blush), itemThumbsAndNone(LookPart::Lipstick),
    itemThumbs(LookPart::NoseRing), itemThumbsAndNone(LookPart::Tikka), itemThumbsAndNone(LookPart::Earring),
    itemThumbsAndNone(LookPart::Bindi),
    // The bride as a new game starts her.
    {"Mackup_Use_Hair_Back6.png"}, {"SpaChar_Eyeback.png"}, startMakeupLayer(LookPart::EyeLens),
    {"Character_body.png"}, {"Mackup_Use_EyeClose.png"}, {"Mackup_Use_eyeshadow#.png", 1, 2},
    startMakeupLayer(LookPart::EyeLiner), startMakeupLayer(LookPart::EyeLash), startMakeupLayer(LookPart::EyeBrow),
    startMakeupLayer(LookPart::Bindi), {"Mackup_Use_blush10.png"}, startMakeupLayer(LookPart::Lipstick),
    startMakeupLayer(LookPart::Necklace), startMakeupLayer(LookPart::NoseRing), startMakeupLayer(LookPart::Hair),
    startMakeupLayer(LookPart::Earring), startMakeupLayer(LookPart::Tikka), {"Mackup_Side_Prev.png"},
    {"Mackup_SideNext.png"},
    {"Mackup_PanleDown.png"}, {"Spa_Panel.png"}, {"Panel_Hair.png"}, {"Panel_Eyeball.png"}, {"Panel_BOx.png"},
    {"Panel_EyelShadowBox.png"}, {"Panel_EyelShadowuse.png"}, {"Panel_Eyebrow.png"}, {"Panel_Eyeliner.png"},
    {"Panel_blushBox.png"}, {"Panel_blush_use.png"}, {"Mackup_panel_lipsttick1.png"}, {"Panel_Nosering.png"},
    {"Panel_Tikka.png"}, {"Panel_Earring.png"}, {"Panel_Necklace.png"}, {"Panel_Bindi.png"},
    {"Panel_Defult_lipsttickShadow1.png"}, {"Spa_Next.png"}, {"Spa_Prev.png"}, {"brush.png"},
    {"Inidication_hand.png"},
};

}  // namespace screenPictures
