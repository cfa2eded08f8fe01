#pragma once
// The pictures each screen asks for as it is built and in its first second on screen, as it opens
// with nothing saved: the route table's picture rows. The pictures a play picks later (other items,
// the finished looks) are decoded when they are picked. A test builds every screen and holds each
// row to exactly what it asked for.
#include "app/routing.h"
#include "app/saved_look.h"

namespace screenPictures {

// The first loading screen.
inline constexpr PictureRun kFirstLoadingPictures[] = {
    {"load_bg_2.png"}, {"load_tittle.png"}, {"load_progress_back.png"}, {"load_progress_front.png"}, {"play_g.png"},
    {"button_1.png"},
};

// The title screen.
inline constexpr PictureRun kTitlePictures[] = {
    {"mainbg.png"}, {"ad-icon_olvo.png"}, {"moreapp.png"}, {"title.png"}, {"play.png"},
    {"Common_Channel_Button.png"}, {"sound.png"}, {"musicon.png"}, {"Girl.png"}, {"album_button.png"},
};

// The stage picker.
inline constexpr PictureRun kLevelPictures[] = {
    {"ad-icon_olvo.png"}, {"moreapp.png"}, {"levelbg.png"}, {.ofStages = PictureRun::Stages::Cards},
    {.ofStages = PictureRun::Stages::Captions},
    {"L_prev.png"}, {"L_next.png"}, {"home.png"}, {"Common_Channel_Button.png"},
};

// The loading screen between two stages.
inline constexpr PictureRun kStageLoadingPictures[] = {
    {"ad-icon_olvo.png"}, {"mainbg.png"}, {"moreapp.png"}, {"Loading_process_back_olvo_loading.png"},
    {"Loading_process_up_olvo_loading.png"}, {"Loading_#.png", 1, 4}, {"Common_Channel_Button.png"},
};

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
    itemThumbsAndNone(LookPart::Bindi), {"Mackup_Use_Hair_Back6.png"},
    {"SpaChar_Eyeback.png"}, {"Mackup_Use_eyeball11.png"}, {"Character_body.png"}, {"Mackup_Use_EyeClose.png"}, {"Mackup_Use_eyeshadow#.png", 1,
    2}, {"Mackup_Use_eyeliner11.png"}, {"Mackup_Use_eyelash11.png"}, {"Mackup_Use_eyebrow11.png"},
    {"Mackup_Use_Bindi11.png"}, {"Mackup_Use_blush10.png"}, {"Mackup_Use_Lips11.png"},
    {"Mackup_Use_necklase11.png"}, {"Mackup_Use_nosering11.png"}, {"Mackup_Use_Hair_Front10.png"},
    {"Mackup_Use_earring11.png"}, {"Mackup_Use_tikka11.png"}, {"Mackup_Side_Prev.png"}, {"Mackup_SideNext.png"},
    {"Mackup_PanleDown.png"}, {"Spa_Panel.png"}, {"Panel_Hair.png"}, {"Panel_Eyeball.png"}, {"Panel_BOx.png"},
    {"Panel_EyelShadowBox.png"}, {"Panel_EyelShadowuse.png"}, {"Panel_Eyebrow.png"}, {"Panel_Eyeliner.png"},
    {"Panel_blushBox.png"}, {"Panel_blush_use.png"}, {"Mackup_panel_lipsttick1.png"}, {"Panel_Nosering.png"},
    {"Panel_Tikka.png"}, {"Panel_Earring.png"}, {"Panel_Necklace.png"}, {"Panel_Bindi.png"},
    {"Panel_Defult_lipsttickShadow1.png"}, {"Spa_Next.png"}, {"Spa_Prev.png"}, {"brush.png"},
    {"Inidication_hand.png"},
};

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

// The album of kept pictures.
inline constexpr PictureRun kAlbumPictures[] = {
    {"album_backdrop.png"}, {"finale_back.png"}, {"camera_button.png"},
};

}  // namespace screenPictures
