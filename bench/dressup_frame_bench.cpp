// The dress-up stage as a player sees it: how long its scene takes to build (every thumbnail,
// scroller and bride layer, pictures already decoded), and its frame drawn at 768x1024.
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "stages/dressup/dressup.h"

namespace {

constexpr float kFrame = 1.0f / 60;

void runFrames(int n) {
    for (int i = 0; i < n; ++i) eng::Director::instance().mainLoop(kFrame);
}

void openDirector() {
    eng::Director::reset();
    auto& director = eng::Director::instance();
    director.setFrameSize({768, 1024});
    director.setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
}

void BM_DressupBuild(benchmark::State& state) {
    openDirector();
    eng::Director::instance().runWithScene(Dressup::createScene());  // decodes every picture once
    runFrames(2);
    for (auto _ : state) {
        eng::Director::instance().replaceScene(Dressup::createScene());
        runFrames(1);
    }
    eng::Director::reset();
}

void BM_DressupFrame(benchmark::State& state) {
    openDirector();
    eng::Director::instance().runWithScene(Dressup::createScene());
    runFrames(30);  // the hint hand has come
    eng::Ptr<eng::Texture> pixels = eng::Ptr<eng::Texture>::adopt(new eng::Texture(768, 1024));
    eng::RenderTarget target(pixels.get());
    for (auto _ : state) {
        eng::renderFrame(target);
        benchmark::DoNotOptimize(pixels->pixels());
    }
    eng::Director::reset();
}

}  // namespace

BENCHMARK(BM_DressupBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DressupFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
