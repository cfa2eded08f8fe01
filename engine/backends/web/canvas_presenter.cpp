#include "engine/backends/web/canvas_presenter.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

// clang-format off
EM_JS(void, canvasPut, (const char* id, const uint8_t* pixels, int width, int height, int x, int y, int w, int h), {
    var canvas = document.getElementById(UTF8ToString(id));
    if (!canvas) return;
    var resized = canvas.width !== width || canvas.height !== height;
    if (resized) {
        canvas.width = width;
        canvas.height = height;
        canvas.brideContext = null;
    }
    if (!canvas.brideContext) canvas.brideContext = canvas.getContext("2d", { alpha: false });
    // Frames are opaque, so their premultiplied pixels are the canvas's plain ones. The image is a
    // view of the frame, not a copy; only its dirty rectangle is copied into a canvas that is not new.
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    var image = new ImageData(bytes, width, height);
    if (resized) canvas.brideContext.putImageData(image, 0, 0);
    else canvas.brideContext.putImageData(image, 0, 0, x, y, w, h);
});
EM_JS(double, canvasCssWidth, (const char* id), {
    var canvas = document.getElementById(UTF8ToString(id));
    return canvas ? canvas.getBoundingClientRect().width : 0;
});
EM_JS(double, canvasCssHeight, (const char* id), {
    var canvas = document.getElementById(UTF8ToString(id));
    return canvas ? canvas.getBoundingClientRect().height : 0;
});
EM_JS(double, screenPixelRatio, (), { return window.devicePixelRatio || 1; });
// clang-format on

namespace eng {

// A 768 by 1024 frame at ratio 2 wants 1536 by 2048, four times the cap; shrink is 0.5, which
// gives 768 by 1024. A 1000 by 1000 frame at ratio 1 shrinks to 887 by 887, or 786769 pixels,
// still above 786432, so the loop takes one step to 886 by 886. The height is derived from the
// width each time to keep the shape.
Size backingSizeFor(Size css, double ratio) {
    double w = std::max(1.0, std::round(double(css.width) * ratio));
    double h = std::max(1.0, std::round(double(css.height) * ratio));
    if (w * h > kMaxBackingPixels) {
        // The same shape, rounded to whole pixels, then a pixel less while rounding overshoots.
        const double shrink = std::sqrt(kMaxBackingPixels / (w * h));
        const double aspect = w / h;
        w = std::max(1.0, std::round(w * shrink));
        h = std::max(1.0, std::round(w / aspect));
        while (w * h > kMaxBackingPixels && w > 1 && h > 1) {
            --w;
            h = std::max(1.0, std::round(w / aspect));
        }
    }
    return {float(w), float(h)};
}

void CanvasPresenter::present(const Texture& frame, const std::vector<PixelRect>& changed) {
    for (const PixelRect& r : changed)
        canvasPut(canvasId_, frame.pixels(), frame.width(), frame.height(), r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
}

Size CanvasPresenter::cssSize() const { return {float(canvasCssWidth(canvasId_)), float(canvasCssHeight(canvasId_))}; }

double CanvasPresenter::devicePixelRatio() const { return screenPixelRatio(); }

}  // namespace eng
