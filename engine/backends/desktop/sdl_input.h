#pragma once
// Turns SDL's mouse, finger, key and window events into the engine's touches, keys and lifecycle calls.
// One touch at a time: the left mouse button or the first finger down; others are ignored until it ends.
#include <functional>
#include <optional>

#include "engine/events/key_code.h"
#include "engine/events/touch.h"

union SDL_Event;

namespace eng {

class SdlWindow;

// What the input layer hands on, in design units where there are points.
struct InputSink {
    std::function<void(TouchPhase, Vec2 viewPixels)> touch;
    std::function<void(bool pressed, KeyCode, int platformCode, const char* name)> key;
    std::function<void()> enterBackground;
    std::function<void()> enterForeground;
    std::function<void()> resized;
    std::function<void()> quit;
};

class SdlInput {
public:
    SdlInput(const SdlWindow& window, InputSink sink) : window_(window), sink_(std::move(sink)) {}
    void handle(const SDL_Event& e);
    bool touchActive() const { return active_ != Source::None; }

    // Escape, Backspace and the Android back key are the back key.
    static KeyCode mapKey(int sdlKeycode);

private:
    enum class Source { None, Mouse, Finger };
    void begin(Source s, long long finger, Vec2 p);
    void cancel();

    const SdlWindow& window_;
    InputSink sink_;
    Source active_ = Source::None;
    long long finger_ = 0;
    bool background_ = false;
    bool onScreen_ = false;
};

}  // namespace eng
