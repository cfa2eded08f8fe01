#pragma once
// Shows finished frames on the page's canvas, and picks the size of the canvas's backing store.
#include <vector>

#include "engine/math/vec2.h"
#include "engine/render/render_target.h"

namespace eng {

class Texture;

// Largest backing store, in pixels: the design size's. The art is made for it, so more pixels look
// no better under the CSS scaling, and each frame's time grows with them.
inline constexpr double kMaxBackingPixels = 768.0 * 1024.0;

// The backing size for a frame shown at `cssSize` on a screen of `devicePixelRatio`: the device's
// pixels, capped at kMaxBackingPixels with the same shape, never below one pixel a side.
Size backingSizeFor(Size cssSize, double devicePixelRatio);

class CanvasPresenter {
public:
    // The canvas is the page's element with this id.
    explicit CanvasPresenter(const char* canvasId) : canvasId_(canvasId) {}
    // Copies the `changed` pixels of the frame into the canvas, which keeps the others; the whole
    // frame when the canvas's backing store is resized to the frame's size.
    void present(const Texture& frame, const std::vector<PixelRect>& changed);
    // The size the page's frame element has now, in CSS pixels, and the screen's pixel ratio.
    Size cssSize() const;
    double devicePixelRatio() const;

private:
    const char* canvasId_;
};

}  // namespace eng
