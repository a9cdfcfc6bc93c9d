/*
 * Checks the node tree: coordinate conversion, child order, cascading colour and opacity, drawing
 * order, and lifetime. Geometry and cascade tests work on detached nodes and need no frames, while
 * those on entering and freeing use a running scene. Nodes come from create() or are autoreleased
 * by hand, so an unattached one lives only until the pool is drained. Order is observed through
 * text that the nodes append to, either the journal or a local log.
 */
#include <gtest/gtest.h>

#include "engine/base/WeakPtr.h"
#include "engine/scene/Actions.h"
#include "engine/scene/LayerColor.h"
#include "tests/support/SceneFixture.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

using NodeTest = SceneFixture;

// Rotation and scaling go through floating point, so points are compared within a thousandth
// instead of exactly.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST_F(NodeTest, TransformHonoursAnchorScaleAndClockwiseRotation) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    Node* child = Node::create();
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    child->setScale(2, 3);
    parent->addChild(child);

    // The anchor sits at the position; scale stretches around it.
    expectNear(child->convertToWorldSpace(Vec2(20, 10)), Vec2(110, 60));
    // The corner is (20, 10) away from the anchor, which scaling stretches to (40, 30). The anchor
    // lies at (110, 60) in the world, so the corner lands at (70, 30).
    expectNear(child->convertToWorldSpace(Vec2(0, 0)), Vec2(70, 30));
    // The box is in the parent's space, so the parent's (100, 50) is left out: 10 - 40 = -30 and
    // 10 - 30 = -20, with a size of 40 * 2 by 20 * 3.
    EXPECT_EQ(child->getBoundingBox(), Rect(-30, -20, 80, 60));

    // Clockwise: the right edge of the content swings down.
    child->setScale(1);
    child->setRotation(90);
    // The point is 20 to the right of the anchor. A clockwise quarter turn puts it 20 below, at y
    // = 60 - 20 = 40.
    expectNear(child->convertToWorldSpace(Vec2(40, 10)), Vec2(110, 40));
    // The AR variants measure from the anchor point instead of the content's corner, so (0, 0) is
    // the anchor itself whatever the rotation.
    expectNear(child->convertToWorldSpaceAR(Vec2(0, 0)), Vec2(110, 60));

    Vec2 world(123.5f, 77.25f);
    expectNear(child->convertToWorldSpace(child->convertToNodeSpace(world)), world);
    expectNear(child->convertToNodeSpaceAR(child->convertToWorldSpaceAR(Vec2(3, 4))), Vec2(3, 4));
}

TEST_F(NodeTest, ChildrenSortByZThenArrival) {
    Node* parent = Node::create();
    auto add = [&](const char* name, int z) {
        Node* n = Node::create();
        n->setName(name);
        parent->addChild(n, z);
        return n;
    };
    add("a", 1);
    add("b", 0);
    add("c", 1);
    Node* d = add("d", -1);
    add("e", 0);
    auto names = [&] {
        std::string s;
        for (Node* n : parent->getChildren()) {
            s += n->getName();
        }
        return s;
    };
    // Lowest z first, then the order of adding: d at -1, b and e at 0, a and c at 1.
    EXPECT_EQ(names(), "dbeac");
    d->setLocalZOrder(1);  // keeps its arrival, so it goes after a and c, which came earlier
    EXPECT_EQ(names(), "beacd");
    EXPECT_EQ(parent->getChildByName("c")->getLocalZOrder(), 1);
    EXPECT_EQ(parent->getChildByName("zz"), nullptr);
}

TEST_F(NodeTest, OpacityAndColourCascadeExceptThroughColourLayers) {
    Node* parent = Node::create();
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    Node* child = Node::create();
    child->setOpacity(128);
    parent->addChild(child);
    // The two opacities multiply: 128 * 128 / 255 is about 64.25, stored as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(255, 0, 128));
    // Switching the cascade off on the parent takes effect on existing children at once, and the
    // child shows its own 128 again.
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);

    // A black half-transparent panel leaves its pictures opaque and untinted.
    auto* panel = engine::LayerColor::create(engine::Color4B(0, 0, 0, 128));
    Node* picture = Node::create();
    panel->addChild(picture);
    // Created without a size, the layer covers the whole visible area.
    EXPECT_EQ(panel->getContentSize(), director().getVisibleSize());
    EXPECT_EQ(picture->getDisplayedOpacity(), 255);
    EXPECT_EQ(picture->getDisplayedColor(), engine::Color3B::WHITE);
}

// A node that records what visit() hands to draw().
class DrawProbe : public Node {
  public:
    static DrawProbe* create(std::string* log) {
        return engine::createWith(new DrawProbe(), [&](DrawProbe* p) {
            p->log_ = log;
            return true;
        });
    }
    // Writes one "name:opacity@x " entry per draw, with the world x cut to an integer, so the log
    // shows order, cascade and transform together.
    void draw(engine::Renderer*, const engine::AffineTransform& world,
              const engine::DrawState& state) override {
        *log_ += getName() + ":" + std::to_string(state.opacity) + "@" +
                 std::to_string(static_cast<int>(world.tx)) + " ";
    }

  private:
    // Borrowed from the test; the string must outlive every probe that may still be drawn.
    std::string* log_ = nullptr;
};

TEST_F(NodeTest, VisitDrawsBehindChildrenFirstAndSkipsHiddenSubtrees) {
    std::string log;
    DrawProbe* root = DrawProbe::create(&log);
    root->setName("root");
    root->setOpacity(128);
    root->setPosition(10, 0);
    auto add = [&](Node* parent, const char* name, int z) {
        DrawProbe* p = DrawProbe::create(&log);
        p->setName(name);
        p->setPosition(1, 0);
        parent->addChild(p, z);
        return p;
    };
    add(root, "front", 1);
    add(root, "back", -1);
    DrawProbe* hidden = add(root, "hidden", 0);
    // Visible itself, so only its hidden parent can keep it out of the log.
    add(hidden, "under-hidden", 0);
    hidden->setVisible(false);
    root->visit(nullptr, engine::AffineTransform::identity(), engine::DrawState());
    // Negative z draws before the parent's own content, the rest after it. The children's x is 10
    // + 1, and their 128 comes from the root, as their own opacity is full.
    EXPECT_EQ(log, "back:128@11 root:128@10 front:128@11 ");
}

TEST_F(NodeTest, RemovalDuringOnEnterOfASiblingIsSafe) {
    engine::Scene* scene = runScene();
    Node* holder = Node::create();
    auto* first = JournalNode::create("first", &journal);
    auto* second = JournalNode::create("second", &journal);
    holder->addChild(first);
    holder->addChild(second);
    // The remover is drawn first, so it enters first and removes second before its turn.
    struct Remover : Node {
        Node* victim = nullptr;
        void onEnter() override {
            Node::onEnter();
            victim->removeFromParent();
        }
    };
    auto* remover = new Remover();
    remover->autorelease();
    remover->victim = second;
    // z -1 sorts the remover ahead of both siblings, although it is added last. Nothing enters
    // until the holder joins the running scene below, so the removal happens while the holder is
    // walking its children.
    holder->addChild(remover, -1);
    scene->addChild(holder);
    // The pool still holds a reference from create(). Draining it lets the removed node go, which
    // brings its "free" line into the journal.
    engine::AutoreleasePool::drain();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter first", "free second"}));
    // The first journal node and the remover are left. The walk went on past the removed sibling
    // and still reached "first".
    EXPECT_EQ(holder->getChildrenCount(), 2u);
}

TEST_F(NodeTest, DeepTreeIsFreedCompletely) {
    // Taken before the scene exists, so the comparison at the end covers all the nodes, timers and
    // actions made below.
    int64_t before = engine::Ref::liveObjectCount();
    engine::WeakPtr<Node> leaf;
    {
        engine::Scene* scene = runScene();
        Node* parent = scene;
        // Each level adds one child and two twigs, 6000 nodes in 2000 levels, and the chain is
        // deep enough to put recursive walks and destruction under load. The timers and actions
        // are unfinished when the tree goes, so they must be released with it.
        for (int depth = 0; depth < 2000; ++depth) {
            Node* child = Node::create();
            for (int side = 0; side < 2; ++side) {
                Node* twig = Node::create();
                twig->schedule([](float) {}, 0.5f, "tick");
                child->addChild(twig);
            }
            child->runAction(engine::DelayTime::create(100));
            parent->addChild(child);
            parent = child;
        }
        leaf = parent;
        frames(3);
        EXPECT_GT(engine::Ref::liveObjectCount(), before + 6000);
    }
    director().reset();
    EXPECT_FALSE(leaf);
    EXPECT_EQ(engine::Ref::liveObjectCount(), before);
}

}  // namespace
