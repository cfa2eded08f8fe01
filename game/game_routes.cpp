#include "game/game_routes.h"

#include "app/routing.h"
#include "app/stage_table.h"
#include "game/stage_rows.h"
#include "screens/exit_pop_up_ad_view.h"
#include "screens/level_screen.h"
#include "screens/loading_screen_complete.h"
#include "screens/loding_screen_zeltrix.h"
#include "screens/main_screen.h"
#include "stages/dressup/dressup.h"
#include "stages/makeup/mackup.h"
#include "stages/mehndi/hand_mahendi.h"
#include "stages/spa/spa.h"

namespace {

// Every screen that exists, one line each.
constexpr RouteEntry kRoutes[] = {
    {Route::FirstLoading, &Loding_Screen_zeltrix::createScene},
    {Route::Title, &MainScreen::createScene},
    {Route::Level, &LevelScreen::createScene},
    {Route::StageLoading, &loading_screen_complete::createScene},
    {Route::Spa, &Spa::createScene},
    {Route::Mackup, &Mackup::createScene},
    {Route::Dressup, &Dressup::createScene},
    {Route::HandMahendi, &HandMahendi::createScene},
    {Route::Lag_Mahendi, &Lag_Mahendi::createScene},
};

eng::Node* makeExitPopUp() { return Exit_PopUp_Ad_View::create(); }

}  // namespace

void installGameRoutes() {
    installRouteTable(kRoutes, &makeExitPopUp);
    installStageTable(kStageRows);
}
