#pragma once
// Keeps a stage clear of the top banner: checks at once, then every second while the node lives.
namespace eng {
class Node;
}

void viewScale(eng::Node* node);
