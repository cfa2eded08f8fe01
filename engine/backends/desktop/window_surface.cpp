/*
 * Writes finished frames straight into the pixels SDL holds for a window. present compares the
 * window's surface, its size and the box with those of the previous call. If nothing differs, the
 * changed rectangles are copied and sent alone; otherwise paintAll redraws everything. Both paths
 * go through copy, which refuses whatever does not fit pixel for pixel. A refused rectangle leads
 * to a full paint, and there a refused frame is scaled instead.
 */
#include "engine/backends/desktop/window_surface.h"

#include "engine/backends/desktop/window_rows.h"
#include "engine/render/texture.h"

namespace eng {

bool WindowSurface::copy(SDL_Surface* window, const Texture& frame, const Letterbox& box, PixelRect part) {
    if (frame.width() != box.width || frame.height() != box.height) return false;
    part = part.intersect({0, 0, frame.width(), frame.height()});
    if (part.empty()) return true;
    const int x = box.x + part.x0, y = box.y + part.y0;
    // Checked before the surface is touched: with box.x 100, a part from 10 to 30 lands on 110 to
    // 130, so the window must be at least 130 wide.
    if (x < 0 || y < 0 || x + (part.x1 - part.x0) > window->w || y + (part.y1 - part.y0) > window->h) return false;
    if (SDL_MUSTLOCK(window) && SDL_LockSurface(window) != 0) return false;
    // Bytes in memory are R, G, B, A; the frame is opaque, so its premultiplied colour is the colour shown.
    uint8_t* to = static_cast<uint8_t*>(window->pixels) + size_t(y) * size_t(window->pitch) +
                  size_t(x) * window->format->BytesPerPixel;
    const int w = part.x1 - part.x0, h = part.y1 - part.y0;
    const uint8_t* from = frame.pixels() + frame.offset(part.x0, part.y0);
    // copyFrameRows writes nothing when it refuses a format, so SDL's converter can start over
    // from the same pointers.
    const bool done = copyFrameRows(from, frame.width() * 4, to, window->pitch, w, h, window->format->format) ||
                      SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, from, frame.width() * 4, window->format->format,
                                        to, window->pitch) == 0;
    if (SDL_MUSTLOCK(window)) SDL_UnlockSurface(window);
    return done;
}

void WindowSurface::paintAll(SDL_Surface* window, const Texture& frame, const Letterbox& box, SDL_Color bars) {
    // The bars fill the whole window first and the frame then covers its box, so no bar rectangles
    // need working out.
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, bars.r, bars.g, bars.b));
    if (!copy(window, frame, box, {0, 0, frame.width(), frame.height()})) {
        // The frame is not yet the box's size (the window is being resized): scaled for now.
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(frame.pixels()), frame.width(),
                                                                 frame.height(), 32, frame.width() * 4,
                                                                 SDL_PIXELFORMAT_RGBA32);
        if (!pixels) return;
        SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
        SDL_Rect where{box.x, box.y, box.width, box.height};
        SDL_BlitScaled(pixels, nullptr, window, &where);
        // The surface only borrowed the frame's pixels, so freeing it leaves the frame intact.
        SDL_FreeSurface(pixels);
    }
}

void WindowSurface::present(const Texture& frame, const Letterbox& box, const std::vector<PixelRect>& changed,
                            SDL_Color bars) {
    // Asked for on every call, because SDL invalidates the surface when the window is resized.
    SDL_Surface* window = SDL_GetWindowSurface(window_);
    if (!window) return;
    const bool sameBox = box.x == box_.x && box.y == box_.y && box.width == box_.width && box.height == box_.height;
    const bool fresh = window != surface_ || window->w != surfaceW_ || window->h != surfaceH_ || !sameBox;
    surface_ = window, surfaceW_ = window->w, surfaceH_ = window->h, box_ = box;
    if (!fresh && !changed.empty()) {
        rects_.clear();
        bool copied = true;
        for (const PixelRect& r : changed) {
            const PixelRect part = r.intersect({0, 0, frame.width(), frame.height()});
            if (part.empty()) continue;
            if (!copy(window, frame, box, part)) {
                // Rectangles already copied do no harm, as the full paint below covers them.
                copied = false;
                break;
            }
            rects_.push_back({box.x + part.x0, box.y + part.y0, part.x1 - part.x0, part.y1 - part.y0});
        }
        if (copied) {
            if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), int(rects_.size()));
            return;
        }
    }
    paintAll(window, frame, box, bars);
    SDL_UpdateWindowSurface(window_);
}

}  // namespace eng
