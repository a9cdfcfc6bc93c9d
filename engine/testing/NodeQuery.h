// Finding nodes in a tree by name or class, for tests and scripts.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

class Node;

// The first node named `name` under `root` (root included), depth first in draw order.
Node* findNodeByName(Node* root, std::string_view name);
// A chain of names from `root`, each a direct child of the one before: "panel/close".
Node* findNodeByPath(Node* root, std::string_view path);
// Every node under `root` (root included) whose typeName() is `type`, in draw order.
std::vector<Node*> findNodesByType(Node* root, std::string_view type);

}  // namespace engine
