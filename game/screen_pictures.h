#pragma once
// The pictures each front-end screen asks for as it is built and in its first second on screen, as
// it opens with nothing saved: the route table's picture rows. Each stage's list stands in its own
// folder (stages/spa/spa_pictures.h, ...; the leg mehndi's and the finale's too), on its row. The
// pictures a play picks later (other items, the finished looks) are decoded when they are picked. A
// test builds every screen and holds each row to exactly what it asked for.
#include "app/routing.h"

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

// The album of kept pictures.
inline constexpr PictureRun kAlbumPictures[] = {
    {"album_backdrop.png"}, {"finale_back.png"}, {"camera_button.png"},
};

}  // namespace screenPictures
