/*
 * Answers visibility by walking up the parent chain, and containment by comparing in the parent's
 * space.
 */
#include "engine/ui/touch_hit.h"

#include "engine/core/node.h"

namespace eng {

bool isShownWithAncestors(const Node& node) {
    for (const Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool boundingBoxContainsWorldPoint(const Node& node, Vec2 world) {
    // A node without a parent has its box in world space already.
    const Vec2 inParent = node.getParent() ? node.getParent()->convertToNodeSpace(world) : world;
    return node.getBoundingBox().containsPoint(inParent);
}

}  // namespace eng
