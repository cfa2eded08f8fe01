#include "engine/backends/desktop/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/render/texture.h"

namespace eng {

Size defaultPortraitWindowSize(int usableWidth, int usableHeight) {
    float h = std::max(400.0f, static_cast<float>(usableHeight) * 0.9f);
    float w = h * 3.0f / 4.0f;
    if (usableWidth > 0 && w > static_cast<float>(usableWidth) * 0.95f) {
        w = static_cast<float>(usableWidth) * 0.95f;
        h = w * 4.0f / 3.0f;
    }
    return {std::floor(w), std::floor(h)};
}

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bride: cannot open a window: %s\n", SDL_GetError());
        return nullptr;
    }
    Size size = options.size.value_or(Size{});
    if (!options.size) {
        SDL_Rect usable{0, 0, 1024, 1366};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 1024, 1366};
        size = defaultPortraitWindowSize(usable.w, usable.h);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (!w->window_) {
        std::fprintf(stderr, "bride: cannot open a window: %s\n", SDL_GetError());
        return nullptr;
    }
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        std::fprintf(stderr, "bride: cannot draw into the window: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    return w;
}

SdlWindow::~SdlWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(std::max(1, w)), static_cast<float>(std::max(1, h))};
}

Vec2 SdlWindow::toDrawablePixels(Vec2 p) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Size d = drawableSize();
    return {p.x * d.width / static_cast<float>(std::max(1, ww)), p.y * d.height / static_cast<float>(std::max(1, wh))};
}

void SdlWindow::present(const Texture& frame) {
    if (!texture_ || textureW_ != frame.width() || textureH_ != frame.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        // Bytes in memory are R, G, B, A: the frame's own layout. Premultiplied colour over the
        // window's black is exactly the colour to show, so no conversion is needed.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        textureW_ = frame.width();
        textureH_ = frame.height();
        if (!texture_) return;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(texture_, nullptr, frame.pixels(), frame.width() * 4);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace eng
