/*
 * Steps the director by a fixed frame time and feeds it input without a real window. Each accepted
 * touch or key is dispatched first and followed by one runFrame, so its effects are there when the
 * call returns unless animation is stopped. Once the director reports its end, ended_ stays set,
 * and further frames and input are ignored.
 */
#include "engine/backends/headless/headless_runner.h"

#include "engine/director/director.h"
#include "engine/services/event_log.h"
#include "engine/services/fixed_clock.h"

namespace eng {

namespace {
constexpr float kFrameSeconds = static_cast<float>(FixedClock::kFrameSeconds);
}

HeadlessRunner::HeadlessRunner(Size windowPixels) : window_(windowPixels) {}

void HeadlessRunner::createView() {
    hasView_ = true;
    Director::instance().setFrameSize(window_);
}

void HeadlessRunner::setWindowSize(Size windowPixels) {
    window_ = windowPixels;
    // Before createView the size is only stored; createView hands it over later.
    if (hasView_) Director::instance().setFrameSize(window_);
}

double HeadlessRunner::gameTime() const {
    return FixedClock::timeOfFrame(Director::instance().getFrameCount());
}

void HeadlessRunner::runFrame() {
    if (ended_ || !animating_) return;
    auto& director = Director::instance();
    director.mainLoop(kFrameSeconds);
    if (director.hasEnded()) {
        // Set once and tested at the top, so the end line is logged a single time.
        ended_ = true;
        EventLog::instance().write("app", "end");
    }
}

void HeadlessRunner::runFrames(int64_t n) {
    for (int64_t i = 0; i < n && !ended_ && animating_; ++i) runFrame();
}

Vec2 HeadlessRunner::designToWindowPixels(Vec2 p) const {
    const Size design = Director::instance().getWinSize();
    const float sx = design.width > 0 ? window_.width / design.width : 1.0f;
    const float sy = design.height > 0 ? window_.height / design.height : 1.0f;
    // Design y runs upwards and window y downwards, hence the subtraction. With a 384 x 512 window
    // and a 768 x 1024 design, (100, 200) becomes (50, 412).
    return {p.x * sx, window_.height - p.y * sy};
}

void HeadlessRunner::touch(TouchPhase phase, Vec2 designPoint) {
    touchAtWindowPixels(phase, designToWindowPixels(designPoint));
}

void HeadlessRunner::touchAtWindowPixels(TouchPhase phase, Vec2 pixels) {
    if (ended_) return;
    auto& events = Director::instance().eventDispatcher();
    if (phase == TouchPhase::Began) {
        // A new press while one is held ends the old one first, as a lifted finger would.
        if (touching_) events.dispatchTouch(TouchPhase::Cancelled, &finger_);
        finger_.startLocationInView = pixels;
        finger_.previousLocationInView = pixels;
        touching_ = true;
    } else {
        // Taken before the location is overwritten; a cancel therefore reports no movement.
        finger_.previousLocationInView = finger_.locationInView;
    }
    // A cancel has no point of its own: the finger is taken where it was.
    if (phase != TouchPhase::Cancelled) finger_.locationInView = pixels;
    // Moves and releases with no finger down do not reach the engine.
    if (touching_) events.dispatchTouch(phase, &finger_);
    // Cleared only after the dispatch above, which depends on it.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) touching_ = false;
    runFrame();
}

void HeadlessRunner::key(KeyCode code, int platformCode) {
    if (ended_) return;
    auto& events = Director::instance().eventDispatcher();
    // Press and release both arrive before the frame runs, so no frame passes with the key held.
    events.dispatchKey(true, code, platformCode);
    events.dispatchKey(false, code, platformCode);
    runFrame();
}

}  // namespace eng
