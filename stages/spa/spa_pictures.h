#pragma once
// The pictures the spa asks for as it is built and in its first second on screen, as it
// opens with nothing saved: its stage row's list of pictures to decode before it
// opens (game/stage_rows.h).
#include "app/routing.h"

namespace screenPictures {

// The spa.
inline constexpr PictureRun kSpaPictures[] = {
    {"Setting.png"}, {"Level.png"}, {"sound.png"}, {"musicon.png"}, {"ad-icon_olvo.png"}, {"moreapp.png"},
    {"Spa_BG.png"}, {"Inidication_hand.png"}, {"Move_Next_view.png"}, {"SpaChar_Eyeback.png"},
    {"SpaChar_Eyeball.png"}, {"Character_body.png"}, {"SpaChar_EyeLiner.png"}, {"SpaChar_Eyelash.png"},
    {"Spa_eyeclose.png"}, {"SpaChar_eyebrow.png"}, {"SpaChar_Lip.png"}, {"SpaChar_Hair.png"}, {"SpaMask_Dirt.png"},
    {"SpaMask_Dirt#.png", 1, 3}, {"Spa_pimpal#.png", 1, 3}, {"Pimpal_Hint.png"}, {"Spa_left_eybro#.png", 1, 4},
    {"Spa_right_eybro#.png", 1, 4}, {"Spa_Eyemaskdirth#.png", 1, 2}, {"Spa_Char_Mask#.png", 1, 3},
    {"Soap_Mask.png"}, {"brush.png"}, {"SoapUse.png"}, {"ShowerUse.png"}, {"particle_droplet.png"},
    {"Spa_Towel_Use.png"}, {"Spa_use_cucumber.png"}, {"Spa_Water_drop.png"}, {"Spa_UseBrush#.png", 1, 3},
    {"Spa_Twizzer_use2.png"}, {"Pimple_Use.png"}, {"Spa_SteamerUse.png"}, {"Spa_Left_eyeUse.png"},
    {"Spa_Right_eyeUse.png"}, {"particle_puff.png"}, {"Spa_Panel.png"}, {"Soap_Thumb1.png"}, {"Shower_Thumb.png"},
    {"Spa_Towel_Thumb.png"}, {"Spa_Panel_Mask#.png", 1, 3}, {"Spa_Panel_Brush#.png", 1, 3},
    {"Spa_Plate_EyeDut.png"}, {"Spa_panel_Left_eye.png"}, {"Spa_panel_Right_eye.png"}, {"Spa_Twizzer_Thumb.png"},
    {"Pimpl_Thumb.png"}, {"Spa_Plate.png"}, {"Spa_Panel_cucumber#.png", 1, 2}, {"Spa_SteamerThumb.png"},
    {"Spa_Next.png"}, {"Spa_Prev.png"},
};

}  // namespace screenPictures
