/*
 * Translates the page's touch, mouse, key, history and visibility events into calls on a sink of
 * callbacks. The JavaScript listeners reduce touch and mouse to one finger in backing pixels and
 * call exported C functions, which pass the event to the active WebInput. That object turns the
 * plain numbers into engine types and skips callbacks that were left empty. The constructor
 * installs the listeners and the destructor removes them, using the list kept on Module.
 */
#include "engine/backends/web/web_input.h"

#include <emscripten.h>

#include <utility>

namespace {
// The exported functions carry no object pointer, so they find the instance here; while it is
// null, events are dropped.
eng::WebInput* active = nullptr;
}

// The page's listeners call these.
extern "C" {
EMSCRIPTEN_KEEPALIVE void bride_web_touch(int phase, float x, float y) {
    if (active) active->touch(phase, x, y);
}
EMSCRIPTEN_KEEPALIVE void bride_web_key(int code) {
    if (active) active->key(code);
}
EMSCRIPTEN_KEEPALIVE void bride_web_visibility(int hidden) {
    if (active) active->visibility(hidden != 0);
}
}

// Phases: 0 began, 1 moved, 2 ended, 3 cancelled. Keys: 6 back, 8 space, 9 enter, 10 any other.
// clang-format off
EM_JS(void, webInputListen, (const char* id), {
    var canvas = document.getElementById(UTF8ToString(id));
    if (!canvas) return;
    var toBacking = function(clientX, clientY) {
        var r = canvas.getBoundingClientRect();
        // Removes the canvas's offset on the page and the CSS scaling. A canvas 768 pixels wide,
        // shown 384 CSS pixels wide from x = 100, maps clientX 292 to (292 - 100) * 768 / 384 =
        // 384.
        return [(clientX - r.left) * canvas.width / r.width, (clientY - r.top) * canvas.height / r.height];
    };
    var send = function(phase, clientX, clientY) {
        var p = toBacking(clientX, clientY);
        _bride_web_touch(phase, p[0], p[1]);
    };
    var finger = null;  // the identifier of the touch that is the finger
    var find = function(list) {
        for (var i = 0; i < list.length; i++) if (list[i].identifier === finger) return list[i];
        return null;
    };
    var listeners = [];
    var on = function(target, type, fn, options) {
        target.addEventListener(type, fn, options);
        listeners.push([target, type, fn, options]);
    };
    on(canvas, "touchstart", function(e) {
        // Also keeps the browser from following the touch with emulated mouse events, which would
        // press a second time. It works only because the listener is registered with passive set
        // to false.
        e.preventDefault();
        // Further fingers are ignored until the first lifts. The test is against null because 0 is
        // a valid identifier.
        if (finger !== null) return;
        var t = e.changedTouches[0];
        finger = t.identifier;
        send(0, t.clientX, t.clientY);
    }, { passive: false });
    on(canvas, "touchmove", function(e) {
        e.preventDefault();
        var t = find(e.changedTouches);
        if (t) send(1, t.clientX, t.clientY);
    }, { passive: false });
    var lift = function(phase) {
        return function(e) {
            e.preventDefault();
            // The list may hold only other fingers, in which case the tracked one is still down
            // and nothing is sent.
            var t = find(e.changedTouches);
            if (!t) return;
            finger = null;
            send(phase, t.clientX, t.clientY);
        };
    };
    on(canvas, "touchend", lift(2), { passive: false });
    on(canvas, "touchcancel", lift(3), { passive: false });
    // The mouse is the finger while its main button is down.
    var mouseDown = false;
    on(canvas, "mousedown", function(e) {
        if (e.button !== 0) return;
        mouseDown = true;
        send(0, e.clientX, e.clientY);
    });
    on(window, "mousemove", function(e) { if (mouseDown) send(1, e.clientX, e.clientY); });
    on(window, "mouseup", function(e) {
        // Moves and releases are heard on the window, so a drag that leaves the canvas still gets
        // its end; mouseDown filters out releases of presses that began elsewhere.
        if (e.button !== 0 || !mouseDown) return;
        mouseDown = false;
        send(2, e.clientX, e.clientY);
    });
    on(canvas, "contextmenu", function(e) { e.preventDefault(); });
    on(window, "keyup", function(e) {
        var code = e.key === "Escape" || e.key === "Backspace" ? 6 : e.key === " " ? 8 : e.key === "Enter" ? 9 : 10;
        if (code === 6) e.preventDefault();
        _bride_web_key(code);
    });
    // The browser's back gesture: a history entry of our own is popped, answered as the back key and
    // put back, so the page stays.
    history.pushState({ bride: true }, "");
    on(window, "popstate", function() {
        // Replaces the entry just popped, so the next back gesture has one to pop as well.
        history.pushState({ bride: true }, "");
        _bride_web_key(6);
    });
    on(document, "visibilitychange", function() { _bride_web_visibility(document.hidden ? 1 : 0); });
    Module.brideInputListeners = listeners;
});
EM_JS(void, webInputStop, (), {
    (Module.brideInputListeners || []).forEach(function(l) { l[0].removeEventListener(l[1], l[2], l[3]); });
    Module.brideInputListeners = [];
});
// clang-format on

namespace eng {

WebInput::WebInput(const char* canvasId, WebInputSink sink) : sink_(std::move(sink)) {
    // Set before the listeners exist, so the first event already finds its receiver.
    active = this;
    webInputListen(canvasId);
}

WebInput::~WebInput() {
    webInputStop();
    // Leaves the pointer alone if another instance has taken it over.
    if (active == this) active = nullptr;
}

void WebInput::touch(int phase, float x, float y) {
    // The range check comes before the cast, which relies on TouchPhase having the same order as
    // the page's phase numbers.
    if (phase < 0 || phase > 3 || !sink_.touch) return;
    sink_.touch(static_cast<TouchPhase>(phase), {x, y});
}

void WebInput::key(int code) {
    if (!sink_.key) return;
    // Any code outside these three, such as the page's 10, arrives as KeyCode::Other.
    const bool known = code == int(KeyCode::Back) || code == int(KeyCode::Space) || code == int(KeyCode::Enter);
    sink_.key(known ? static_cast<KeyCode>(code) : KeyCode::Other);
}

void WebInput::visibility(bool hidden) {
    if (sink_.visibility) sink_.visibility(hidden);
}

}  // namespace eng
