/*
 * handle() sorts SDL events into touches, keys and window changes and reports them through sink_.
 * A touch runs from press() through drag() to release() or cancel(); active_ and finger_ record
 * who owns it, and events from another source or finger are dropped meanwhile. Mouse and finger
 * positions are first brought to drawable pixels, then mapped through the current letterbox.
 * Window events can also end a touch, and they drive the background and foreground calls, which
 * strictly alternate through background_.
 */
#include "engine/backends/desktop/sdl_input.h"

#include <SDL.h>

#include "engine/backends/desktop/sdl_window.h"

namespace eng {

DesktopKey desktopKeyFor(int k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: return DesktopKey::Back;
        case SDLK_F11: return DesktopKey::ToggleFullscreen;
        case SDLK_F12: return DesktopKey::SavePicture;
        default: return DesktopKey::None;
    }
}

void SdlInput::press(Source s, long long finger, Vec2 p) {
    const auto onSurface = window_.letterbox().toSurface(p);
    if (!onSurface) return;  // on the bars: no touch begins
    // Ownership is taken only after the bars check, so the moves and release that follow a press
    // on the bars find no active touch and are ignored.
    active_ = s;
    finger_ = finger;
    sink_.touch(TouchPhase::Began, *onSurface);
}

void SdlInput::drag(Vec2 p) { sink_.touch(TouchPhase::Moved, window_.letterbox().toSurfaceClamped(p)); }

void SdlInput::release(Vec2 p) {
    // Cleared before the sink is called, so touchActive() is already false while the game handles
    // the end of the touch.
    active_ = Source::None;
    sink_.touch(TouchPhase::Ended, window_.letterbox().toSurfaceClamped(p));
}

void SdlInput::cancel() {
    // Makes repeated calls harmless: losing focus and then being minimised sends one Cancelled,
    // not two.
    if (active_ == Source::None) return;
    active_ = Source::None;
    sink_.touch(TouchPhase::Cancelled, {});
}

void SdlInput::key(const SDL_Event& e) {
    // Without this, holding F11 would flip fullscreen at the keyboard's repeat rate.
    if (e.key.repeat) return;
    const DesktopKey k = desktopKeyFor(e.key.keysym.sym);
    // The game acts on releases; the desktop's own keys act at once.
    if (k == DesktopKey::Back && e.type == SDL_KEYUP) sink_.back();
    if (e.type != SDL_KEYDOWN) return;
    if (k == DesktopKey::ToggleFullscreen) sink_.toggleFullscreen();
    if (k == DesktopKey::SavePicture) sink_.savePicture();
}

void SdlInput::windowEvent(const SDL_Event& e) {
    // While the window is being mapped it may be shown, hidden and shown again; the game only
    // leaves the foreground once the window has been on screen.
    if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        onScreen_ = true;
        // The one callback that may be left empty; the others are called unchecked, so the owner
        // must set them.
        if (sink_.exposed) sink_.exposed();
    }
    if (!onScreen_) return;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            cancel();
            // Minimising can bring both MINIMIZED and HIDDEN; only the first of them reports the
            // background.
            if (!background_) {
                background_ = true;
                sink_.enterBackground();
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            // Several of these events can follow one return to the screen, and an expose may come
            // while still minimised; the game hears once, when the window is really back.
            if (background_ && !window_.isMinimised()) {
                background_ = false;
                sink_.enterForeground();
            }
            break;
        // Losing focus cancels whatever the button state; merely leaving the window keeps a drag
        // alive while the left button is held.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_LEAVE:
            // The pointer left mid-touch: the finger is gone as far as the game knows.
            if (!(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                cancel();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            cancel();  // the surface moves under the finger
            sink_.resized();
            break;
        default: break;
    }
}

void SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Fingers arrive on their own; skip the mouse events SDL makes up from them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // Mouse events come in window units, which differ from pixels on high-density screens,
            // hence the conversion.
            if (active_ == Source::None) press(Source::Mouse, 0, window_.toDrawablePixels({float(e.button.x), float(e.button.y)}));
            break;
        case SDL_MOUSEMOTION:
            if (active_ == Source::Mouse && e.motion.which != SDL_TOUCH_MOUSEID)
                drag(window_.toDrawablePixels({float(e.motion.x), float(e.motion.y)}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (active_ == Source::Mouse && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                release(window_.toDrawablePixels({float(e.button.x), float(e.button.y)}));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Size d = window_.drawableSize();
            // Finger positions are fractions of the window: x = 0.5 on a drawable 1200 wide is
            // pixel 600.
            const Vec2 p{e.tfinger.x * d.width, e.tfinger.y * d.height};
            const long long id = static_cast<long long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                if (active_ == Source::None) press(Source::Finger, id, p);
            } else if (active_ == Source::Finger && finger_ == id) {
                if (e.type == SDL_FINGERUP) release(p);
                else drag(p);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: key(e); break;
        case SDL_WINDOWEVENT: windowEvent(e); break;
        case SDL_QUIT:
            // The game sees its open touch cancelled before it is told to quit.
            cancel();
            sink_.quit();
            break;
        default: break;
    }
}

}  // namespace eng
