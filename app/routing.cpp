#include "app/routing.h"

#include <map>

#include "engine/core/scene.h"
#include "engine/director/director.h"

namespace {

struct Installed {
    std::span<const RouteEntry> table;
    LayerFactory exitPopUp = nullptr;
};

Installed& installed() {
    static Installed routes;
    return routes;
}

std::map<Route, SceneFactory>& overrides() {
    static std::map<Route, SceneFactory> table;
    return table;
}

SceneFactory factoryFor(Route route) {
    if (auto it = overrides().find(route); it != overrides().end()) return it->second;
    for (const auto& entry : installed().table)
        if (entry.route == route) return entry.create;
    return nullptr;
}

}  // namespace

void installRouteTable(std::span<const RouteEntry> table, LayerFactory exitPopUp) {
    installed() = {table, exitPopUp};
}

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

void overrideRoute(Route route, SceneFactory create) {
    if (create) overrides()[route] = create;
    else overrides().erase(route);
}

LayerFactory exitPopUpFactory() { return installed().exitPopUp; }
