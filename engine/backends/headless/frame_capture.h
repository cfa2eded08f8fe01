#pragma once
// Draws the running scene into a window-sized picture and writes it as a PNG.
#include <string>

#include "engine/math/vec2.h"

namespace eng {

// False (and nothing written) when the file cannot be written.
bool captureFrame(Size windowPixels, const std::string& path);

}  // namespace eng
