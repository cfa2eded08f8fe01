// How long the dress-up stage's scene takes to build: every thumbnail, scroller and bride layer, the
// pictures already decoded. Its frames are drawn by bench_frames.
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

}  // namespace

BENCHMARK(BM_DressupBuild)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
