/*
 * Starts the real AppDelegate on a fresh data folder with a silent sound backend, and checks what
 * a start leaves behind: the saved record, the view, the search paths and the notices. The
 * engine's file, director and audio objects are shared by the whole process, so the fixture sets
 * them up before each test and resets the paths and the director afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/NodeQuery.h"
#include "shell/AppDelegate.h"
#include "shell/Sprite_MessageBox.h"
#include "tests/support/TempDir.h"

namespace {

class AppStartUp : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& files = engine::FileUtils::getInstance();
        files.setResourceRoot(MAHJONG_TEST_ASSETS);
        files.setSearchPaths({});
        files.setWritablePath(m_data.path());
        engine::Director::getInstance()->reset();
        engine::AudioEngine::getInstance().useNullBackend();
    }
    // Runs before m_data is destroyed, so by then the writable path no longer names the test's
    // folder.
    void TearDown() override {
        engine::FileUtils::getInstance().setWritablePath("");
        engine::FileUtils::getInstance().setSearchPaths({});
        engine::Director::getInstance()->reset();
    }
    testutil::TempDir m_data;
};

TEST_F(AppStartUp, FirstStartWritesTheRecordAndSetsTheView) {
    AppDelegate app;
    ASSERT_EQ(AppDelegate::getInstance(), &app);
    std::string title;
    // The factory has to be set before the start, which calls it with the title.
    app.setViewFactory([&](const std::string& t, float, float) { title = t; });
    EXPECT_TRUE(app.applicationDidFinishLaunching());

    EXPECT_EQ(app.getSaveData().m_startupCount, 1);
    EXPECT_TRUE(std::filesystem::exists(m_data.path() + "sav.sav"));
    EXPECT_EQ(title, AppDelegate::kGameTitle);
    auto* director = engine::Director::getInstance();
    EXPECT_EQ(director->getDesignResolutionSize().width, 960);
    EXPECT_EQ(director->getDesignResolutionSize().height, 540);
    EXPECT_NEAR(director->getAnimationInterval(), 1.0 / 60, 1e-9);
    const std::vector<std::string> paths = engine::FileUtils::getInstance().getSearchPaths();
    ASSERT_EQ(paths.size(), 2u);
    // "Image" is also part of "Image/Number", so the last check is the one that tells the two
    // folders apart and fixes their order.
    EXPECT_NE(paths[0].find("Image/Number"), std::string::npos);
    EXPECT_NE(paths[1].find("Image"), std::string::npos);
    EXPECT_EQ(paths[1].find("Number"), std::string::npos);
}

TEST_F(AppStartUp, EveryLaterStartCountsOnFromTheSavedRecord) {
    {
        // The block ends the first app before the second is made, so the count of 2 and the 4321
        // coins have to come from the saved record.
        AppDelegate first;
        first.applicationDidFinishLaunching();
        first.getSaveData().m_coins = 4321;
        first.getSaveData().save();
    }
    // The first start added its folders to the shared search paths; clearing them gives the second
    // start the empty list it would find in a new process.
    engine::FileUtils::getInstance().setSearchPaths({});
    AppDelegate second;
    second.applicationDidFinishLaunching();
    EXPECT_EQ(second.getSaveData().m_startupCount, 2);
    EXPECT_EQ(second.getSaveData().m_coins, 4321);
}

// The record's notices wait for a screen, then show on it once, whichever screen it is.
TEST_F(AppStartUp, AnUnreadableRecordIsToldOnTheFirstScreenOnce) {
    // A folder under the record's name exists, but cannot be read or written as a file.
    std::filesystem::create_directory(m_data.path() + "sav.sav");
    AppDelegate app;
    app.applicationDidFinishLaunching();
    auto* director = engine::Director::getInstance();
    // No scene runs yet, so the notice has nowhere to show and must survive this frame.
    director->mainLoop();

    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    // Two frames, so that a notice repeated on each frame would be found twice.
    director->mainLoop();
    director->mainLoop();
    const auto strips = engine::findNodesByType(scene, "Sprite_MessageBox");
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(static_cast<Sprite_MessageBox*>(strips[0])->label()->getString(),
              SaveData::kUnreadableNotice);
    EXPECT_TRUE(std::filesystem::is_directory(m_data.path() + "sav.sav"));

    // This save cannot write over the folder either, and must not add a second strip.
    app.getSaveData().save();
    director->mainLoop();
    EXPECT_EQ(engine::findNodesByType(scene, "Sprite_MessageBox").size(), 1u);
}

TEST_F(AppStartUp, BackgroundStopsTheClockAndTheSoundForegroundBringsThemBack) {
    AppDelegate app;
    app.applicationDidFinishLaunching();
    auto& audio = engine::AudioEngine::getInstance();
    audio.playBackgroundMusic("sound/gaming.OGG", true);
    auto* director = engine::Director::getInstance();

    // Only the director is told of the switch; the sound has to follow from that call.
    director->applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    EXPECT_TRUE(audio.nullBackend()->isMusicPaused());
    EXPECT_TRUE(audio.nullBackend()->areEffectsPaused());

    director->applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
    EXPECT_FALSE(audio.nullBackend()->isMusicPaused());
}

}  // namespace
