#pragma once
// Pictures made from what nodes draw, outside the frame the window shows: the finale's kept
// picture and the henna each mehndi half leaves behind.
#include <initializer_list>

#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace eng {
class Node;
}

// A picture of width x height pixels showing the window-space area `content` (from the origin)
// with the nodes drawn over it in turn, each with its own transform from its parent, over
// transparent black.
eng::Ptr<eng::Texture> drawNodes(std::initializer_list<eng::Node*> nodes, eng::Size content, int width, int height);

// The part of `picture` inside `box` (pixels, origin at the bottom left), cut to the picture's edges;
// null when nothing of it is inside.
eng::Ptr<eng::Texture> croppedPicture(const eng::Texture& picture, eng::Rect box);
