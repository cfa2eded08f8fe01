/*
 * Resolves a route to the screen it opens and the pictures that screen needs. An override comes
 * first, then a stage row with a create function, then the installed table; factoryFor() applies
 * that order both to making scenes and to asking whether a route is available. The table, the
 * pop-up factory and the overrides are kept in function-local statics shared by the whole process.
 */
#include "app/routing.h"

#include <map>
#include <optional>
#include <string>

#include "app/saved_look.h"
#include "app/stage_table.h"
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

// A row without a create function counts as absent, so the installed table can still supply that
// route's screen.
std::optional<RouteEntry> stageScreen(Route route) {
    for (const StageRow& row : stageRows())
        if (row.route == route && row.create) return RouteEntry{row.route, row.name, row.create, row.pictures};
    return std::nullopt;
}

// A route's screen is its stage row's, or else its line on the table.
std::optional<RouteEntry> entryFor(Route route) {
    if (auto stage = stageScreen(route)) return stage;
    for (const auto& entry : installed().table)
        if (entry.route == route) return entry;
    return std::nullopt;
}

// A run's picture name with the number in place of its '#'.
std::string numbered(const std::string& pattern, int n) {
    // The pattern must hold a '#': "Loading_#.png" with 3 gives "Loading_3.png". routePictures()
    // tests for it first; a look run that has a name must bring its own.
    const size_t hash = pattern.find('#');
    return pattern.substr(0, hash) + std::to_string(n) + pattern.substr(hash + 1);
}

// The pictures of a run of a part of the saved look.
void appendLookPictures(const PictureRun& run, std::vector<std::string>& names) {
    using Of = PictureRun::OfLook;
    // The caller has made sure that run.look is set.
    const LookRow& row = lookRow(*run.look);
    switch (run.ofLook) {
        case Of::ItemThumbs:
        case Of::ItemThumbsAndNone:
            // With an item count of 4 and none item 2, this names items 1, 3 and 4. The none
            // item's picture, if wanted, comes last.
            for (int n = 1; n <= row.itemCount; ++n)
                if (n != row.noneItem)
                    names.push_back(run.name ? numbered(run.name, n) : lookPicture(row.makeupThumb, n));
            if (run.ofLook == Of::ItemThumbsAndNone && row.makeupNoneThumb) names.push_back(row.makeupNoneThumb);
            return;
        case Of::StartMakeupLayer: names.push_back(lookPicture(row.makeupLayer, row.resetValue)); return;
        case Of::StartDressupLayer: names.push_back(lookPicture(row.dressupLayer, row.resetValue)); return;
    }
}

SceneFactory factoryFor(Route route) {
    if (auto it = overrides().find(route); it != overrides().end()) return it->second;
    const std::optional<RouteEntry> entry = entryFor(route);
    return entry ? entry->create : nullptr;
}

}  // namespace

void installRouteTable(std::span<const RouteEntry> table, LayerFactory exitPopUp) {
    installed() = {table, exitPopUp};
}

std::vector<RouteEntry> installedRoutes() {
    // Table entries whose route has a stage screen are left out, so that route is not listed
    // twice. Overrides play no part here.
    std::vector<RouteEntry> all;
    for (const RouteEntry& entry : installed().table)
        if (!stageScreen(entry.route)) all.push_back(entry);
    for (const StageRow& row : stageRows())
        if (row.create) all.push_back({row.route, row.name, row.create, row.pictures});
    return all;
}

eng::Scene* createRouteScene(Route route) {
    const SceneFactory create = factoryFor(route);
    return create ? create() : nullptr;
}

bool isRouteAvailable(Route route) { return factoryFor(route) != nullptr; }

bool replaceSceneWith(Route route) {
    // The scene is made before the director is touched, so a missing screen leaves the running one
    // in place.
    eng::Scene* scene = createRouteScene(route);
    if (!scene) return false;
    eng::Director::instance().replaceScene(scene);
    return true;
}

std::vector<std::string> routePictures(Route route) {
    std::vector<std::string> names;
    const std::optional<RouteEntry> entry = entryFor(route);
    if (!entry || overrides().count(route)) return names;
    for (const PictureRun& run : entry->pictures) {
        if (run.ofStages != PictureRun::Stages::None) {
            for (const StageRow& row : stageRows())
                names.push_back(run.ofStages == PictureRun::Stages::Cards ? row.card.picture : row.card.caption);
            continue;
        }
        if (run.look) {
            appendLookPictures(run, names);
            continue;
        }
        // Stage and look runs are dealt with above because they may have a null name, from which a
        // std::string must not be built.
        const std::string name = run.name;
        if (name.find('#') == std::string::npos) {
            names.push_back(name);
            continue;
        }
        // Both ends count: 1 to 4 gives four names, and a last below first gives none.
        for (int n = run.first; n <= run.last; ++n) names.push_back(numbered(name, n));
    }
    return names;
}

void overrideRoute(Route route, SceneFactory create) {
    if (create) overrides()[route] = create;
    else overrides().erase(route);
}

LayerFactory exitPopUpFactory() { return installed().exitPopUp; }
