#pragma once
// A representative stage frame: a full-window background, twenty face- and tool-sized layers (some
// turned or scaled), a full-window canvas with content and three groups of 100 particle-sized quads.
// Pictures are generated; the layout is fixed so that every run draws the same frame.
#include <vector>

#include "engine/render/draw_command.h"
#include "engine/render/render_target.h"

namespace bench {

// Builds the stage as the running scene of a 768 x 1024 design stretched over `frameWidth` x
// `frameHeight` pixels. Call eng::Director::reset() when done.
void buildStage(int frameWidth, int frameHeight);

}  // namespace bench
