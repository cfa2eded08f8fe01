/*
 * Rounds the window size to whole pixels, has the engine draw one frame into a temporary texture
 * of that size and hands it to the PNG writer. A side that rounds to zero or less returns false
 * before anything is allocated.
 */
#include "engine/backends/headless/frame_capture.h"

#include <cmath>

#include "engine/core/ref.h"
#include "engine/render/png_writer.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"

namespace eng {

bool captureFrame(Size windowPixels, const std::string& path) {
    const int w = static_cast<int>(std::lround(windowPixels.width));
    const int h = static_cast<int>(std::lround(windowPixels.height));
    if (w <= 0 || h <= 0) return false;
    auto frame = Ptr<Texture>::adopt(new Texture(w, h));
    RenderTarget target(frame.get());
    renderFrame(target);
    return writePng(*frame, path);
}

}  // namespace eng
