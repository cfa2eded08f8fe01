#pragma once
// What the stage benchmarks share: a 768 x 1024 director, frames at the game's fixed step, and a
// finger at design points.
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"

namespace stageBench {

inline constexpr float kFrame = 1.0f / 60;

inline void runFrames(int n) {
    for (int i = 0; i < n; ++i) eng::Director::instance().mainLoop(kFrame);
}

inline void startDirector() {
    eng::Director::reset();
    auto& director = eng::Director::instance();
    director.setFrameSize({768, 1024});
    director.setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
}

// One phase of a finger at a design point on the 768 x 1024 window, without a frame.
inline void send(eng::Touch& finger, eng::TouchPhase phase, eng::Vec2 design) {
    const eng::Vec2 view{design.x, 1024 - design.y};
    finger.previousLocationInView = phase == eng::TouchPhase::Began ? view : finger.locationInView;
    if (phase == eng::TouchPhase::Began) finger.startLocationInView = view;
    finger.locationInView = view;
    eng::Director::instance().eventDispatcher().dispatchTouch(phase, &finger);
}

// The same, then a frame.
inline void touch(eng::Touch& finger, eng::TouchPhase phase, eng::Vec2 design) {
    send(finger, phase, design);
    runFrames(1);
}

// The running scene drawn into a 768 x 1024 picture each iteration, after `beforeEach` (what the
// player does between two frames) when given; the director is reset afterwards.
inline void drawFrames(benchmark::State& state, const std::function<void()>& beforeEach = {}) {
    eng::Ptr<eng::Texture> pixels = eng::Ptr<eng::Texture>::adopt(new eng::Texture(768, 1024));
    eng::RenderTarget target(pixels.get());
    for (auto _ : state) {
        if (beforeEach) beforeEach();
        eng::renderFrame(target);
        benchmark::DoNotOptimize(pixels->pixels());
    }
    eng::Director::reset();
}

}  // namespace stageBench
