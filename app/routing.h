#pragma once
// Which screen opens which. Screens are reached only through this table, so a screen that is not
// part of the build yet is simply not reachable: asking for it changes nothing. The table itself
// names every screen, so it lives above them all (game/) and is installed by each program at start;
// the shell, the screens and the stages only ask for routes.
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace eng {
class Node;
class Scene;
}  // namespace eng

enum class Route {
    FirstLoading,   // Loding_Screen_zeltrix
    Title,          // MainScreen
    Level,          // LevelScreen
    StageLoading,   // loading_screen_complete
    Spa,
    Mackup,
    Dressup,
    HandMahendi,
    Lag_Mahendi,
    Finale,         // the bride revealed, from either mehndi half
    Album,          // the kept pictures, from the title
};

using SceneFactory = eng::Scene* (*)();
// Makes the exit pop-up layer that stages show over themselves.
using LayerFactory = eng::Node* (*)();

// A part of the saved look (app/saved_look.h).
enum class LookPart : int;

// Picture files by name: `name` alone, or, when it holds a '#', one file for each number from
// `first` to `last` put in its place ("Loading_#.png", 1, 4); or, without a name, every stage row's
// level card or every card's caption (the stage table's), in play order; or pictures of a part of
// the saved look (`look`, its row in app/saved_look.h), as `ofLook` says.
struct PictureRun {
    enum class Stages { None, Cards, Captions };
    enum class OfLook {
        ItemThumbs,          // looks 1 to the item count but the none item, in the row's thumbnail
                             // pattern or in `name`'s when one is given
        ItemThumbsAndNone,   // those, then the row's thumbnail of the none item
        StartMakeupLayer,    // the makeup bride's layer of the value a new game starts from
        StartDressupLayer,   // the dress-up bride's layer of that value
    };
    const char* name = nullptr;
    int first = 0, last = 0;
    Stages ofStages = Stages::None;
    std::optional<LookPart> look = std::nullopt;
    OfLook ofLook = OfLook::ItemThumbs;
};
// The runs of a part of the saved look, one for each of the kinds above.
constexpr PictureRun itemThumbs(LookPart part) { return {.look = part}; }
constexpr PictureRun itemThumbsAndNone(LookPart part) {
    return {.look = part, .ofLook = PictureRun::OfLook::ItemThumbsAndNone};
}
constexpr PictureRun startMakeupLayer(LookPart part) {
    return {.look = part, .ofLook = PictureRun::OfLook::StartMakeupLayer};
}
constexpr PictureRun startDressupLayer(LookPart part) {
    return {.look = part, .ofLook = PictureRun::OfLook::StartDressupLayer};
}

struct RouteEntry {
    Route route;
    const char* name;  // short name, for the lists of pictures the programs print
    SceneFactory create;
    // Every picture the screen asks for as it is built and in its first second, so that they can
    // be decoded before it opens (see route_pictures.h).
    std::span<const PictureRun> pictures = {};
};

// The screens the program is built with, but for the stages, whose screens are on their rows of the
// stage table (app/stage_table.h), and its exit pop-up. The table must outlive every use (the
// game's is a constant array); installing again replaces the last one.
void installRouteTable(std::span<const RouteEntry> table, LayerFactory exitPopUp);

// Every screen there is, one entry each: the table's in its order, then the stages' in play order.
std::vector<RouteEntry> installedRoutes();

// A new scene for the route, or nullptr when that screen is not built.
eng::Scene* createRouteScene(Route route);
bool isRouteAvailable(Route route);
// Replaces the running scene with the route's screen. Returns false, and does nothing, when that
// screen is not built.
bool replaceSceneWith(Route route);

// The pictures of the route's screen as the table lists them; none for a stand-in screen.
std::vector<std::string> routePictures(Route route);

// Test builds put a stand-in screen on a route; it replaces whatever screen the route holds, so
// tests of the screens around the stages do not depend on the stages themselves. nullptr removes it.
void overrideRoute(Route route, SceneFactory create);

// The exit pop-up's factory; nullptr when none is installed.
LayerFactory exitPopUpFactory();
