#include "engine/testing/NodeDump.h"

#include "engine/base/JsonWriter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

void pair(JsonWriter& w, const char* key, float a, float b) {
    w.key(key);
    w.beginArray();
    w.value(a);
    w.value(b);
    w.endArray();
}

}  // namespace

void writeNodeTree(JsonWriter& w, const Node* node) {
    if (!node) {
        w.null();
        return;
    }
    w.beginObject();
    w.field("type", node->typeName());
    w.field("name", node->getName());
    if (node->getTag() != Node::kInvalidTag) {
        w.field("tag", node->getTag());
    }
    w.field("visible", node->isVisible());
    pair(w, "position", node->getPosition().x, node->getPosition().y);
    pair(w, "size", node->getContentSize().width, node->getContentSize().height);
    pair(w, "anchor", node->getAnchorPoint().x, node->getAnchorPoint().y);
    pair(w, "scale", node->getScaleX(), node->getScaleY());
    w.field("rotation", node->getRotation());
    w.field("zOrder", node->getLocalZOrder());
    w.field("opacity", static_cast<int>(node->getOpacity()));
    // Where the node's content lies on screen, to find what a tap at (x, y) would hit.
    Rect box = node->getNodeToWorldTransform().apply(Rect(Vec2(), node->getContentSize()));
    w.key("worldBox");
    w.beginArray();
    w.value(box.getMinX());
    w.value(box.getMinY());
    w.value(box.size.width);
    w.value(box.size.height);
    w.endArray();
    node->dumpProperties(w);
    w.key("children");
    w.beginArray();
    for (const Node* child : node->getChildren()) {
        writeNodeTree(w, child);
    }
    w.endArray();
    w.endObject();
}

std::string dumpNodeTree(const Node* root) {
    JsonWriter w;
    writeNodeTree(w, root);
    return w.str() + "\n";
}

std::string dumpRunningScene() {
    return dumpNodeTree(Director::getInstance()->getRunningScene());
}

}  // namespace engine
