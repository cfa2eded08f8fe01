// The mehndi stage as a player sees it: the hand's frame as it opens and with the reveal canvas
// full of the plain hand while the cone is held, and one move of the cone (its dabs and the frame).
#include <benchmark/benchmark.h>

#include "bench/stage_bench.h"
#include "engine/core/scene.h"
#include "stages/mehndi/hand_mahendi.h"

namespace {

using namespace stageBench;

// The hand opened; with `drawing`, a design picked and the cone carried over the palm.
void openHand(eng::Touch& finger, bool drawing) {
    startDirector();
    eng::Director::instance().runWithScene(HandMahendi::createScene());
    runFrames(60);  // the thumbnails and the leg button slide in
    if (!drawing) return;
    touch(finger, eng::TouchPhase::Began, {234.82f, 204.17f});
    for (int i = 0; i <= 10; ++i) touch(finger, eng::TouchPhase::Moved, {330 + 20.0f * i, 560});
}

void BM_MehndiFrameOpening(benchmark::State& state) {
    eng::Touch finger;
    openHand(finger, false);
    drawFrames(state);
}

void BM_MehndiFrameDrawing(benchmark::State& state) {
    eng::Touch finger;
    openHand(finger, true);
    drawFrames(state);
}

// A quick stroke: 30 design units a move, so 31 dabs into the canvas, then the frame drawn.
void BM_MehndiConeMove(benchmark::State& state) {
    eng::Touch finger;
    openHand(finger, true);
    int i = 0;
    drawFrames(state, [&] {
        send(finger, eng::TouchPhase::Moved, {330 + 30.0f * float(i % 8), i % 16 < 8 ? 520.0f : 600.0f});
        ++i;
    });
}

}  // namespace

BENCHMARK(BM_MehndiFrameOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MehndiFrameDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MehndiConeMove)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
