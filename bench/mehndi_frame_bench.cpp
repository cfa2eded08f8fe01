// The mehndi stage as a player sees it: the hand's frame as it opens and with the reveal canvas
// full of the plain hand while the cone is held, and one move of the cone (its dabs and the frame).
#include <benchmark/benchmark.h>

#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "stages/mehndi/hand_mahendi.h"

namespace {

constexpr float kFrame = 1.0f / 60;

void runFrames(int n) {
    for (int i = 0; i < n; ++i) eng::Director::instance().mainLoop(kFrame);
}

void touch(eng::Touch& finger, eng::TouchPhase phase, eng::Vec2 design) {
    const eng::Vec2 view{design.x, 1024 - design.y};
    finger.previousLocationInView = phase == eng::TouchPhase::Began ? view : finger.locationInView;
    if (phase == eng::TouchPhase::Began) finger.startLocationInView = view;
    finger.locationInView = view;
    eng::Director::instance().eventDispatcher().dispatchTouch(phase, &finger);
}

// The hand opened; with `drawing`, a design picked and the cone carried over the palm.
void openHand(eng::Touch& finger, bool drawing) {
    eng::Director::reset();
    auto& director = eng::Director::instance();
    director.setFrameSize({768, 1024});
    director.setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
    director.runWithScene(HandMahendi::createScene());
    runFrames(60);  // the thumbnails and the leg button slide in
    if (!drawing) return;
    touch(finger, eng::TouchPhase::Began, {234.82f, 204.17f});
    runFrames(1);
    for (int i = 0; i <= 10; ++i) {
        touch(finger, eng::TouchPhase::Moved, {330 + 20.0f * i, 560});
        runFrames(1);
    }
}

void drawFrames(benchmark::State& state, bool drawing) {
    eng::Touch finger;
    openHand(finger, drawing);
    eng::Ptr<eng::Texture> pixels = eng::Ptr<eng::Texture>::adopt(new eng::Texture(768, 1024));
    eng::RenderTarget target(pixels.get());
    for (auto _ : state) {
        eng::renderFrame(target);
        benchmark::DoNotOptimize(pixels->pixels());
    }
    eng::Director::reset();
}

void BM_MehndiFrameOpening(benchmark::State& state) { drawFrames(state, false); }
void BM_MehndiFrameDrawing(benchmark::State& state) { drawFrames(state, true); }

// A quick stroke: 30 design units a move, so 31 dabs into the canvas, then the frame drawn.
void BM_MehndiConeMove(benchmark::State& state) {
    eng::Touch finger;
    openHand(finger, true);
    eng::Ptr<eng::Texture> pixels = eng::Ptr<eng::Texture>::adopt(new eng::Texture(768, 1024));
    eng::RenderTarget target(pixels.get());
    int i = 0;
    for (auto _ : state) {
        touch(finger, eng::TouchPhase::Moved, {330 + 30.0f * float(i % 8), i % 16 < 8 ? 520.0f : 600.0f});
        eng::renderFrame(target);
        benchmark::DoNotOptimize(pixels->pixels());
        ++i;
    }
    eng::Director::reset();
}

}  // namespace

BENCHMARK(BM_MehndiFrameOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MehndiFrameDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MehndiConeMove)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
