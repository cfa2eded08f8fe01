#pragma once
// Runs the engine without a window or sound device: frames of exactly 1/60 s, input given in
// design units and turned into window pixels (origin top-left, y down) before the engine sees it.
#include <cstdint>
#include <string>

#include "engine/events/key_code.h"
#include "engine/events/touch.h"
#include "engine/math/vec2.h"

namespace eng {

class HeadlessRunner {
public:

    // The window's drawing surface in pixels.
    explicit HeadlessRunner(Size windowPixels);

    // The view: created on request, it hands its size to the director.
    bool hasView() const { return hasView_; }
    void createView();
    Size windowSize() const { return window_; }
    // A new drawing surface (a browser's frame was resized); the director learns it once there is a view.
    void setWindowSize(Size windowPixels);

    // While stopped (the app is in the background) no frame runs and the game clock stands still.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // Runs up to n frames; stops early once the game has ended.
    void runFrames(int64_t n);
    // One phase of the single finger at a design-space point, then one frame.
    void touch(TouchPhase phase, Vec2 designPoint);
    // The same at a point in window pixels (origin top-left, y down), as a real screen reports it.
    void touchAtWindowPixels(TouchPhase phase, Vec2 pixels);
    // A key pressed and released, then one frame.
    void key(KeyCode code, int platformCode = 0);

    // True once the game asked to end; the "app end" line is written at that moment.
    bool hasEnded() const { return ended_; }
    // Game time: frames run so far / 60, the clock of the event log.
    double gameTime() const;

    // Window pixels of a design-space point, from the window and design sizes.
    Vec2 designToWindowPixels(Vec2 designPoint) const;

private:
    void runFrame();

    Size window_;
    bool hasView_ = false;
    bool animating_ = true;
    bool ended_ = false;
    bool touching_ = false;
    Touch finger_;
};

}  // namespace eng
