// Panels shrink to the screen when it is lower than they are, and only then.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "shell/PanelFit.h"
#include "tests/support/HeadlessScreen.h"

namespace {

using testutil::HeadlessScreen;

engine::Node* sizedNode(float width, float height, engine::Vec2 at) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(width, height));
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    node->setPosition(at);
    return node;
}

// A panel as the settings are built: a 496 x 420 plate (with its heading) centred on the
// screen, its close button on the top-right corner reaching 24 units past it, and a dark
// backdrop over the whole screen.
engine::Node* settingsLikePanel(engine::Node* screen) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Node* layer = engine::Node::create();
    layer->setContentSize(visible);
    layer->addChild(sizedNode(visible.width, visible.height,
                              {visible.width / 2, visible.height / 2}));  // the backdrop
    engine::Node* plate = sizedNode(496, 420, {visible.width / 2, visible.height / 2});
    plate->addChild(sizedNode(48, 48, {496, 420}));
    layer->addChild(plate);
    screen->addChild(layer);
    return layer;
}

engine::Rect shownBox(const engine::Node* layer) {
    const engine::Node* plate = layer->getChildren().back();
    const engine::Node* close = plate->getChildren().front();
    const engine::Rect plateBox = plate->getNodeToWorldTransform().apply(
        engine::Rect(engine::Vec2(), plate->getContentSize()));
    const engine::Rect closeBox = close->getNodeToWorldTransform().apply(
        engine::Rect(engine::Vec2(), close->getContentSize()));
    return engine::Rect(plateBox.getMinX(), plateBox.getMinY(),
                        closeBox.getMaxX() - plateBox.getMinX(),
                        closeBox.getMaxY() - plateBox.getMinY());
}

TEST(PanelFitTest, APanelTallerThanTheScreenShrinksToItAndOneThatFitsStays) {
    const struct {
        float frameWidth, frameHeight;
        bool shrinks;
    } cases[] = {
        {844, 390, true},    // a phone of 19.5:9 held sideways: 443.6 units high
        {1280, 720, false},  // 16:9: 540 units; the plate and its button fit
        {1024, 768, false},  // 4:3: 720 units
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frameWidth);
        HeadlessScreen screen;
        engine::Director::getInstance()->setFrameSize(c.frameWidth, c.frameHeight);
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        engine::Node* layer = settingsLikePanel(screen.scene());
        const engine::Rect before = shownBox(layer);
        FitPanelToScreen(layer);
        const engine::Rect after = shownBox(layer);
        EXPECT_GE(after.getMinX(), 0);
        EXPECT_GE(after.getMinY(), 0);
        EXPECT_LE(after.getMaxX(), visible.width);
        EXPECT_LE(after.getMaxY(), visible.height);
        if (c.shrinks) {
            EXPECT_LT(after.size.height, before.size.height);
            // Shrunk about the screen's centre, the plate stays in the middle.
            const engine::Node* plate = layer->getChildren().back();
            EXPECT_NEAR(plate->getPositionX(), visible.width / 2, 0.01f);
            EXPECT_NEAR(plate->getPositionY(), visible.height / 2, 0.01f);
        } else {
            EXPECT_EQ(after, before);
        }
        // The backdrop keeps covering the screen.
        EXPECT_FLOAT_EQ(layer->getChildren().front()->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(layer->getChildren().front()->getScaleY(), 1.0f);
    }
    engine::Director::getInstance()->setFrameSize(960, 540);
}

}  // namespace
