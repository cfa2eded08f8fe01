#pragma once
// The page's input: one finger (the first touch, or the mouse with its button down) in the canvas's
// backing pixels, the back key (Escape, Backspace or the browser's back gesture) and the tab being
// hidden or shown. Touches on the canvas neither scroll, zoom nor select.
#include <functional>

#include "engine/events/key_code.h"
#include "engine/events/touch.h"
#include "engine/math/vec2.h"

namespace eng {

struct WebInputSink {
    std::function<void(TouchPhase, Vec2 backingPixels)> touch;
    std::function<void(KeyCode)> key;  // a key released
    std::function<void(bool hidden)> visibility;
};

class WebInput {
public:
    // Listens on the page's canvas with this id; one instance at a time.
    WebInput(const char* canvasId, WebInputSink sink);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    // Called from the page's listeners.
    void touch(int phase, float x, float y);
    void key(int code);
    void visibility(bool hidden);

private:
    WebInputSink sink_;
};

}  // namespace eng
