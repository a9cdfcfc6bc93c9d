/*
 * Sizes scenes and layers to the visible area at init, and on relayout moves a scene's parts
 * proportionally, descending only into layers that exactly filled the old area.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

bool Scene::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

namespace {

bool coversArea(const Node* node, const Size& area) {
    return dynamic_cast<const Layer*>(node) && node->getContentSize() == area &&
           node->getPosition() == Vec2();
}

void keepFractions(Node* parent, const Size& from, const Size& to) {
    for (Node* part : parent->getChildren()) {
        const Vec2 at = part->getPosition();
        // From 960 x 540 to 960 x 720, a part at (480, 270) moves to (480, 360).
        part->setPosition(at.x * to.width / from.width, at.y * to.height / from.height);
        // Testing after the move is fine, since the origin scales to itself.
        if (coversArea(part, from)) {
            part->setContentSize(to);
            keepFractions(part, from, to);
        }
    }
}

}  // namespace

void Scene::relayout(const Size& visible) {
    const Size from = getContentSize();
    // Nonpositive sizes would break the divisions in keepFractions.
    if (from == visible || from.width <= 0 || from.height <= 0) {
        return;
    }
    keepFractions(this, from, visible);
    setContentSize(visible);
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace engine
