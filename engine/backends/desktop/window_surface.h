#pragma once
// Frames shown through a window's own pixels, without an SDL renderer: for windows drawn in software
// (a virtual X server, no graphics driver), where a renderer would copy the whole frame and the
// whole window for every frame. Here only the changed rectangles are converted into the window's
// pixels and sent to the display.
#include <SDL.h>

#include <vector>

#include "engine/backends/desktop/letterbox.h"
#include "engine/render/render_target.h"

namespace eng {

class Texture;

class WindowSurface {
public:
    explicit WindowSurface(SDL_Window* window) : window_(window) {}
    // Shows `frame` in `box`, the bars around it in `bars`. Only the `changed` pixels of the frame are
    // sent, unless the window's pixels are new (a resize) or `changed` is empty (the window was
    // uncovered): then the whole window is painted again.
    void present(const Texture& frame, const Letterbox& box, const std::vector<PixelRect>& changed, SDL_Color bars);

private:
    // The frame's pixels `part` into the window's pixels at `box`; false when they do not fit one to one.
    bool copy(SDL_Surface* window, const Texture& frame, const Letterbox& box, PixelRect part);
    void paintAll(SDL_Surface* window, const Texture& frame, const Letterbox& box, SDL_Color bars);

    SDL_Window* window_;
    // What the window's pixels were painted for last.
    SDL_Surface* surface_ = nullptr;
    int surfaceW_ = 0, surfaceH_ = 0;
    Letterbox box_;
    std::vector<SDL_Rect> rects_;
};

}  // namespace eng
