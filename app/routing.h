#pragma once
// Which screen opens which. Screens are reached only through this table, so a screen that is not
// part of the build yet is simply not reachable: asking for it changes nothing.
#include <optional>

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
};

// A new scene for the route, or nullptr when that screen is not built.
eng::Scene* createRouteScene(Route route);
bool isRouteAvailable(Route route);
// Replaces the running scene with the route's screen. Returns false, and does nothing, when that
// screen is not built.
bool replaceSceneWith(Route route);
// The stage of a level number: 1 spa, 2 makeup, 3 dress-up, 4 hand mehndi; nothing otherwise.
std::optional<Route> stageRoute(int level);

// Test builds put a stand-in screen on a route; it replaces whatever screen the route holds, so
// tests of the screens around the stages do not depend on the stages themselves. nullptr removes it.
using SceneFactory = eng::Scene* (*)();
void overrideRoute(Route route, SceneFactory create);

// Makes the exit pop-up layer that stages show over themselves; nullptr when it is not built.
using LayerFactory = eng::Node* (*)();
LayerFactory exitPopUpFactory();
