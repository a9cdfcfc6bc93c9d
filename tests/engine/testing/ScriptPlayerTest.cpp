/*
 * Plays text scripts of taps, drags, keys and waits against a running scene and checks what the
 * scene heard and when. The listeners installed in SetUp write each event into a shared journal,
 * stamped with the frames passed since setup, so one list comparison proves order and timing
 * together. Loading checks a whole script and reports the first bad line before a command runs,
 * while errors of the commands themselves appear only during the run. Time is virtual: frames are
 * counted at 60 a second and nobody sleeps.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/input/EventDispatcher.h"
#include "engine/testing/Automation.h"
#include "engine/testing/ScriptPlayer.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

class ScriptPlayerTest : public SceneFixture {
  protected:
    void SetUp() override {
        Scene* scene = runScene();
        auto* touches = EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](Touch* t, Event*) { return log("began", t); };
        touches->onTouchMoved = [this](Touch* t, Event*) { log("moved", t); };
        touches->onTouchEnded = [this](Touch* t, Event*) { log("ended", t); };
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode k, Event*) {
            journal.push_back("key " + std::to_string(static_cast<int>(k)) + " @" + frame());
        };
        EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(touches, scene);
        EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys, scene);
        // Frame stamps count from here, so frames already run by the fixture do not shift the
        // expected numbers.
        start_ = director().getTotalFrames();
    }
    std::string frame() { return std::to_string(director().getTotalFrames() - start_); }
    // The result is true because onTouchBegan passes it on: that claims the touch, and the moved
    // and ended events follow only for a claimed one.
    bool log(const char* what, Touch* t) {
        std::ostringstream s;
        s << what << " " << t->getLocation().x << "," << t->getLocation().y << " @" << frame();
        journal.push_back(s.str());
        return true;
    }

    uint64_t start_ = 0;
};

TEST_F(ScriptPlayerTest, RejectsBadLinesBeforeRunningAnything) {
    // Registered first, since a script naming an unknown command is refused at loading.
    ScriptPlayer::registerCommand("snap", [](const auto&, std::string&) { return true; });
    struct Case {
        const char* script;
        const char* error;  // empty: valid
    };
    const Case cases[] = {
        {"# only a comment\n\n   \nwait 1\r\ntap 1 2\ndrag 1 2 3 4\ndrag 1 2 3 4 0.5\n"
         "key back\ndump x.json\nsnap any args\nquit\n",
         ""},
        {"wait 1\nfly 2\n", "line 2: unknown command \"fly\""},
        {"tap 1\n", "line 1: tap takes 2 argument(s)"},
        {"drag 1 2 3\n", "line 1: drag takes 4 to 5 argument(s)"},
        {"wait soon\n", "line 1: \"soon\" is not a number"},
        {"tap 1 2x\n", "line 1: \"2x\" is not a number"},
        {"wait nan\n", "line 1: \"nan\" is not a number"},
        {"wait -1\n", "line 1: a time cannot be negative"},
        {"key enter\n", "line 1: the only key is \"back\""},
        {"quit now\n", "line 1: quit takes 0 argument(s)"},
    };
    for (const Case& c : cases) {
        ScriptPlayer player;
        // An empty expected error begins with the terminating zero, so the comparison asks load to
        // succeed exactly for those cases.
        EXPECT_EQ(player.load(c.script), *c.error == 0) << c.script;
        EXPECT_EQ(player.error(), c.error) << c.script;
    }
    EXPECT_TRUE(journal.empty());
}

TEST_F(ScriptPlayerTest, InputCommandsTakeOneFrameAStepOnTheVirtualClock) {
    Automation bot;
    ASSERT_TRUE(bot.run("wait 1\ntap 10 20\nkey back\ndrag 0 0 30 60 0.05\nwait 0.5\n"));
    // One second is 60 frames, so the tap begins at 60 and ends at 61, and the key takes 62. The
    // drag of 0.05 s is 3 frames: it begins at 63, moves by thirds of (30, 60) at 64 to 66 and
    // ends at 67.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"began 10,20 @60", "ended 10,20 @61", "key 6 @62",
                                        "began 0,0 @63", "moved 10,20 @64", "moved 20,40 @65",
                                        "moved 30,60 @66", "ended 30,60 @67"}));
    // 60 for the wait, 2 for the tap, 1 for the key, 5 for the drag and 30 for the last half
    // second make 98.
    EXPECT_EQ(director().getTotalFrames() - start_, 98u);
}

TEST_F(ScriptPlayerTest, TenVirtualMinutesPassWithoutWaiting) {
    int ticks = 0;
    director().getRunningScene()->schedule([&](float) { ++ticks; }, 1.0f, "tick");
    Automation bot;
    ASSERT_TRUE(bot.advance(600));
    EXPECT_EQ(ticks, 600);
    // Total time also holds the frames before the test; start_ / 60 turns them into seconds to
    // subtract.
    EXPECT_NEAR(director().getTotalTime() - static_cast<double>(start_) / 60, 600, 1e-6);
}

TEST_F(ScriptPlayerTest, RegisteredCommandsRunInPlaceAndTheirFailureStopsTheScript) {
    std::vector<std::string> seen;
    ScriptPlayer::registerCommand("shot",
                                  [&](const std::vector<std::string>& args, std::string& error) {
                                      seen.push_back(args.empty() ? "" : args[0] + " @" + frame());
                                      if (!args.empty() && args[0] == "bad.png") {
                                          error = "cannot write bad.png";
                                          return false;
                                      }
                                      return true;
                                  });
    Automation bot;
    EXPECT_FALSE(bot.run("wait 0.5\nshot a.png\nshot bad.png\ntap 1 1\n"));
    EXPECT_EQ(bot.error(), "line 3: shot failed: cannot write bad.png");
    // Both calls carry frame 30, the end of the half-second wait: a registered command uses up no
    // frame.
    EXPECT_EQ(seen, (std::vector<std::string>{"a.png @30", "bad.png @30"}));
    EXPECT_TRUE(journal.empty()) << "nothing after the failure runs";
}

TEST_F(ScriptPlayerTest, DumpWritesTheRunningSceneAndQuitEndsTheDirector) {
    const testutil::TempDir dir;
    const std::string path = dir.path() + "script_dump.json";
    director().getRunningScene()->setName("root");
    ScriptPlayer player;
    ASSERT_TRUE(player.load("dump " + path + "\nquit\ntap 1 1\n"));
    EXPECT_TRUE(runHeadless(player));
    EXPECT_TRUE(player.quitRequested());
    EXPECT_TRUE(director().hasEnded());
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("\"type\": \"Scene\""), std::string::npos);
    EXPECT_NE(text.str().find("\"name\": \"root\""), std::string::npos);

    ScriptPlayer unwritable;
    // The path is not tried at loading, so load succeeds and the failure comes from the run, with
    // its line number.
    ASSERT_TRUE(unwritable.load("dump /nonexistent-dir/x.json\n"));
    EXPECT_FALSE(runHeadless(unwritable));
    EXPECT_EQ(unwritable.error(), "line 1: cannot write \"/nonexistent-dir/x.json\"");
}

TEST_F(ScriptPlayerTest, UnreadableScriptFileIsAnError) {
    // The second path is a directory: it exists, but cannot be read as a script.
    for (std::string path : {std::string("/nonexistent-dir/demo.script"), ::testing::TempDir()}) {
        ScriptPlayer player;
        EXPECT_FALSE(player.loadFile(path));
        EXPECT_TRUE(player.finished());
        EXPECT_EQ(player.error(), "cannot read the script \"" + path + "\"");
    }
}

}  // namespace
