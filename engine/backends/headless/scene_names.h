#pragma once
// The name of the screen a scene shows: the scene's own name when it has one, else the class name
// of its first child (each screen is one layer class alone in its scene).
#include <string>

namespace eng {

class Node;
class Scene;

std::string sceneScreenName(const Scene* scene);
// Unqualified class name of a node's dynamic type, e.g. "MainScreen".
std::string nodeClassName(const Node* node);

}  // namespace eng
