#pragma once
// Turns SDL's mouse, finger, key and window events into the engine's touches, the back key and
// lifecycle calls. One touch at a time: the left mouse button or the first finger down; others are
// ignored until it ends. Points are pixels of the game's surface (the window minus its bars); a
// touch that starts on the bars reaches nothing.
#include <functional>

#include "engine/events/touch.h"

union SDL_Event;

namespace eng {

class SdlWindow;

// What a key on the keyboard means here. A phone has a back key and no keyboard: Escape,
// Backspace and the Android back key are that back key, F11 and F12 belong to the desktop, and
// every other key does nothing.
enum class DesktopKey { None, Back, ToggleFullscreen, SavePicture };
DesktopKey desktopKeyFor(int sdlKeycode);

struct InputSink {
    std::function<void(TouchPhase, Vec2 surfacePixels)> touch;
    std::function<void()> back;  // the back key was released
    std::function<void()> toggleFullscreen;
    std::function<void()> savePicture;
    std::function<void()> enterBackground;
    std::function<void()> enterForeground;
    std::function<void()> resized;
    std::function<void()> exposed;  // the window's content was lost (uncovered, mapped) and must be painted again
    std::function<void()> quit;
};

class SdlInput {
public:
    SdlInput(const SdlWindow& window, InputSink sink) : window_(window), sink_(std::move(sink)) {}
    void handle(const SDL_Event& e);
    bool touchActive() const { return active_ != Source::None; }
    bool inBackground() const { return background_; }

private:
    enum class Source { None, Mouse, Finger };
    void press(Source s, long long finger, Vec2 drawablePoint);
    void drag(Vec2 drawablePoint);
    void release(Vec2 drawablePoint);
    void cancel();
    void key(const SDL_Event& e);
    void windowEvent(const SDL_Event& e);

    const SdlWindow& window_;
    InputSink sink_;
    Source active_ = Source::None;
    long long finger_ = 0;
    bool background_ = false;
    bool onScreen_ = false;
};

}  // namespace eng
