// The node tree as JSON, for scripts (`dump FILE`) and tests. Each node gives its class name
// (typeName), name, tag, visibility, geometry, colour, z-order, its box on screen, whatever its
// class adds (sprite frame, label text), and its children in draw order.
#pragma once

#include <string>

namespace engine {

class Node;

// The whole tree under `root` ("null" for no root), two spaces deeper per level.
std::string dumpNodeTree(const Node* root);
// The running scene's tree.
std::string dumpRunningScene();
// A node's box on screen as the tree gives it ("worldBox": [x, y, width, height]).
std::string dumpScreenBox(const Node* node);

}  // namespace engine
