// What the desk lays over the middle of the table leaves the other pictures readable: the two
// exchange buttons stand apart, the void-suit banner clears the mode title, the stake and the
// void-suit buttons.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/testing/NodeQuery.h"
#include "profile/ButtonEx.h"
#include "table/ActionBatch.h"
#include "table/GameMenu.h"
#include "table/MarkBatch.h"
#include "table/Node_NumberLabel.h"
#include "tests/table/DeskFixture.h"

namespace {

// The content rectangle starts at the node's own zero corner and is carried through the whole
// chain of parent transforms, so nodes with different parents, positions and scales can be
// compared in one space.
engine::Rect screenBox(const engine::Node* node) {
    return node->getNodeToWorldTransform().apply(
        engine::Rect(engine::Vec2(), node->getContentSize()));
}

std::string describe(const engine::Rect& r) {
    return "(" + std::to_string(r.getMinX()) + ", " + std::to_string(r.getMinY()) + ", " +
           std::to_string(r.getMaxX()) + ", " + std::to_string(r.getMaxY()) + ")";
}

// The assertion returns from this helper only. A missing node therefore fails the test before
// either pointer is read, while the calling test goes on to its next pair.
void expectApart(const engine::Node* a, const engine::Node* b, const char* what) {
    ASSERT_TRUE(a && b) << what;
    const engine::Rect ra = screenBox(a), rb = screenBox(b);
    EXPECT_FALSE(ra.intersectsRect(rb)) << what << ": " << describe(ra) << " and " << describe(rb);
}

// Gives the first sprite whose current frame has that name, or null. The callers pass a null
// straight to expectApart, which turns a missing picture into a failure.
const engine::Node* spriteShowing(engine::Node* root, const std::string& frame) {
    for (engine::Node* node : engine::findNodesByType(root, "Sprite")) {
        auto* sprite = static_cast<engine::Sprite*>(node);
        if (sprite->getSpriteFrame() && sprite->getSpriteFrame()->getName() == frame) {
            return sprite;
        }
    }
    return nullptr;
}

TEST_F(DeskFixture, TheMiddleOfTheTableKeepsItsPicturesApart) {
    GameDesk* desk = openTable(MODE_BLOOD_FIGHT, 3);
    ASSERT_NE(desk, nullptr);
    m_bot.advance(1.1);
    expectApart(desk->menu()->reselectButton(), desk->menu()->confirmButton(), "exchange buttons");

    const engine::Node* banner = desk->marks()->panel(0)->choosingSign();
    const engine::Node* title = spriteShowing(desk, "img_yxz_zi_xzdd.png");
    const auto stakes = engine::findNodesByType(desk, "Node_NumberLabel");
    // Exactly one number label is demanded because front() is taken for the stake below; with a
    // second label the digits checked might belong to something else.
    ASSERT_EQ(stakes.size(), 1u);
    expectApart(banner, title, "void-suit banner and mode title");
    expectApart(banner, spriteShowing(desk, "img_yxz_zi_d.png"), "void-suit banner and stake");
    for (engine::Node* digit : stakes.front()->getChildren()) {
        expectApart(banner, digit, "void-suit banner and a stake digit");
    }
    ActionBatch* menu = nullptr;
    // The first ActionBatch among the children is kept: once menu is set, the conditional no
    // longer reaches the cast.
    for (engine::Node* child : desk->getChildren()) {
        menu = menu ? menu : dynamic_cast<ActionBatch*>(child);
    }
    ASSERT_NE(menu, nullptr);
    for (auto id : {ActionBatch::BTN_WAN, ActionBatch::BTN_TIAO, ActionBatch::BTN_TONG}) {
        expectApart(banner, menu->button(id), "void-suit banner and a suit button");
    }
}

}  // namespace
