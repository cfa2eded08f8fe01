#pragma once
// A real stage run in this process on the headless runner, for what the event log does not show:
// built through the routing table, then driven by touches in design units with a frame after each.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "app/routing.h"
#include "engine/backends/headless/headless_runner.h"
#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "game/game_routes.h"

class StageInProcess {
protected:
    // Opens the stage `route` names into `stage` and lets it settle for half a second; a stage that
    // does not build fails the test.
    template <class Stage>
    void openStage(Route route, Stage*& stage) {
        installGameRoutes();
        runner_.createView();
        auto& director = eng::Director::instance();
        director.setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
        eng::Scene* scene = createRouteScene(route);
        ASSERT_TRUE(scene);
        director.runWithScene(scene);
        stage = dynamic_cast<Stage*>(scene->getChildren().front());
        ASSERT_TRUE(stage);
        wait(0.5f);
    }
    void closeStage() { eng::Director::reset(); }

    void wait(float seconds) { runner_.runFrames(int64_t(std::lround(seconds * 60))); }
    void tapAt(eng::Vec2 p) {
        runner_.touch(eng::TouchPhase::Began, p);
        runner_.touch(eng::TouchPhase::Ended, p);
    }

    eng::HeadlessRunner runner_{{768, 1024}};
};
