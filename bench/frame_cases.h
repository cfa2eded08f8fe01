#pragma once
// The frames the benchmarks draw: the synthetic stage frame and the real stages' frames as a player
// sees them, each built as the running scene of a 768 x 1024 design stretched over any frame size.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/draw_command.h"

namespace bench {

struct FrameCase {
    std::string name;  // e.g. "spa-open"
    // Makes the frame the running scene at frameWidth x frameHeight pixels; eng::Director::reset() undoes it.
    std::function<void(int frameWidth, int frameHeight)> build;
};

// Every case, the synthetic stage frame first.
const std::vector<FrameCase>& frameCases();

// The quickest of `moves` moves of the soap over the half-rubbed spa: the stroke drawn into the reveal
// canvas and the frame's update, in milliseconds.
double soapStrokeMove(int frameWidth, int frameHeight, int moves);

// One move of a soap stroke in the reveal canvas alone (768 x 1024, the bride's body as the snapshot,
// the spa's brush and foam): the dabs and the foam drawn whole, and the dabs and the foam redrawn only
// where it can still change the canvas. The quickest of `moves` moves each, in milliseconds.
struct CanvasMove {
    double whole, redrawn;
};
CanvasMove canvasMove(int moves);

// The quads of one frame of the running scene, in drawing order.
std::vector<eng::DrawQuad> sceneQuads();

}  // namespace bench
