#include "app/routing.h"

#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "screens/loding_screen_zeltrix.h"
#include "screens/main_screen.h"

namespace {

struct RouteEntry {
    Route route;
    eng::Scene* (*create)();
};

// Every screen that exists, one line each.
constexpr RouteEntry kRoutes[] = {
    {Route::FirstLoading, &Loding_Screen_zeltrix::createScene},
    {Route::Title, &MainScreen::createScene},
};

const RouteEntry* find(Route route) {
    for (const auto& entry : kRoutes)
        if (entry.route == route) return &entry;
    return nullptr;
}

}  // namespace

eng::Scene* createRouteScene(Route route) {
    const RouteEntry* entry = find(route);
    return entry ? entry->create() : nullptr;
}

bool isRouteAvailable(Route route) { return find(route) != nullptr; }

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

LayerFactory exitPopUpFactory() {
    // The exit pop-up's factory goes here once it exists.
    return nullptr;
}
