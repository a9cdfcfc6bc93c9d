/*
 * Searches a node tree by name, path or class. The name and class searches share walk(), which
 * visits a parent before its children and stops as soon as the visitor returns true; the path
 * search goes down one child per name.
 */
#include "engine/testing/NodeQuery.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

template <class Visit>
bool walk(Node* node, const Visit& visit) {
    if (visit(node)) {
        return true;
    }
    for (Node* child : node->getChildren()) {
        if (walk(child, visit)) {
            return true;
        }
    }
    return false;
}

}  // namespace

Node* findNodeByName(Node* root, std::string_view name) {
    Node* found = nullptr;
    if (root) {
        walk(root, [&](Node* n) {
            if (n->getName() == name) {
                found = n;
            }
            return found != nullptr;
        });
    }
    return found;
}

Node* findNodeByPath(Node* root, std::string_view path) {
    Node* node = root;
    // An empty path gives the root itself, and a null child ends the search with null.
    while (node && !path.empty()) {
        size_t slash = path.find('/');
        node = node->getChildByName(path.substr(0, slash));
        // Without the npos case, slash + 1 would wrap to 0 and the last name would be looked up
        // again one level down.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

std::vector<Node*> findNodesByType(Node* root, std::string_view type) {
    std::vector<Node*> found;
    if (root) {
        walk(root, [&](Node* n) {
            if (type == n->typeName()) {
                found.push_back(n);
            }
            // Never stops the walk, so every match is collected.
            return false;
        });
    }
    return found;
}

}  // namespace engine
