#include "engine/testing/NodeDump.h"

#include "base/Json.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

mjjson::Json pair(float a, float b) {
    return {mjjson::Number(a), mjjson::Number(b)};
}

// Node to screen (visible design units): a scene laid out for an earlier window size is shown
// fitted into the present one.
AffineTransform nodeToScreen(const Node* node) {
    const Node* root = node;
    while (root->getParent()) {
        root = root->getParent();
    }
    const auto* scene = dynamic_cast<const Scene*>(root);
    const AffineTransform world = node->getNodeToWorldTransform();
    return scene ? Director::getInstance()->sceneFit(scene) * world : world;
}

mjjson::Json nodeTree(const Node* node) {
    if (!node) {
        return nullptr;
    }
    mjjson::Json out = mjjson::Json::object();
    out["type"] = node->typeName();
    out["name"] = node->getName();
    if (node->getTag() != Node::kInvalidTag) {
        out["tag"] = node->getTag();
    }
    out["visible"] = node->isVisible();
    out["position"] = pair(node->getPosition().x, node->getPosition().y);
    out["size"] = pair(node->getContentSize().width, node->getContentSize().height);
    out["anchor"] = pair(node->getAnchorPoint().x, node->getAnchorPoint().y);
    out["scale"] = pair(node->getScaleX(), node->getScaleY());
    out["rotation"] = mjjson::Number(node->getRotation());
    out["zOrder"] = node->getLocalZOrder();
    out["opacity"] = static_cast<int>(node->getOpacity());
    // Where the node's content lies on screen, to find what a tap at (x, y) would hit.
    const Rect box = nodeToScreen(node).apply(Rect(Vec2(), node->getContentSize()));
    out["worldBox"] = {mjjson::Number(box.getMinX()), mjjson::Number(box.getMinY()),
                       mjjson::Number(box.size.width), mjjson::Number(box.size.height)};
    node->dumpProperties(out);
    mjjson::Json& children = out["children"] = mjjson::Json::array();
    for (const Node* child : node->getChildren()) {
        children.push_back(nodeTree(child));
    }
    return out;
}

}  // namespace

std::string dumpNodeTree(const Node* root) {
    return mjjson::DumpIndented(nodeTree(root)) + "\n";
}

std::string dumpRunningScene() {
    return dumpNodeTree(Director::getInstance()->getRunningScene());
}

}  // namespace engine
