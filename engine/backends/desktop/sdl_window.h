#pragma once
// The desktop window: an SDL window that shows the engine's frame on a portrait 3:4 surface,
// centred between calm bars whatever the window's shape.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/desktop/letterbox.h"
#include "engine/math/vec2.h"
#include "engine/render/render_target.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Texture;
class WindowSurface;

struct WindowOptions {
    bool fullscreen = false;
    std::optional<Size> size;  // window size in pixels; default: fits the screen at 3:4 portrait
    std::string title = "Indian Bride Makeover";
};

class SdlWindow {
public:
    // Opens the window; on failure returns nullptr after one line on stderr.
    static std::unique_ptr<SdlWindow> open(const WindowOptions& options);
    ~SdlWindow();

    // The whole drawing area in pixels (changes when the window is resized).
    Size drawableSize() const;
    // Where the game's surface lies in it.
    Letterbox letterbox() const;
    // Shows a frame of the surface's size in the surface, the bars around it. Only the `changed`
    // pixels of the frame are sent again (all of them when the frame's size is new); with none
    // changed the window is painted again from what it was sent before, as after being uncovered.
    void present(const Texture& frame, const std::vector<PixelRect>& changed);
    // Window points (as mouse events report them) to drawable pixels, for high-density screens.
    Vec2 toDrawablePixels(Vec2 windowPoint) const;
    void toggleFullscreen();
    bool isMinimised() const;
    // The picture beside the title in the desktop's task bar; false when it cannot be set.
    bool setIcon(const Texture& picture);
    SDL_Window* handle() const { return window_; }
    // True when presenting waits for the display's refresh.
    bool hasVsync() const { return vsync_; }

private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;  // none when drawing in software: then surface_ shows the frames
    std::unique_ptr<WindowSurface> surface_;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
    bool vsync_ = false;
};

// The default window: portrait 3:4, as tall as fits in 90 % of the usable screen height.
Size defaultPortraitWindowSize(int usableWidth, int usableHeight);
// True when there is a display to show a window on (see BRIDE_ALLOW_OFFSCREEN in sdl_window.cpp).
bool hasDisplay();
// The main screen in pixels, when a display is there to ask.
std::optional<Size> screenSize();

}  // namespace eng
