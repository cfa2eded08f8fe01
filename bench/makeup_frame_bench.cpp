// The makeup stage as a player sees it, at 768x1024: how long its scene takes to build, its frame
// as it opens, and a brushing move (the move's dabs into the reveal canvas and the frame after it).
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/render/texture_cache.h"
#include "bench/stage_bench.h"
#include "stages/makeup/makeup_layout.h"
#include "stages/makeup/mackup.h"

namespace {

using namespace makeupLayout;
using namespace stageBench;

// The stage open on its first tool page; with `brushing`, an eyeshadow colour picked and its brush
// held over the left eye, the snapshot taken.
void openMakeup(bool brushing, eng::Touch& finger) {
    startDirector();
    eng::Director::instance().runWithScene(Mackup::createScene());
    runFrames(60);
    if (!brushing) return;
    const eng::Vec2 next{kToolNext.x, kToolNext.y + kToolPanelY};
    touch(finger, eng::TouchPhase::Began, next);
    touch(finger, eng::TouchPhase::Ended, next);
    runFrames(50);
    // The first eyeshadow colour, at the bottom of its first item page.
    const eng::Vec2 colour{kThumbColumnX, kItemPageOrigin.y + kItemPages[kEyeshadow].pages[0].startY};
    touch(finger, eng::TouchPhase::Began, colour);
    touch(finger, eng::TouchPhase::Ended, colour);
    runFrames(40);
    const eng::Vec2 brush = kToolButtons[kEyeshadowBrushButton].position;
    touch(finger, eng::TouchPhase::Began, {brush.x, brush.y + kToolPanelY});
    for (int i = 0; i <= 10; ++i) touch(finger, eng::TouchPhase::Moved, {260.0f + 5 * i, 575});
}

// With its pictures already loaded, as on a second visit.
void BM_MackupBuild(benchmark::State& state) {
    startDirector();
    for (auto _ : state) benchmark::DoNotOptimize(Mackup::createScene());
    eng::Director::reset();
}

// The first visit: every picture decoded from its file.
void BM_MackupBuildFirstVisit(benchmark::State& state) {
    startDirector();
    for (auto _ : state) {
        state.PauseTiming();
        eng::TextureCache::instance().clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Mackup::createScene());
    }
    eng::Director::reset();
}

void BM_MackupFrameOpening(benchmark::State& state) {
    eng::Touch finger;
    openMakeup(false, finger);
    drawFrames(state);
}

// Each iteration: one move of the brush across the eye (dabs along 12 units), one frame, one draw.
void BM_MackupBrushingMove(benchmark::State& state) {
    eng::Touch finger;
    openMakeup(true, finger);
    int i = 0;
    drawFrames(state, [&] {
        const float x = 250.0f + float((i++ * 12) % 260);
        send(finger, eng::TouchPhase::Moved, {x, 575});
        runFrames(1);
    });
}

}  // namespace

BENCHMARK(BM_MackupBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MackupBuildFirstVisit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MackupFrameOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MackupBrushingMove)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
