/*
 * Runs actions on nodes in a live scene, one simulated frame at a time, and checks where they end,
 * on which frame, and what happens when they are stopped or their node disappears. The fixture's
 * runScene() gives a running scene, and frames(n) advances it by n steps of 1/60 second, so the
 * expected times are written as frame counts. A node has to be in the running scene before its
 * actions advance. End values are compared exactly, while values in mid-course get a small
 * tolerance.
 */
#include <gtest/gtest.h>

#include "engine/base/WeakPtr.h"
#include "engine/scene/Actions.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

using ActionTest = SceneFixture;

// The node properties that the actions below can change, so that each case also proves the others
// were left alone.
struct Values {
    Vec2 position;
    float scaleX, scaleY, rotation;
    uint8_t opacity;
    bool visible;
};

Values valuesOf(const Node* n) {
    return {n->getPosition(), n->getScaleX(),  n->getScaleY(),
            n->getRotation(), n->getOpacity(), n->isVisible()};
}

TEST_F(ActionTest, EveryActionEndsOnExactlyItsTargetValues) {
    // make builds a new action for each case when it is needed. Targets are absolute or relative
    // to the starting values: RotateBy 720 from 10 ends on 730, as angles are not wrapped.
    struct Case {
        const char* name;
        std::function<FiniteTimeAction*()> make;
        Values expected;
    };
    // Starting values: position (0.1, 0.7), scale 0.3, rotation 10, opacity 200, visible.
    const Case cases[] = {
        {"MoveTo",
         [] {
             return MoveTo::create(0.7f, {0.3f, 123.456f});
         },
         {{0.3f, 123.456f}, 0.3f, 0.3f, 10, 200, true}},
        {"MoveBy",
         [] {
             // The expected position is the start plus the offset in the same float arithmetic, so
             // the comparison can be exact.
             return MoveBy::create(1.3f, {1, -2});
         },
         {{0.1f + 1, 0.7f - 2}, 0.3f, 0.3f, 10, 200, true}},
        {"ScaleTo",
         [] { return ScaleTo::create(0.3f, 1.0f, 0.9f); },
         {{0.1f, 0.7f}, 1.0f, 0.9f, 10, 200, true}},
        {"ScaleBy",
         [] { return ScaleBy::create(0.3f, 3); },
         {{0.1f, 0.7f}, 0.3f * 3, 0.3f * 3, 10, 200, true}},
        {"RotateTo",
         [] { return RotateTo::create(0.5f, -350); },
         {{0.1f, 0.7f}, 0.3f, 0.3f, -350, 200, true}},
        {"RotateBy",
         [] { return RotateBy::create(0.5f, 720); },
         {{0.1f, 0.7f}, 0.3f, 0.3f, 730, 200, true}},
        {"FadeTo",
         [] { return FadeTo::create(0.2f, 150); },
         {{0.1f, 0.7f}, 0.3f, 0.3f, 10, 150, true}},
        {"FadeIn", [] { return FadeIn::create(0.2f); }, {{0.1f, 0.7f}, 0.3f, 0.3f, 10, 255, true}},
        {"FadeOut", [] { return FadeOut::create(0.2f); }, {{0.1f, 0.7f}, 0.3f, 0.3f, 10, 0, true}},
        {"Hide", [] { return Hide::create(); }, {{0.1f, 0.7f}, 0.3f, 0.3f, 10, 200, false}},
        {"Sequence",
         [] {
             // MoveBy takes its start when its turn comes, not when it is created: from (5, 5) it
             // reaches (6, 6). Show undoes Hide on the way, and the closing nullptr only ends the
             // list.
             return Sequence::create(MoveTo::create(0.25f, {5, 5}), Hide::create(),
                                     DelayTime::create(0.1f), Show::create(),
                                     MoveBy::create(0.25f, {1, 1}), nullptr);
         },
         {{6, 6}, 0.3f, 0.3f, 10, 200, true}},
        {"Spawn",
         [] {
             // The parts run side by side, and the whole lasts as long as the longest, 0.5 s. The
             // shorter ones must keep their final values until then.
             return Spawn::create(MoveTo::create(0.5f, {9, 9}), ScaleTo::create(0.1f, 2),
                                  FadeOut::create(0.33f));
         },
         {{9, 9}, 2, 2, 10, 0, true}},
    };
    Scene* scene = runScene();
    for (const Case& c : cases) {
        Node* node = Node::create();
        node->setPosition(0.1f, 0.7f);
        node->setScale(0.3f);
        node->setRotation(10);
        node->setOpacity(200);
        scene->addChild(node);
        node->runAction(c.make());
        // 90 frames are 1.5 s, enough for the longest case, MoveBy at 1.3 s.
        frames(90);
        Values v = valuesOf(node);
        // Exact equality is intended: the last step has to set the target itself, not a sum of
        // small steps with rounding errors.
        EXPECT_EQ(v.position, c.expected.position) << c.name;
        EXPECT_EQ(v.scaleX, c.expected.scaleX) << c.name;
        EXPECT_EQ(v.scaleY, c.expected.scaleY) << c.name;
        EXPECT_EQ(v.rotation, c.expected.rotation) << c.name;
        EXPECT_EQ(v.opacity, c.expected.opacity) << c.name;
        EXPECT_EQ(v.visible, c.expected.visible) << c.name;
        // A finished action is taken off its node.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << c.name;
    }
}

TEST_F(ActionTest, IntervalActionsEndOnTheFrameTheirTimeIsUp) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    // 60 units in one second is one unit per frame.
    node->runAction(MoveBy::create(1, {60, 0}));
    frames(1);
    EXPECT_NEAR(node->getPositionX(), 1, 1e-4);
    // After 59 frames the action still runs, and the 60th must end it. Rounding in the sum of
    // sixty steps of 1/60 must not cost an extra frame.
    frames(58);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceCallsInOrderAtTheRightTimes) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<uint64_t> calls;
    // Records the number of the frame in which each call happens.
    auto mark = [&] { calls.push_back(director().getTotalFrames()); };
    uint64_t start = director().getTotalFrames();
    // The first call comes on frame 1. The half second ends on frame 30, where both following
    // calls run at once since they take no time, and the further second ends on frame 90.
    node->runAction(Sequence::create(CallFunc::create(mark), DelayTime::create(0.5f),
                                     CallFunc::create(mark), CallFunc::create(mark),
                                     DelayTime::create(1), CallFunc::create(mark)));
    frames(200);
    EXPECT_EQ(calls, (std::vector<uint64_t>{start + 1, start + 30, start + 30, start + 90}));
}

TEST_F(ActionTest, RemoveSelfAndCallFuncThatRemovesEndTheSequenceSafely) {
    Scene* scene = runScene();
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    // Weak pointers do not keep the nodes alive, so they show whether the nodes were really
    // destroyed.
    WeakPtr<Node> aAlive(a), bAlive(b);
    bool after = false;
    a->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                  CallFunc::create([&] { after = true; })));
    // A second action is still running on the node when it removes itself, and must go with it.
    a->runAction(RepeatForever::create(RotateBy::create(0.05f, 5)));
    // The callback removes the very node whose sequence is being stepped; the next call in that
    // sequence must not run.
    b->runAction(Sequence::create(CallFunc::create([&] { b->removeFromParent(); }),
                                  CallFunc::create([&] { after = true; })));
    // The delay of 0.1 s is over after 6 frames, which leaves plenty for a late call to show.
    frames(20);
    EXPECT_FALSE(aAlive);
    EXPECT_FALSE(bAlive);
    EXPECT_FALSE(after);
}

TEST_F(ActionTest, RepeatForeverCarriesTimeOverAndStopsByTagOrAction) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    Action* spin = node->runAction(RepeatForever::create(RotateBy::create(0.5f, 90)));
    spin->setTag(7);
    Action* drift = node->runAction(RepeatForever::create(MoveBy::create(0.25f, {1, 0})));
    // 1.25 s is two and a half turns of 90, or 225 degrees, and five moves of one unit. Time left
    // over at the end of a round must go into the next, or the totals would fall behind.
    frames(75);  // 1.25 s
    EXPECT_NEAR(node->getRotation(), 225, 1e-3);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-3);
    EXPECT_EQ(node->getActionByTag(7), spin);
    node->stopActionByTag(7);
    node->stopAction(drift);
    // Both actions were stopped, one by tag and one by pointer, so another half second changes
    // nothing.
    frames(30);
    EXPECT_NEAR(node->getRotation(), 225, 1e-3);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsWaitForTheRunningSceneAndAnActionRunsOnOneNodeOnly) {
    Scene* scene = runScene();
    RefPtr<Node> node = Node::create();  // held: frames drain the autorelease pool
    RefPtr<Node> other = Node::create();
    auto* move = MoveBy::create(0.5f, {10, 0});
    node->runAction(move);
    other->runAction(move);  // refused: already bound to node
    frames(60);
    EXPECT_EQ(node->getPositionX(), 0) << "not in the running scene yet";
    scene->addChild(node);
    scene->addChild(other);
    // 15 frames are 0.25 s, half of the move. The 60 frames spent outside the scene did not count.
    frames(15);
    node->pause();  // one node's actions freeze, the rest of the world goes on
    frames(60);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-4);
    node->resume();
    // The remaining 0.25 s completes the move at exactly 10, so the time spent paused was not
    // counted either.
    frames(15);
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(other->getPositionX(), 0);
}

}  // namespace
