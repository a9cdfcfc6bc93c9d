#include "shell/PanelFit.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"

namespace {

// Design units kept free between a shrunk panel and the screen's edge.
constexpr float kMargin = 4;

struct Bounds {
    float left = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float top = std::numeric_limits<float>::lowest();
    bool empty() const { return left > right; }
};

// A backdrop as large as the screen is no part to fit: it stays as it is.
bool coversScreen(const engine::Node* node, const engine::Size& screen) {
    const engine::Size size = node->getContentSize();
    return size.width * node->getScaleX() >= screen.width &&
           size.height * node->getScaleY() >= screen.height;
}

// The boxes of `node` and of everything shown under it, in the layer's space.
void addShown(const engine::Node* node, const engine::AffineTransform& toLayer,
              const engine::Size& screen, Bounds& bounds) {
    if (!node->isVisible()) {
        return;
    }
    const engine::AffineTransform transform = toLayer * node->getNodeToParentTransform();
    const engine::Size size = node->getContentSize();
    if (size.width > 0 && size.height > 0 && !coversScreen(node, screen)) {
        const engine::Rect box = transform.apply(engine::Rect(engine::Vec2(), size));
        bounds.left = std::min(bounds.left, box.getMinX());
        bounds.bottom = std::min(bounds.bottom, box.getMinY());
        bounds.right = std::max(bounds.right, box.getMaxX());
        bounds.top = std::max(bounds.top, box.getMaxY());
    }
    for (const engine::Node* child : node->getChildren()) {
        addShown(child, transform, screen, bounds);
    }
}

// The largest scale at most 1 that brings `from` (a distance from the centre) within `room`.
float scaleToFit(float from, float room) {
    return from > room ? std::max(0.0f, room) / from : 1.0f;
}

}  // namespace

void FitPanelToScreen(engine::Node* layer) {
    if (!layer) {
        return;
    }
    // The screen as the layer's own space sees it (the layer is added to a screen by now).
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Rect screen =
        layer->getWorldToNodeTransform().apply(engine::Rect(engine::Vec2(), visible));
    Bounds bounds;
    for (const engine::Node* part : layer->getChildren()) {
        addShown(part, engine::AffineTransform::identity(), screen.size, bounds);
    }
    if (bounds.empty()) {
        return;
    }
    const engine::Vec2 centre(screen.getMidX(), screen.getMidY());
    const float scale =
        std::min({scaleToFit(centre.x - bounds.left, centre.x - screen.getMinX() - kMargin),
                  scaleToFit(bounds.right - centre.x, screen.getMaxX() - kMargin - centre.x),
                  scaleToFit(centre.y - bounds.bottom, centre.y - screen.getMinY() - kMargin),
                  scaleToFit(bounds.top - centre.y, screen.getMaxY() - kMargin - centre.y)});
    if (scale >= 1) {
        return;
    }
    for (engine::Node* part : layer->getChildren()) {
        if (coversScreen(part, screen.size)) {
            continue;
        }
        part->setPosition(centre + (part->getPosition() - centre) * scale);
        part->setScaleX(part->getScaleX() * scale);
        part->setScaleY(part->getScaleY() * scale);
    }
}

void FitPanelsToScreen(engine::Node* screen) {
    for (engine::Node* part : screen->getChildren()) {
        if (dynamic_cast<engine::LayerColor*>(part)) {
            FitPanelToScreen(part);
        }
    }
}
