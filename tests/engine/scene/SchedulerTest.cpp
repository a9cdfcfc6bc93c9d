/*
 * Checks when timers and per-frame updates fire, counted in frames of a sixtieth of a second on
 * the virtual clock. A timer belongs to its node: it counts only while the node is in a running
 * scene and not paused. Callbacks may change the schedule while it is being processed, so several
 * tests re-arm, cancel or free nodes from inside one. The counters are captured by reference and
 * read after frames() returns.
 */
#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/base/WeakPtr.h"
#include "tests/support/SceneFixture.h"

using engine::Node;

namespace {

using SchedulerTest = SceneFixture;

// Adding the node to a running scene makes it enter at once, so its timers count from the next
// frame.
Node* runningNode(engine::Scene* scene) {
    Node* node = Node::create();
    scene->addChild(node);
    return node;
}

TEST_F(SchedulerTest, ScheduleOnceFiresExactlyOnceOnItsFrame) {
    struct Case {
        float delay;
        int frame;
    };
    // The frame is the delay times 60, for example 0.3 * 60 = 18. A delay of zero still waits for
    // the next frame, hence 1 and not 0.
    const Case cases[] = {{1.0f, 60}, {0.5f, 30}, {0.3f, 18}, {3.0f, 180}, {0.0f, 1}};
    engine::Scene* scene = runScene();
    for (const Case& c : cases) {
        Node* node = runningNode(scene);
        std::vector<uint64_t> firedAt;
        // The frame counter runs on from case to case, so each case measures from its own start.
        uint64_t start = director().getTotalFrames();
        node->scheduleOnce([&](float) { firedAt.push_back(director().getTotalFrames() - start); },
                           c.delay, "once");
        // The extra two seconds would expose a second call or a timer left behind.
        frames(c.frame + 120);
        EXPECT_EQ(firedAt, std::vector<uint64_t>{static_cast<uint64_t>(c.frame)})
            << "delay " << c.delay;
        EXPECT_FALSE(node->isScheduled("once"));
    }
}

TEST_F(SchedulerTest, IntervalTickKeepsItsRhythm) {
    Node* node = runningNode(runScene());
    int ticks = 0;
    float lastDt = 0;
    node->schedule(
        [&](float dt) {
            ++ticks;
            lastDt = dt;
        },
        1.0f, "tick");
    frames(600);
    EXPECT_EQ(ticks, 10);
    // The callback receives the time since its last call, a full second here, and not the length
    // of one frame.
    EXPECT_NEAR(lastDt, 1.0f, 1e-3);
    // Limited repeats with a first delay: 0.5 s, then every 0.25 s, three calls in all.
    int limited = 0;
    // The 2 counts repeats after the first call, which makes three calls. The first comes at 0.5
    // s, on frame 30, so 29 frames must show none.
    node->schedule([&](float) { ++limited; }, 0.25f, 2, 0.5f, "limited");
    frames(29);
    EXPECT_EQ(limited, 0);
    frames(1);
    EXPECT_EQ(limited, 1);
    frames(300);
    EXPECT_EQ(limited, 3);
}

TEST_F(SchedulerTest, TimersWaitUntilTheNodeRunsAndFollowPauseResume) {
    engine::Scene* scene = runScene();
    engine::RefPtr<Node> node = Node::create();  // held: frames drain the autorelease pool
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0, "tick");  // scheduled in "init", before entering
    frames(5);
    EXPECT_EQ(ticks, 0);
    // Entering starts the timer. The five frames spent outside the scene are not made up for.
    scene->addChild(node);
    frames(5);
    EXPECT_EQ(ticks, 5);
    node->pause();
    frames(5);
    EXPECT_EQ(ticks, 5);
    node->resume();
    frames(5);
    EXPECT_EQ(ticks, 10);
    node->removeFromParentAndCleanup(false);  // kept for later: frozen, not dropped
    frames(5);
    EXPECT_EQ(ticks, 10);
}

TEST_F(SchedulerTest, OnceCallbackMayScheduleItselfAgain) {
    // The login-check pattern: a one-shot that re-arms itself until it succeeds.
    Node* node = runningNode(runScene());
    int calls = 0;
    // A named std::function, captured by reference, lets the lambda schedule itself. It has to
    // stay in scope for as long as the timer may fire.
    std::function<void(float)> check = [&](float) {
        if (++calls < 3) {
            node->scheduleOnce(check, 1.0f, "check");
        }
    };
    node->scheduleOnce(check, 1.0f, "check");
    frames(59);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    // The calls fall on frames 60, 120 and 180. The third does not re-arm, so the count then stays
    // at three.
    frames(120);
    EXPECT_EQ(calls, 3);
    frames(120);
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleOthersAndRemoveTheirOwnNode) {
    engine::Scene* scene = runScene();
    // Added and scheduled before the other node, so its callback runs first in the frame and can
    // cancel "late" before that has fired.
    Node* doomed = runningNode(scene);
    Node* other = runningNode(scene);
    engine::WeakPtr<Node> doomedAlive(doomed);
    int otherCalls = 0, doomedCalls = 0, lateCalls = 0;
    doomed->schedule(
        [&](float) {
            ++doomedCalls;
            other->unschedule("late");
            // Added while the timers are being run, this one must wait a frame. Its node stays in
            // the scene, so it fires once on the second frame.
            other->scheduleOnce([&](float) { ++lateCalls; }, 0, "fresh");
            doomed->removeFromParent();  // frees the node while its own callback runs
            EXPECT_TRUE(doomedAlive) << "kept alive until the callback returns";
        },
        0, "suicide");
    doomed->scheduleUpdate();  // must not run after the removal
    other->schedule([&](float) { ++otherCalls; }, 0, "late");
    frames(3);
    EXPECT_EQ(doomedCalls, 1);
    EXPECT_FALSE(doomedAlive);
    EXPECT_EQ(otherCalls, 0) << "unscheduled earlier in the same frame";
    EXPECT_EQ(lateCalls, 1) << "a timer made during a frame starts on the next";
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenArrival) {
    engine::Scene* scene = runScene();
    std::string order;
    struct Updater : Node {
        std::string* out = nullptr;
        char mark = 0;
        void update(float) override { *out += mark; }
    };
    auto add = [&](char mark, int priority) {
        auto* u = new Updater();
        u->autorelease();
        u->out = &order;
        u->mark = mark;
        scene->addChild(u);
        u->scheduleUpdate(priority);
    };
    // The lower number runs first: b at -1, then a and c at 0 in the order they were added, then d
    // at 5.
    add('a', 0);
    add('b', -1);
    add('c', 0);
    add('d', 5);
    frames(1);
    EXPECT_EQ(order, "bacd");
}

TEST_F(SchedulerTest, MemberFunctionSelectorsAreKeysOfTheirOwn) {
    struct Desk : Node {
        int ticks = 0, starts = 0;
        void tick(float) { ++ticks; }
        void start(float) { ++starts; }
    };
    engine::Scene* scene = runScene();
    auto* desk = new Desk();
    desk->autorelease();
    scene->addChild(desk);
    // The member function pointer takes the place of a string key, so both can be scheduled on one
    // node and cancelled separately.
    desk->schedule(&Desk::tick, 1.0f);
    desk->scheduleOnce(&Desk::start, 1.0f);
    EXPECT_TRUE(desk->isScheduled(&Desk::tick));
    frames(120);
    desk->unschedule(&Desk::tick);
    frames(120);
    // Two ticks from the first 120 frames and none from the 120 after unschedule(). The one-shot
    // is not disturbed by that call.
    EXPECT_EQ(desk->ticks, 2);
    EXPECT_EQ(desk->starts, 1);
}

}  // namespace
