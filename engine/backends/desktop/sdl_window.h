#pragma once
// The desktop window: an SDL window whose drawing surface shows the engine's frame, stretched to fill it.
#include <memory>
#include <optional>
#include <string>

#include "engine/math/vec2.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class Texture;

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

    // The drawing surface in pixels (changes when the window is resized).
    Size drawableSize() const;
    // Shows a frame of the drawable size; a frame of another size is stretched to fit.
    void present(const Texture& frame);
    // Window pixels (as mouse events report them) to drawable pixels, for high-density screens.
    Vec2 toDrawablePixels(Vec2 windowPoint) const;
    SDL_Window* handle() const { return window_; }

private:
    SdlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
};

// The default window: portrait 3:4, as tall as fits in 90 % of the usable screen height.
Size defaultPortraitWindowSize(int usableWidth, int usableHeight);

}  // namespace eng
