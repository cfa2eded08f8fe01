// The spa stage as a player sees it: its real scene drawn frame after frame at 768x1024, first as
// it opens, then with the foam half rubbed in (the reveal canvas full of content).
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "bench/stage_bench.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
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

void drawFrames(benchmark::State& state, bool rubbed) {
    openSpa(rubbed);
    eng::Ptr<eng::Texture> pixels = eng::Ptr<eng::Texture>::adopt(new eng::Texture(768, 1024));
    eng::RenderTarget target(pixels.get());
    for (auto _ : state) {
        eng::renderFrame(target);
        benchmark::DoNotOptimize(pixels->pixels());
    }
    eng::Director::reset();
}

void BM_SpaFrameOpening(benchmark::State& state) { drawFrames(state, false); }
void BM_SpaFrameHalfRubbed(benchmark::State& state) { drawFrames(state, true); }

}  // namespace

BENCHMARK(BM_SpaFrameOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpaFrameHalfRubbed)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
