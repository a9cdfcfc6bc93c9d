/*
 * Plays the demo scenes as a user would, with taps, the back key and virtual time, and reads the
 * results from counters found by node name. The first test walks from the lobby through the panel
 * and the detail scene to the end, and its steps depend on each other. The second runs the script
 * shipped with the demo.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/demo/DemoScenes.h"
#include "engine/testing/Automation.h"
#include "engine/testing/NodeQuery.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

using DemoScriptTest = SceneFixture;

// Searches the running scene only. The result -1 means that the node is absent or is not a
// counter, so it cannot be mistaken for a count of zero.
int count(const char* name) {
    auto* counter = dynamic_cast<demo::DemoCounter*>(
        findNodeByName(Director::getInstance()->getRunningScene(), name));
    return counter ? counter->count() : -1;
}

TEST_F(DemoScriptTest, PanelSwallowsBackKeyClosesTheFrontThingTicksAndSequencesRun) {
    director().runWithScene(demo::DemoLobby::create());
    Automation bot;
    ASSERT_TRUE(bot.advance(3));
    EXPECT_EQ(count("ticker"), 3);
    EXPECT_EQ(count("mover"), 2) << "one lap of the sequence takes 1.5 s";

    ASSERT_TRUE(bot.tap(180, 130));  // open the panel
    Scene* lobby = director().getRunningScene();
    ASSERT_NE(lobby->getChildByName("panel"), nullptr);
    ASSERT_TRUE(bot.tap(380, 130));  // the push button, under the panel
    ASSERT_TRUE(bot.tap(900, 500));  // bare lobby, under the panel
    // Neither tap got through: the count did not move and the scene below was not pushed.
    EXPECT_EQ(count("lobby-taps"), 0);
    EXPECT_EQ(director().getRunningScene(), lobby);

    ASSERT_TRUE(bot.keyBack());  // closes the panel, not the lobby
    EXPECT_EQ(lobby->getChildByName("panel"), nullptr);
    EXPECT_FALSE(director().hasEnded());
    ASSERT_TRUE(bot.tap(900, 500));
    EXPECT_EQ(count("lobby-taps"), 1);

    ASSERT_TRUE(bot.tap(380, 130));  // push the detail scene
    EXPECT_STREQ(director().getRunningScene()->typeName(), "DemoDetail");
    ASSERT_TRUE(bot.advance(2));
    EXPECT_EQ(count("detail-ticker"), 2);
    ASSERT_TRUE(bot.keyBack());
    EXPECT_EQ(director().getRunningScene(), lobby);
    // The lobby enters at the start and again when the detail scene is popped.
    EXPECT_EQ(count("entries"), 2);

    ASSERT_TRUE(bot.keyBack());  // the lobby's back key ends the demo
    // The end requested by the back key gets one more frame to take effect.
    bot.advanceFrames(1);
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(DemoScriptTest, ShippedScriptRunsToItsEnd) {
    std::ifstream in(ENGINE_DEMO_SCRIPT);
    std::stringstream text;
    text << in.rdbuf();
    // A file that failed to open also yields empty text, so this stops the test before a script
    // with nothing in it is run.
    ASSERT_FALSE(text.str().empty());
    director().runWithScene(demo::DemoLobby::create());
    Automation bot;
    EXPECT_TRUE(bot.run(text.str())) << bot.error();
    EXPECT_TRUE(director().hasEnded());
}

}  // namespace
