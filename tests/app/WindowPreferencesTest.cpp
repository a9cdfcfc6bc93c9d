// The desktop window as the player left it, over two runs on one data folder: the first run
// finds no preferences and opens a plain window; F11 is written to the preferences file at each
// press (a crash after it keeps the choice), the window's last plain place at exit. The second
// run opens where the first one left off, fullscreen when it ended so. Needs a display: CTest
// runs it under xvfb-run.
#include "app/desktop/WindowPreferences.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "profile/Preferences.h"
#include "tests/support/SdlEvents.h"
#include "tests/support/TempDir.h"

namespace {

class WindowPreferencesTest : public ::testing::Test {
  protected:
    WindowPreferencesTest() {
        engine::FileUtils::getInstance().setWritablePath(dir.path());
        Preferences::reload();
        engine::Director::getInstance()->reset();
    }
    ~WindowPreferencesTest() override {
        engine::Director::getInstance()->reset();
        engine::FileUtils::getInstance().setWritablePath("");
        Preferences::reload();
    }
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "no display; CTest runs this under xvfb-run";
        }
    }

    // One run of the game's window: opened, put where the preferences say, `play` done with
    // it, then its place remembered as at the game's exit.
    template <typename Play>
    void run(Play play) {
        // A new run reads the file afresh.
        Preferences::reload();
        std::unique_ptr<engine::Window> window = engine::Window::open("window preferences test");
        ASSERT_NE(window, nullptr);
        RestoreWindow(*window);
        play(*window);
        RememberWindowPlace(*window);
    }

    std::string fileText() const {
        std::ifstream in(dir.path() + Preferences::kFileName);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // F11, then the display's answers to the switch, over a few frames' time.
    static void pressF11(engine::Window& window) {
        testutil::pushKey(SDLK_F11);
        for (int frame = 0; frame < 12; ++frame) {
            ASSERT_TRUE(window.pumpEvents());
            SDL_Delay(16);
        }
    }

    testutil::TempDir dir;
};

bool Has(const std::string& text, const std::string& line) {
    return text.find(line + "\n") != std::string::npos;
}

TEST_F(WindowPreferencesTest, F11IsSavedAtOnceAndTheNextRunOpensWhereThisOneEnded) {
    const engine::WindowPlacement moved{120, 80, 800, 450};
    run([&](engine::Window& window) {
        EXPECT_FALSE(window.isFullscreen()) << "a first run opens a plain window";
        EXPECT_EQ(fileText(), "") << "nothing is written before the player changes anything";
        ASSERT_TRUE(window.place(moved));
        pressF11(window);
        EXPECT_TRUE(window.isFullscreen());
        EXPECT_TRUE(Has(fileText(), "fullscreen=on")) << fileText();
        pressF11(window);
        EXPECT_FALSE(window.isFullscreen());
        EXPECT_FALSE(Has(fileText(), "fullscreen=on")) << fileText();
        EXPECT_EQ(window.placement(), moved) << "back to the plain window it came from";
        pressF11(window);
    });
    // The place it had as a plain window, though it ended fullscreen.
    EXPECT_TRUE(Has(fileText(), "fullscreen=on")) << fileText();
    EXPECT_TRUE(Has(fileText(), "window=120,80,800,450")) << fileText();

    run([&](engine::Window& window) {
        EXPECT_TRUE(window.isFullscreen());
        EXPECT_EQ(window.placement(), moved);
        pressF11(window);
        EXPECT_FALSE(window.isFullscreen());
        EXPECT_EQ(window.placement(), moved) << "back to the plain window the last run left";
        ASSERT_TRUE(window.place({40, 30, 640, 360}));
    });
    EXPECT_FALSE(Has(fileText(), "fullscreen=on")) << fileText();
    EXPECT_TRUE(Has(fileText(), "window=40,30,640,360")) << fileText();

    run([&](engine::Window& window) {
        EXPECT_FALSE(window.isFullscreen());
        EXPECT_EQ(window.placement(), (engine::WindowPlacement{40, 30, 640, 360}));
    });
}

// A place the display no longer shows (a monitor since removed) is not restored, and the
// window's real place is what the file keeps afterwards.
TEST_F(WindowPreferencesTest, APlaceOffEveryDisplayOpensTheDefaultWindowAndIsReplaced) {
    std::ofstream(dir.path() + Preferences::kFileName) << "window=6000,4000,800,450\n";
    run([&](engine::Window& window) {
        EXPECT_EQ(window.placement().width, 960);
        EXPECT_EQ(window.placement().height, 540);
    });
    EXPECT_FALSE(Has(fileText(), "window=6000,4000,800,450")) << fileText();
    EXPECT_TRUE(fileText().find("window=") != std::string::npos) << fileText();
}

}  // namespace
