#pragma once
// Hit tests shared by the touch widgets.
#include "engine/math/vec2.h"

namespace eng {

class Node;

// The node and every ancestor are visible, so the node can be seen and touched.
bool isShownWithAncestors(const Node& node);
// A point in world (design) space lies in the node's bounding box, taken in its parent's space.
bool boundingBoxContainsWorldPoint(const Node& node, Vec2 world);

}  // namespace eng
