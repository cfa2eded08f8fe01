// The spa stage as a player sees it: its real scene drawn frame after frame at 768x1024, first as
// it opens, then with the foam half rubbed in (the reveal canvas full of content).
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "bench/stage_bench.h"
#include "stages/spa/spa.h"

namespace {

using namespace stageBench;

void openSpa(bool rubbed) {
    startDirector();
    eng::Director::instance().runWithScene(Spa::createScene());
    runFrames(60);  // the first page slides in
    if (!rubbed) return;
    eng::Touch finger;
    touch(finger, eng::TouchPhase::Began, {172.9f, 185});  // the soap on the panel
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i <= 10; ++i) {
            const float x = row % 2 ? 500 - 24.0f * i : 260 + 24.0f * i;
            touch(finger, eng::TouchPhase::Moved, {x, 760 - 50.0f * row});
        }
}

void drawSpa(benchmark::State& state, bool rubbed) {
    openSpa(rubbed);
    drawFrames(state);
}

void BM_SpaFrameOpening(benchmark::State& state) { drawSpa(state, false); }
void BM_SpaFrameHalfRubbed(benchmark::State& state) { drawSpa(state, true); }

}  // namespace

BENCHMARK(BM_SpaFrameOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpaFrameHalfRubbed)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
