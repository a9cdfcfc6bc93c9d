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

// World to screen (visible design units): a scene laid out for an earlier window size is shown
// fitted into the present one.
AffineTransform sceneFitOf(const Node* node) {
    const Node* root = node;
    while (root->getParent()) {
        root = root->getParent();
    }
    const auto* scene = dynamic_cast<const Scene*>(root);
    return scene ? Director::getInstance()->sceneFit(scene) : AffineTransform::identity();
}

mjjson::Json box(const Rect& r) {
    return {mjjson::Number(r.getMinX()), mjjson::Number(r.getMinY()), mjjson::Number(r.size.width),
            mjjson::Number(r.size.height)};
}

mjjson::Json screenBox(const Node* node) {
    return box((sceneFitOf(node) * node->getNodeToWorldTransform())
                   .apply(Rect(Vec2(), node->getContentSize())));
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
    out["worldBox"] = screenBox(node);
    node->dumpProperties(out);
    // A widget's touch area, given in world space, is shown as the box is.
    if (out.contains("touchArea")) {
        const mjjson::Json& world = out["touchArea"];
        out["touchArea"] =
            box(sceneFitOf(node).apply(Rect(world[0].get<float>(), world[1].get<float>(),
                                            world[2].get<float>(), world[3].get<float>())));
    }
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

std::string dumpScreenBox(const Node* node) {
    return mjjson::DumpCompact(screenBox(node));
}

}  // namespace engine
