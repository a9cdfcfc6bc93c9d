#include <gtest/gtest.h>

#include <thread>

#include "engine/base/WeakPtr.h"
#include "engine/scene/Actions.h"
#include "tests/support/SceneFixture.h"

using engine::Node;
using engine::Scene;

namespace {

using DirectorTest = SceneFixture;
using Journal = std::vector<std::string>;

// The scene itself writes nothing. Its single child reports to the journal, so a "free" line
// appears only when the scene has let go of its children. The journal is borrowed and must outlive
// the scene.
Scene* journalScene(const std::string& name, Journal* journal) {
    Scene* scene = Scene::create();
    scene->addChild(JournalNode::create(name, journal));
    return scene;
}

TEST_F(DirectorTest, PushPopReplaceEnterAndExitInOrderAndFreeReleasedScenes) {
    director().runWithScene(journalScene("lobby", &journal));
    frames(1);
    EXPECT_EQ(journal, (Journal{"enter lobby"}));

    journal.clear();
    director().pushScene(journalScene("mode", &journal));
    EXPECT_TRUE(journal.empty()) << "changes wait for the next frame";
    frames(1);
    EXPECT_EQ(journal, (Journal{"exit lobby", "enter mode"}));

    journal.clear();
    // Replacing drops the top scene for good, hence "free mode", while the lobby below stays
    // covered and gets no line at all.
    director().replaceScene(journalScene("table", &journal));
    frames(1);
    EXPECT_EQ(journal, (Journal{"exit mode", "free mode", "enter table"}));

    journal.clear();
    // The lobby was only exited when it was covered, never freed, so it can enter a second time
    // here.
    director().popScene();
    frames(1);
    EXPECT_EQ(journal, (Journal{"exit table", "free table", "enter lobby"}));
    EXPECT_EQ(director().getSceneCount(), 1u);

    // A scene pushed and popped before it ever ran is freed without entering.
    journal.clear();
    director().pushScene(journalScene("flash", &journal));
    director().popScene();
    frames(1);
    EXPECT_EQ(journal, (Journal{"free flash"}));

    // Popping the last scene leaves nothing to run, and the director ends by itself without a call
    // to end().
    journal.clear();
    director().popScene();
    frames(1);
    EXPECT_EQ(journal, (Journal{"exit lobby", "free lobby"}));
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(director().getRunningScene(), nullptr);
}

TEST_F(DirectorTest, EndingWithoutAnySceneStillEnds) {
    // The exit question can be confirmed before the first scene ever ran.
    director().end();
    frames(1);
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(DirectorTest, PopToRootAndCleanupOfCoveredScenes) {
    director().runWithScene(journalScene("lobby", &journal));
    frames(1);
    Scene* missions = journalScene("missions", &journal);
    // Watches the covered scene rather than the timer. It must turn null once the scene is freed,
    // which shows that the pending timer holds no lasting reference to it.
    engine::WeakPtr<Node> tick(missions);
    missions->schedule([&](float) { journal.push_back("tick"); }, 0, "tick");
    director().pushScene(missions);
    frames(1);
    director().pushScene(journalScene("table", &journal));
    frames(2);
    journal.clear();
    director().popToRootScene();
    frames(2);
    // Missions sits between the lobby and the table and is freed without a second exit, since it
    // already exited when it was covered. The exact match also shows that its per-frame timer
    // added no "tick" after the clear.
    EXPECT_EQ(journal, (Journal{"exit table", "free missions", "free table", "enter lobby"}));
    EXPECT_FALSE(tick);
}

TEST_F(DirectorTest, FixedWidthVisibleSizeFollowsTheWindowAspect) {
    struct Case {
        float frameWidth, frameHeight, visibleHeight;
    };
    // The width is pinned to 960 and the height follows the window: 960 * 768 / 1024 = 720, and
    // 960 * 1080 / 2520 = 411.428. The last row has the aspect of the first at half the size, so
    // only the ratio matters.
    const Case cases[] = {
        {1920, 1080, 540},       // 16:9
        {1024, 768, 720},        // 4:3
        {2520, 1080, 411.428f},  // 21:9
        {960, 540, 540},
    };
    for (const Case& c : cases) {
        director().setFrameSize(c.frameWidth, c.frameHeight);
        director().setDesignResolutionSize(960, 540, engine::ResolutionPolicy::FixedWidth);
        EXPECT_FLOAT_EQ(director().getVisibleSize().width, 960);
        EXPECT_NEAR(director().getVisibleSize().height, c.visibleHeight, 1e-3);
        EXPECT_EQ(director().getVisibleOrigin(), engine::Vec2(0, 0));
        // The window's bottom-right pixel is the visible area's bottom-right corner.
        engine::Vec2 corner = director().convertFrameToDesign({c.frameWidth, c.frameHeight});
        EXPECT_NEAR(corner.x, 960, 1e-3);
        EXPECT_NEAR(corner.y, 0, 1e-3);
        // Window y grows downwards and design y upwards, so the window's top-left pixel maps to
        // the full visible height.
        engine::Vec2 top = director().convertFrameToDesign({0, 0});
        EXPECT_NEAR(top.y, c.visibleHeight, 1e-3);
    }
}

// A scene laid out for one window keeps all of itself on screen when the window changes:
// fitted into a lower window, centred in a taller one; touches land on what they show.
TEST_F(DirectorTest, AWindowChangedAfterTheLayoutFitsTheSceneIntoIt) {
    director().setDesignResolutionSize(960, 540, engine::ResolutionPolicy::FixedWidth);
    director().setFrameSize(1280, 720);  // visible 960 x 540
    runScene();
    Scene* scene = director().getRunningScene();
    ASSERT_EQ(scene->getContentSize(), engine::Size(960, 540));
    EXPECT_EQ(director().sceneFit(scene), engine::AffineTransform::identity());

    struct Case {
        float frameWidth, frameHeight;
        engine::Vec2 topLeft;      // where the scene's top-left corner shows, in visible units
        engine::Vec2 bottomRight;  // and its bottom-right corner
    };
    const Case cases[] = {
        // A phone held sideways: visible 960 x 443.6; the scene shrinks to that height.
        {844, 390, {960 * (1 - 443.6f / 540) / 2, 443.6f}, {960 * (1 + 443.6f / 540) / 2, 0}},
        // 4:3: visible 960 x 720; the scene stands in the middle with 90 units above and below.
        {1024, 768, {0, 630}, {960, 90}},
    };
    for (const Case& c : cases) {
        director().setFrameSize(c.frameWidth, c.frameHeight);
        const engine::AffineTransform fit = director().sceneFit(scene);
        const engine::Vec2 topLeft = fit.apply({0, 540});
        const engine::Vec2 bottomRight = fit.apply({960, 0});
        EXPECT_NEAR(topLeft.x, c.topLeft.x, 0.5f) << c.frameWidth;
        EXPECT_NEAR(topLeft.y, c.topLeft.y, 0.5f) << c.frameWidth;
        EXPECT_NEAR(bottomRight.x, c.bottomRight.x, 0.5f) << c.frameWidth;
        EXPECT_NEAR(bottomRight.y, c.bottomRight.y, 0.5f) << c.frameWidth;
        // A touch at the middle of the window is the middle of the scene.
        const engine::Vec2 middle =
            director().convertFrameToDesign({c.frameWidth / 2, c.frameHeight / 2});
        EXPECT_NEAR(middle.x, 480, 0.5f) << c.frameWidth;
        EXPECT_NEAR(middle.y, 270, 0.5f) << c.frameWidth;
    }
    // A scene built at the new size is shown as it is.
    Scene* fresh = Scene::create();
    EXPECT_EQ(director().sceneFit(fresh), engine::AffineTransform::identity());
    director().setFrameSize(960, 540);
}

// A scene that lays itself out again follows every change at once, as if built at the new
// size: its parts and the parts of its full-screen layers keep their fractions of the area,
// the layers take the new size, and nothing is fitted. A scene on the stack beneath follows
// too; one that does not lay itself out again is fitted.
TEST_F(DirectorTest, ASceneThatLaysItselfOutAgainFollowsTheNewSizeAtOnce) {
    director().setDesignResolutionSize(960, 540, engine::ResolutionPolicy::FixedWidth);
    director().setFrameSize(960, 540);
    Scene* beneath = Scene::create();
    beneath->setRelayoutOnResize(true);
    Node* top = Node::create();
    top->setPosition(100, 540);  // at the top edge
    beneath->addChild(top);
    engine::Layer* dimming = engine::Layer::create();
    Node* middle = Node::create();
    middle->setPosition(480, 270);
    dimming->addChild(middle);
    Node* inside = Node::create();
    inside->setPosition(10, 20);  // stands on `middle`: moves with it
    middle->addChild(inside);
    beneath->addChild(dimming);
    director().runWithScene(beneath);
    frames(1);
    Scene* fitted = Scene::create();
    director().pushScene(fitted);
    frames(1);

    director().setFrameSize(1024, 768);  // visible 960 x 720 (to a float's rounding)
    const float height = director().getVisibleSize().height;
    EXPECT_NEAR(height, 720, 0.01f);
    EXPECT_EQ(beneath->getContentSize(), engine::Size(960, height));
    EXPECT_EQ(dimming->getContentSize(), engine::Size(960, height));
    EXPECT_EQ(top->getPositionX(), 100);
    EXPECT_NEAR(top->getPositionY(), 720, 0.01f);
    EXPECT_NEAR(middle->getPositionY(), 360, 0.01f);
    EXPECT_EQ(inside->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(director().sceneFit(beneath), engine::AffineTransform::identity());
    EXPECT_EQ(fitted->getContentSize(), engine::Size(960, 540));
    EXPECT_NE(director().sceneFit(fitted), engine::AffineTransform::identity());

    director().setFrameSize(844, 390);  // visible 960 x 443.6
    EXPECT_NEAR(top->getPositionY(), 960.0f * 390 / 844, 0.01f);
    EXPECT_NEAR(middle->getPositionY(), 960.0f * 390 / 844 / 2, 0.01f);
    director().setFrameSize(960, 540);
}

TEST_F(DirectorTest, PauseFreezesTimersAndActionsButNotPostedWork) {
    runScene();
    Node* node = Node::create();
    director().getRunningScene()->addChild(node);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0, "tick");
    node->runAction(engine::MoveBy::create(1, {60, 0}));
    // Thirty frames are half a second, so the one-second move of 60 has covered 30, and the
    // zero-interval timer has fired once a frame.
    frames(30);
    EXPECT_EQ(ticks, 30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);

    director().pause();
    bool posted = false;
    // Work from other threads has to get through during a pause, so this must run although timers
    // and actions stand still.
    director().runOnMainThread([&] { posted = true; });
    frames(30);
    EXPECT_EQ(ticks, 30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_TRUE(posted);

    director().resume();
    frames(30);
    EXPECT_EQ(ticks, 60);
    // The end of the move is compared exactly: a finished action lands on its target without
    // rounding left over from the steps.
    EXPECT_EQ(node->getPositionX(), 60);
}

TEST_F(DirectorTest, VirtualClockAdvancesOneIntervalPerFrameAndStopsWhenHidden) {
    director().setAnimationInterval(1.0 / 60);
    frames(600);
    EXPECT_NEAR(director().getTotalTime(), 10.0, 1e-6);
    director().stopAnimation();
    frames(60);
    EXPECT_NEAR(director().getTotalTime(), 10.0, 1e-6);
    // Time continues from 10 seconds. The 60 frames spent stopped are not caught up, so one more
    // second gives 11.
    director().startAnimation();
    frames(60);
    EXPECT_NEAR(director().getTotalTime(), 11.0, 1e-6);
}

// The desktop game's --speed: timers, actions and the clock all run faster; a reset ends it.
TEST_F(DirectorTest, TheTimeScaleSpeedsTimersActionsAndTheClock) {
    runScene();
    const double start = director().getTotalTime();
    Node* node = Node::create();
    director().getRunningScene()->addChild(node);
    double timerSeconds = 0;
    node->schedule([&](float dt) { timerSeconds += dt; }, 0, "tick");
    // At scale 60 each frame counts as one second, so 60 frames complete a move that lasts 60
    // seconds.
    node->runAction(engine::MoveBy::create(60, {60, 0}));
    director().setTimeScale(60);
    director().setTimeScale(0);  // refused: time neither stops nor runs back this way
    frames(60);
    EXPECT_NEAR(director().getTotalTime() - start, 60.0, 1e-6);
    EXPECT_NEAR(timerSeconds, 60.0, 1e-3);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
    director().reset();
    EXPECT_EQ(director().getTimeScale(), 1);
}

TEST_F(DirectorTest, WorkPostedFromOtherThreadsRunsOnTheNextFrameInOrder) {
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            director().runOnMainThread([&order, i] { order.push_back(i); });
        }
    });
    // Joining first makes sure all 100 jobs are queued. The worker only posts and the jobs append
    // on the main thread, so the vector needs no lock, and it must still be empty before the next
    // frame.
    worker.join();
    EXPECT_TRUE(order.empty());
    frames(1);
    ASSERT_EQ(order.size(), 100u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST_F(DirectorTest, LifecycleHandlersRun) {
    // The first handler answers going to the background, the second the return. Here they stop and
    // start the animation themselves, which is what isAnimating() then shows.
    director().setLifecycleHandlers(
        [&] {
            journal.push_back("background");
            director().stopAnimation();
        },
        [&] {
            journal.push_back("foreground");
            director().startAnimation();
        });
    director().applicationDidEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    director().applicationWillEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_EQ(journal, (Journal{"background", "foreground"}));
}

}  // namespace
