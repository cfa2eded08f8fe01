#pragma once
// The damaged part of a frame kept as a few rectangles: each one costs a pass over the frame's quads
// and an upload of its own, so near or overlapping pieces are joined.
#include <vector>

#include "engine/render/render_target.h"

namespace eng {

// Drops empty rectangles and joins the others while joining two costs little more than drawing both;
// when many remain, or many came in, or they fill most of their bounding box, that box takes their
// place. Every pixel of the input is in the output.
void mergeDamage(std::vector<PixelRect>& rects);

// The smallest rectangle holding both (either one when the other is empty).
PixelRect boundingBox(PixelRect a, PixelRect b);

}  // namespace eng
