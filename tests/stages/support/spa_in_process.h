#pragma once
// The real spa stage run in this process on the headless runner, for what the event log does not
// show (hint steps, the hint hands): built through the routing table, then driven by touches in
// design units with a frame after each.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "app/routing.h"
#include "engine/backends/headless/headless_runner.h"
#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "game/game_routes.h"
#include "stages/spa/spa.h"
#include "tests/stages/support/spa_scripts.h"

class SpaInProcess {
protected:
    // Opens the spa and lets its first page come in; a spa that does not build fails the test.
    void openSpa() {
        installGameRoutes();
        runner_.createView();
        auto& director = eng::Director::instance();
        director.setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
        eng::Scene* scene = createRouteScene(Route::Spa);
        ASSERT_TRUE(scene);
        director.runWithScene(scene);
        spa_ = dynamic_cast<Spa*>(scene->getChildren().front());
        ASSERT_TRUE(spa_);
        wait(0.5f);
    }
    void closeSpa() { eng::Director::reset(); }

    void wait(float seconds) { runner_.runFrames(int64_t(std::lround(seconds * 60))); }
    void tapAt(eng::Vec2 p) {
        runner_.touch(eng::TouchPhase::Began, p);
        runner_.touch(eng::TouchPhase::Ended, p);
    }
    // From the current page to `page` with the next button.
    void toPage(int page) {
        while (spa_->toolPage() < page) {
            tapAt(spaScripts::kNext);
            wait(0.8f);
        }
    }
    // A touch down at `from`, moves through `points`, up at the last, then time for the tool to return.
    void strokeFrom(eng::Vec2 from, const std::vector<eng::Vec2>& points) {
        runner_.touch(eng::TouchPhase::Began, from);
        for (eng::Vec2 p : points) runner_.touch(eng::TouchPhase::Moved, p);
        runner_.touch(eng::TouchPhase::Ended, points.back());
        wait(0.5f);
    }
    void carryTo(eng::Vec2 thumb, eng::Vec2 to) { strokeFrom(thumb, {to}); }
    std::pair<int, int> step() const { return {spa_->hintStep(), spa_->stepPhase()}; }

    eng::HeadlessRunner runner_{{768, 1024}};
    Spa* spa_ = nullptr;
};
