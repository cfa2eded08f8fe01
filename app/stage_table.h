#pragma once
// The stages in play order, one row each: which screen a level number opens, what analytics calls
// it, where finishing it leads, which card the level screen shows for it and the stage's screen on
// the route table. The rows name every stage, so they live with the routes (game/) and are
// installed at start; the routing table, the level screen, the loading screen and the stages read
// them here.
#include <cstdint>
#include <optional>
#include <span>

#include "app/routing.h"

// A stage's card on the level screen and how the picture generator draws it.
struct LevelCard {
    const char* picture;   // the card
    const char* caption;   // the caption ribbon on top of it
    const char* title;     // the ribbon's text
    uint32_t insideTop;    // the card window's colours, 0xRRGGBB
    uint32_t insideBottom;
    uint32_t ribbon;
};

// What analytics calls a stage: its screen (name and class), the events on entry and on leaving.
struct StageNames {
    const char* screen;
    const char* startEvent;
    const char* endEvent;
};

struct StageRow {
    Route route;
    int level;               // the number the level screen and the loading screen open it by
    const char* name;        // short name, for summaries
    const char* scene;       // the scene's name in the event log (its stage class)
    StageNames analytics;
    std::optional<Route> next;  // the stage that follows, nothing for the last
    LevelCard card;
    // The stage's screen on the route table and the pictures it opens with.
    SceneFactory create = nullptr;
    std::span<const PictureRun> pictures = {};
};

// A new scene of a stage's screen: each stage defines its own in its folder (stages/spa/spa.cpp,
// ...) and its row declares and names it.
template <Route stage>
eng::Scene* createStageScene();

// The table must outlive every use (the game's is a constant array); installing again replaces it.
void installStageTable(std::span<const StageRow> rows);
std::span<const StageRow> stageRows();
int stageCount();

// The row of a stage's route or of a level number; a route or number with no row is a programming
// error and stops the program.
const StageRow& stageRowOf(Route route);
// The stage of a level number; nothing when no row has that number.
std::optional<Route> stageRoute(int level);
