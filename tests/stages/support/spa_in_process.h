#pragma once
// The real spa stage run in this process on the headless runner, for what the event log does not
// show (hint steps, the hint hands): built through the routing table, then driven by touches in
// design units with a frame after each.
#include <cstdint>
#include <utility>
#include <vector>

#include "stages/spa/spa.h"
#include "tests/stages/support/spa_scripts.h"
#include "tests/stages/support/stage_in_process.h"

class SpaInProcess : protected StageInProcess {
protected:
    // Opens the spa and lets its first page come in.
    void openSpa() { openStage(Route::Spa, spa_); }
    void closeSpa() { closeStage(); }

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

    Spa* spa_ = nullptr;
};
