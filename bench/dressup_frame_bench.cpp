// The dress-up stage as a player sees it: how long its scene takes to build (every thumbnail,
// scroller and bride layer, pictures already decoded), and its frame drawn at 768x1024.
#include <benchmark/benchmark.h>

#include "bench/stage_bench.h"
#include "engine/core/scene.h"
#include "stages/dressup/dressup.h"

namespace {

using namespace stageBench;

void BM_DressupBuild(benchmark::State& state) {
    startDirector();
    eng::Director::instance().runWithScene(Dressup::createScene());  // decodes every picture once
    runFrames(2);
    for (auto _ : state) {
        eng::Director::instance().replaceScene(Dressup::createScene());
        runFrames(1);
    }
    eng::Director::reset();
}

void BM_DressupFrame(benchmark::State& state) {
    startDirector();
    eng::Director::instance().runWithScene(Dressup::createScene());
    runFrames(30);  // the hint hand has come
    drawFrames(state);
}

}  // namespace

BENCHMARK(BM_DressupBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DressupFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
