#include "engine/backends/desktop/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/backends/desktop/window_surface.h"
#include "engine/render/texture.h"

namespace eng {

namespace {
// The bars beside the game: the maroon of the bridal palette, dark enough to sit back.
constexpr Uint8 kBarRed = 0x6e, kBarGreen = 0x1a, kBarBlue = 0x1a;

// True when the renderer draws through OpenGL that is itself done in software (as under a virtual
// X server or without a graphics driver). Its pool of rasteriser threads costs several times what
// SDL's own software path costs for the one picture a frame that we show.
bool drawsThroughSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Comparing six characters also matches names that go on after "opengl", such as "opengles2".
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time, so this code needs no OpenGL header or link. It relies on the context
    // that the renderer has just created.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string text(reinterpret_cast<const char*>(name));
    return text.find("llvmpipe") != std::string::npos || text.find("softpipe") != std::string::npos ||
           text.find("swrast") != std::string::npos || text.find("Software") != std::string::npos;
}

// Starts SDL's video on a driver that shows something. SDL falls back to its offscreen (or a
// dummy) driver where there is no display, on which the game would run unseen until killed: those
// count as no display unless BRIDE_ALLOW_OFFSCREEN=1 asks for them.
bool startVisibleVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool unseen = !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    const char* allow = std::getenv("BRIDE_ALLOW_OFFSCREEN");
    if (unseen && !(allow && std::strcmp(allow, "1") == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetError("no display (SDL chose the %s video driver)", driver ? driver : "no");
        return false;
    }
    return true;
}

}  // namespace

bool hasDisplay() {
    if (!startVisibleVideo()) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

Size defaultPortraitWindowSize(int usableWidth, int usableHeight) {
    float h = std::max(400.0f, static_cast<float>(usableHeight) * 0.9f);
    float w = h * 3.0f / 4.0f;
    // The width limit wins over the height: 1000 x 2000 usable gives 1350 x 1800 at first, then
    // 950 x 1266. A width of zero or less counts as unknown and sets no limit.
    if (usableWidth > 0 && w > static_cast<float>(usableWidth) * 0.95f) {
        w = static_cast<float>(usableWidth) * 0.95f;
        h = w * 4.0f / 3.0f;
    }
    return {std::floor(w), std::floor(h)};
}

std::optional<Size> screenSize() {
    if (!startVisibleVideo()) return std::nullopt;
    SDL_Rect screen{};
    const bool known = SDL_GetDisplayBounds(0, &screen) == 0 && screen.w > 0 && screen.h > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!known) return std::nullopt;
    return Size{static_cast<float>(screen.w), static_cast<float>(screen.h)};
}

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options) {
    if (!startVisibleVideo()) {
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
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    SDL_Rect screen{};
    if (options.fullscreen && SDL_GetDisplayBounds(0, &screen) == 0) {
        // Screen-sized from the start, so that it fills the screen even where no window manager
        // acts on the fullscreen request.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        x = screen.x;
        y = screen.y;
        size = {static_cast<float>(screen.w), static_cast<float>(screen.h)};
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->window_ = SDL_CreateWindow(options.title.c_str(), x, y, static_cast<int>(size.width),
                                  static_cast<int>(size.height), flags);
    if (!w->window_) {
        std::fprintf(stderr, "bride: cannot open a window: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 240, 320);
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (w->renderer_ && drawsThroughSoftwareGl(w->renderer_)) {
        SDL_DestroyRenderer(w->renderer_);
        w->renderer_ = nullptr;
    }
    if (!w->renderer_) {
        // The window's own pixels, sent straight to the display: only the changed parts of each frame.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!SDL_GetWindowSurface(w->window_)) {
            std::fprintf(stderr, "bride: cannot draw into the window: %s\n", SDL_GetError());
            return nullptr;
        }
        w->surface_ = std::make_unique<WindowSurface>(w->window_);
    }
    SDL_RendererInfo info{};
    if (w->renderer_ && SDL_GetRendererInfo(w->renderer_, &info) == 0)
        w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    return w;
}

SdlWindow::~SdlWindow() {
    // Released in reverse order of creation: the texture belongs to the renderer, and the renderer
    // to the window.
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    else SDL_GetWindowSizeInPixels(window_, &w, &h);
    return {static_cast<float>(std::max(1, w)), static_cast<float>(std::max(1, h))};
}

Letterbox SdlWindow::letterbox() const {
    const Size d = drawableSize();
    return portraitLetterbox(static_cast<int>(d.width), static_cast<int>(d.height));
}

Vec2 SdlWindow::toDrawablePixels(Vec2 p) const {
    int ww = 1, wh = 1;
    // On a high-density display the window size is in smaller numbers than its pixels: with a
    // 600-wide window and 1200 drawable pixels, x = 100 becomes 200.
    SDL_GetWindowSize(window_, &ww, &wh);
    const Size d = drawableSize();
    return {p.x * d.width / static_cast<float>(std::max(1, ww)), p.y * d.height / static_cast<float>(std::max(1, wh))};
}

void SdlWindow::toggleFullscreen() {
    // The desktop mask contains the plain fullscreen bit, so either kind of fullscreen counts and
    // switches back to a window.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        std::fprintf(stderr, "bride: cannot switch fullscreen: %s\n", SDL_GetError());
}

bool SdlWindow::isMinimised() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

bool SdlWindow::setIcon(const Texture& picture) {
    // SDL wants straight alpha; the texture holds premultiplied colour.
    std::vector<uint8_t> straight(picture.pixels(), picture.pixels() + size_t(picture.width()) * picture.height() * 4);
    for (size_t i = 0; i < straight.size(); i += 4) {
        const unsigned a = straight[i + 3];
        // Alpha 0 would divide by zero, and at 255 both forms are equal.
        if (a == 0 || a == 255) continue;
        // Adding a / 2 rounds to nearest: colour 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        // The cap holds a colour larger than its alpha to 255 instead of letting it wrap.
        for (size_t c = 0; c < 3; ++c) straight[i + c] = static_cast<uint8_t>(std::min(255u, (straight[i + c] * 255u + a / 2) / a));
    }
    // The surface borrows the bytes of `straight`, which must outlive it; SDL keeps its own copy
    // of the icon, so both can go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), picture.width(), picture.height(), 32,
                                                              picture.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
    return true;
}

void SdlWindow::present(const Texture& frame, const std::vector<PixelRect>& changed) {
    if (surface_) {
        surface_->present(frame, letterbox(), changed, {kBarRed, kBarGreen, kBarBlue, 255});
        return;
    }
    bool sendAll = false;
    if (!texture_ || textureW_ != frame.width() || textureH_ != frame.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        // Bytes in memory are R, G, B, A: the frame's own layout. The frame is opaque, so its
        // premultiplied colour is exactly the colour to show.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        textureW_ = frame.width();
        textureH_ = frame.height();
        if (!texture_) return;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        sendAll = true;
    }
    if (sendAll) {
        SDL_UpdateTexture(texture_, nullptr, frame.pixels(), frame.width() * 4);
    } else {
        for (const PixelRect& r : changed) {
            const PixelRect part = r.intersect({0, 0, frame.width(), frame.height()});
            if (part.empty()) continue;
            const SDL_Rect rect{part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0};
            SDL_UpdateTexture(texture_, &rect, frame.pixels() + frame.offset(part.x0, part.y0), frame.width() * 4);
        }
    }
    SDL_SetRenderDrawColor(renderer_, kBarRed, kBarGreen, kBarBlue, 255);
    SDL_RenderClear(renderer_);
    const Letterbox box = letterbox();
    const SDL_Rect where{box.x, box.y, box.width, box.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &where);
    SDL_RenderPresent(renderer_);
}

}  // namespace eng
