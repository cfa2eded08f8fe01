/*
 * Binds each front-end route to its scene factory and opening pictures in a constant table, then
 * hands that table, the exit pop-up's factory and the stage rows to the app's routing.
 */
#include "game/game_routes.h"

#include "app/routing.h"
#include "app/stage_table.h"
#include "game/screen_pictures.h"
#include "game/stage_rows.h"
#include "screens/album_screen.h"
#include "screens/exit_pop_up_ad_view.h"
#include "screens/level_screen.h"
#include "screens/loading_screen_complete.h"
#include "screens/loding_screen_zeltrix.h"
#include "screens/main_screen.h"
#include "stages/finale/finale.h"
#include "stages/finale/finale_pictures.h"
#include "stages/mehndi/hand_mahendi.h"
#include "stages/mehndi/mehndi_pictures.h"

namespace {

using namespace screenPictures;

// Every screen that is not a stage, one line each, with the pictures it opens with; the stages'
// screens come from their rows.
constexpr RouteEntry kRoutes[] = {
    {Route::FirstLoading, "first-loading", &Loding_Screen_zeltrix::createScene, kFirstLoadingPictures},
    {Route::Title, "title", &MainScreen::createScene, kTitlePictures},
    {Route::Level, "level", &LevelScreen::createScene, kLevelPictures},
    {Route::StageLoading, "stage-loading", &loading_screen_complete::createScene, kStageLoadingPictures},
    {Route::Lag_Mahendi, "leg-mehndi", &Lag_Mahendi::createScene, kLagMahendiPictures},
    {Route::Finale, "finale", &Finale::createScene, kFinalePictures},
    {Route::Album, "album", &AlbumScreen::createScene, kAlbumPictures},
};

// A function pointer does not convert to one with another return type, even from derived to base
// pointer, so the conversion to eng::Node* happens in here.
eng::Node* makeExitPopUp() { return Exit_PopUp_Ad_View::create(); }

}  // namespace

// Both calls are needed: kRoutes has no row for Spa, Mackup, Dressup or HandMahendi, which come
// from kStageRows.
void installGameRoutes() {
    installRouteTable(kRoutes, &makeExitPopUp);
    installStageTable(kStageRows);
}
