#include "app/routing.h"

#include <map>

#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "screens/exit_pop_up_ad_view.h"
#include "screens/level_screen.h"
#include "screens/loading_screen_complete.h"
#include "screens/loding_screen_zeltrix.h"
#include "screens/main_screen.h"
#include "stages/dressup/dressup.h"
#include "stages/spa/spa.h"

namespace {

struct RouteEntry {
    Route route;
    SceneFactory create;
};

// Every screen that exists, one line each.
constexpr RouteEntry kRoutes[] = {
    {Route::FirstLoading, &Loding_Screen_zeltrix::createScene},
    {Route::Title, &MainScreen::createScene},
    {Route::Level, &LevelScreen::createScene},
    {Route::StageLoading, &loading_screen_complete::createScene},
    {Route::Spa, &Spa::createScene},
    {Route::Dressup, &Dressup::createScene},
};

std::map<Route, SceneFactory>& overrides() {
    static std::map<Route, SceneFactory> table;
    return table;
}

SceneFactory factoryFor(Route route) {
    if (auto it = overrides().find(route); it != overrides().end()) return it->second;
    for (const auto& entry : kRoutes)
        if (entry.route == route) return entry.create;
    return nullptr;
}

}  // namespace

eng::Scene* createRouteScene(Route route) {
    const SceneFactory create = factoryFor(route);
    return create ? create() : nullptr;
}

bool isRouteAvailable(Route route) { return factoryFor(route) != nullptr; }

bool replaceSceneWith(Route route) {
    eng::Scene* scene = createRouteScene(route);
    if (!scene) return false;
    eng::Director::instance().replaceScene(scene);
    return true;
}

std::optional<Route> stageRoute(int level) {
    switch (level) {
        case 1: return Route::Spa;
        case 2: return Route::Mackup;
        case 3: return Route::Dressup;
        case 4: return Route::HandMahendi;
        default: return std::nullopt;
    }
}

void overrideRoute(Route route, SceneFactory create) {
    if (create) overrides()[route] = create;
    else overrides().erase(route);
}

LayerFactory exitPopUpFactory() {
    return []() -> eng::Node* { return Exit_PopUp_Ad_View::create(); };
}
