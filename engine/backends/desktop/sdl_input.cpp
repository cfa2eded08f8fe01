#include "engine/backends/desktop/sdl_input.h"

#include <SDL.h>

#include "engine/backends/desktop/sdl_window.h"

namespace eng {

KeyCode SdlInput::mapKey(int k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: return KeyCode::Back;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Enter;
        case SDLK_MENU: return KeyCode::Menu;
        default: return KeyCode::Other;
    }
}

void SdlInput::begin(Source s, long long finger, Vec2 p) {
    active_ = s;
    finger_ = finger;
    sink_.touch(TouchPhase::Began, p);
}

void SdlInput::cancel() {
    if (active_ == Source::None) return;
    active_ = Source::None;
    sink_.touch(TouchPhase::Cancelled, {});
}

void SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Fingers arrive on their own; skip the mouse events SDL makes up from them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (active_ == Source::None)
                begin(Source::Mouse, 0, window_.toDrawablePixels({float(e.button.x), float(e.button.y)}));
            break;
        case SDL_MOUSEMOTION:
            if (active_ == Source::Mouse && e.motion.which != SDL_TOUCH_MOUSEID)
                sink_.touch(TouchPhase::Moved, window_.toDrawablePixels({float(e.motion.x), float(e.motion.y)}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (active_ == Source::Mouse && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                active_ = Source::None;
                sink_.touch(TouchPhase::Ended, window_.toDrawablePixels({float(e.button.x), float(e.button.y)}));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Size d = window_.drawableSize();
            const Vec2 p{e.tfinger.x * d.width, e.tfinger.y * d.height};
            const long long id = static_cast<long long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                if (active_ == Source::None) begin(Source::Finger, id, p);
            } else if (active_ == Source::Finger && finger_ == id) {
                if (e.type == SDL_FINGERUP) active_ = Source::None;
                sink_.touch(e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved, p);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) break;
            sink_.key(e.type == SDL_KEYDOWN, mapKey(e.key.keysym.sym), e.key.keysym.sym, SDL_GetKeyName(e.key.keysym.sym));
            break;
        case SDL_WINDOWEVENT:
            // While the window is being mapped it may be shown, hidden and shown again; the game
            // only leaves the foreground once the window has been on screen.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) onScreen_ = true;
            if (!onScreen_) break;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    cancel();
                    if (!background_) {
                        background_ = true;
                        sink_.enterBackground();
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                    if (background_ && !(SDL_GetWindowFlags(window_.handle()) & SDL_WINDOW_MINIMIZED)) {
                        background_ = false;
                        sink_.enterForeground();
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_LEAVE:
                    // The pointer left mid-touch: the finger is gone as far as the game knows.
                    if (!(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                        cancel();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    sink_.resized();
                    break;
                default: break;
            }
            break;
        case SDL_QUIT:
            cancel();
            sink_.quit();
            break;
        default: break;
    }
}

}  // namespace eng
