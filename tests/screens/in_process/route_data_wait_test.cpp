// The loading screens where the next screens' data comes apart (the web page's packs): the first
// loading screen's counter and the between-stage loading screen's bar go no further than the data
// has come, and what follows (the play button, the stage) comes once all of it is there.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/route_data.h"
#include "app/routing.h"
#include "app/shared_state.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/text/label.h"
#include "game/game_routes.h"

namespace {

constexpr float kFrame = 1.0f / 60;
float arrived = 1;  // of the data the screen waits for

eng::Label* findLabel(const eng::Node* node) {
    for (eng::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(child)) return label;
        if (eng::Label* inner = findLabel(child)) return inner;
    }
    return nullptr;
}

eng::Sprite* findSprite(const eng::Node* node, const std::string& fileName) {
    for (eng::Node* child : node->getChildren()) {
        if (auto* sprite = dynamic_cast<eng::Sprite*>(child); sprite && sprite->getFileName() == fileName) return sprite;
        if (eng::Sprite* inner = findSprite(child, fileName)) return inner;
    }
    return nullptr;
}

struct WaitCase {
    Route screen;
    Route waitsFor;  // the route whose data it waits for
    float arrived;
    const char* shown;  // the label while it waits
};

void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << (c.screen == Route::FirstLoading ? "first loading" : "stage loading") << ", " << c.arrived << " arrived";
}

// Whether what follows the wait has come: the play button's slide, or the stage.
bool waitOver(Route screen, eng::Scene* scene) {
    auto& director = eng::Director::instance();
    if (screen == Route::StageLoading) return director.getRunningScene() != scene;
    eng::Sprite* play = findSprite(scene, "play_g.png");
    return play && play->getNumberOfRunningActions() > 0;
}

class RouteDataWait : public ::testing::TestWithParam<WaitCase> {
protected:
    void TearDown() override {
        eng::Director::reset();
        setRouteDataProgress(nullptr);
        LevelChooseVar = 0;
    }
};

}  // namespace

TEST_P(RouteDataWait, TheScreenWaitsWhereTheDataHasComeThenGoesOn) {
    const WaitCase& c = GetParam();
    static Route waitsFor;
    waitsFor = c.waitsFor;
    arrived = c.arrived;
    setRouteDataProgress([](Route route) { return route == waitsFor ? arrived : 1.0f; });
    LevelChooseVar = 2;
    auto& director = eng::Director::instance();
    director.setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
    installGameRoutes();
    eng::Scene* scene = createRouteScene(c.screen);
    ASSERT_TRUE(scene);
    director.runWithScene(scene);
    eng::Label* label = findLabel(scene);
    ASSERT_TRUE(label);

    // Well past the time a full bar takes: it stays where the data has come.
    for (int frame = 0; frame < 12 * 60; ++frame) director.mainLoop(kFrame);
    EXPECT_EQ(label->getString(), c.shown);
    EXPECT_FALSE(waitOver(c.screen, scene));

    arrived = 1;
    for (int frame = 0; frame < 6 * 60 && !waitOver(c.screen, scene); ++frame) director.mainLoop(kFrame);
    EXPECT_TRUE(waitOver(c.screen, scene)) << "nothing came once the data was there";
}

INSTANTIATE_TEST_SUITE_P(Arrived, RouteDataWait,
                         ::testing::Values(WaitCase{Route::StageLoading, Route::Mackup, 0, "0%"},
                                           WaitCase{Route::StageLoading, Route::Mackup, 0.5f, " 50%"},
                                           WaitCase{Route::StageLoading, Route::Mackup, 0.99f, " 98%"},
                                           WaitCase{Route::FirstLoading, Route::Title, 0.5f, "50"},
                                           WaitCase{Route::FirstLoading, Route::Title, 0.99f, "98"}));
