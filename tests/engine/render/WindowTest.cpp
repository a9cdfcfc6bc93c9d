// The window build on a real display (Xvfb in CTest): events from SDL reach the widgets, text
// reaches the attached field, the back key and the close button are seen, and a screenshot
// shows the window's own frame.
#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "tests/support/SdlEvents.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestArt.h"

namespace {

using testutil::pushEvent;
using testutil::pushKey;

// Queues a left button press or release at a window point, with y counted downwards as SDL does.
// The widgets see nothing until pumpEvents() is called.
void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    pushEvent(e);
}

TEST(WindowTest, EventsReachTheSceneAndScreenshotsShowTheWindow) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display; CTest runs this under xvfb-run";
    }
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    testutil::TempDir dir;
    // The picture is registered in the cache under a name, so the button finds "red.png" without a
    // file on disk.
    SDL_Surface* red = testart::makeSurface(100, 50, [](int, int) { return testart::kRed; });
    engine::TextureCache::getInstance().addTexture("red.png",
                                                   engine::Texture::createWithSurface(red));
    {
        // The window lives in an inner block, so that it is destroyed before the check that no
        // current window is left.
        std::unique_ptr<engine::Window> window = engine::Window::open("window test");
        ASSERT_NE(window, nullptr);
        // Opening the window gives the Director its frame size; the test does not set it.
        EXPECT_EQ(director->getFrameSize(), engine::Size(960, 540));

        engine::Scene* scene = engine::Scene::create();
        engine::ui::Button* button = engine::ui::Button::create("red.png");
        button->setPosition(480, 270);  // window points 430..530 x 245..295
        int clicks = 0;
        button->addClickEventListener([&](engine::Ref*) { ++clicks; });
        scene->addChild(button);
        engine::ui::TextField* field = engine::ui::TextField::create("名字", "", 20);
        field->setPosition(100, 500);
        scene->addChild(field);
        int backs = 0;
        auto* keys = engine::EventListenerKeyboard::create();
        // Other keys reach this listener too, but only Back is counted.
        keys->onKeyPressed = [&](engine::KeyCode key, engine::Event*) {
            backs += key == engine::KeyCode::Back;
        };
        engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys, scene);
        director->runWithScene(scene);
        director->mainLoop();

        // The press is pumped separately, so the highlighted state can be seen before the release
        // ends it.
        pushMouse(SDL_MOUSEBUTTONDOWN, 480, 270);
        ASSERT_TRUE(window->pumpEvents());
        EXPECT_TRUE(button->isHighlighted());
        // A release at the same point completes the press as a single click.
        pushMouse(SDL_MOUSEBUTTONUP, 480, 270);
        window->pumpEvents();
        EXPECT_EQ(clicks, 1);

        // The field has to be attached first, for the text and the Backspace below to go to it.
        ASSERT_TRUE(field->attachWithIME());
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        // One text event can carry several characters; these two take six bytes and a terminator,
        // well within SDL's fixed buffer.
        std::strcpy(text.text.text, "麻将");
        pushEvent(text);
        // Backspace has to remove the whole last character, which is three bytes of UTF-8, and
        // leave the first one intact. The text, Backspace and Escape are queued together and
        // handled in that order by one pump.
        pushKey(SDLK_BACKSPACE);
        pushKey(SDLK_ESCAPE);
        window->pumpEvents();
        EXPECT_EQ(field->getString(), "麻");
        EXPECT_EQ(backs, 1) << "Backspace edits the field and is no back key; Escape is";

        // Draws a frame with the changes made by the events before the screenshot is taken.
        director->mainLoop();
        const std::string shot = dir.path() + "window.png";
        ASSERT_TRUE(engine::saveScreenshot(shot));
        SDL_Surface* loaded = IMG_Load(shot.c_str());
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        EXPECT_EQ(image->w, window->renderer()->pixelWidth());
        // On a high-density display the frame has more pixels than the window has points, so the
        // probes are multiplied to match.
        const int scale = image->w / 960;
        // The first probe is the middle of the button. The second, at 400, lies left of its edge
        // at 430 and shows the empty background.
        testart::expectPixels(image, {{480 * scale, 270 * scale, testart::kRed},
                                      {400 * scale, 270 * scale, testart::kBlack}});
        SDL_FreeSurface(image);

        SDL_Event quit{};
        quit.type = SDL_QUIT;
        pushEvent(quit);
        // No close handler is set here, so a quit event makes pumpEvents() return false to end the
        // program's loop.
        EXPECT_FALSE(window->pumpEvents());
        // The scene is released while the window still exists.
        director->reset();
    }
    EXPECT_EQ(engine::Window::current(), nullptr);
    // The cache outlives the test, so the picture registered above is taken out again.
    engine::TextureCache::getInstance().removeAllTextures();
}

TEST(WindowTest, F11TogglesFullscreenThePlaceIsKeptAndACloseAsksTheHandler) {
    if (!std::getenv("DISPLAY")) {
        GTEST_SKIP() << "no display; CTest runs this under xvfb-run";
    }
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    {
        std::unique_ptr<engine::Window> window = engine::Window::open("window test");
        ASSERT_NE(window, nullptr);
        director->runWithScene(engine::Scene::create());
        int keysHeard = 0;
        auto* keys = engine::EventListenerKeyboard::create();
        // Presses and releases are both counted, so a key the window should keep to itself would
        // show up either way.
        keys->onKeyPressed = [&](engine::KeyCode, engine::Event*) { ++keysHeard; };
        keys->onKeyReleased = [&](engine::KeyCode, engine::Event*) { ++keysHeard; };
        engine::EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(
            keys, director->getRunningScene());
        director->mainLoop();

        const engine::WindowPlacement place{100, 60, 800, 450};
        ASSERT_TRUE(window->place(place));
        EXPECT_EQ(window->placement(), place);
        // Moving and resizing the window also updates the Director's frame size.
        EXPECT_EQ(director->getFrameSize(), engine::Size(800, 450));
        // Off every display (the virtual screen is 1280 x 720), or too small: left as it is.
        EXPECT_FALSE(window->place({5000, 5000, 800, 450}));
        // This place starts on the screen, but only 30 x 20 points of it would be visible on a
        // display of 1280 x 720, which is too little to accept.
        EXPECT_FALSE(window->place({1250, 700, 800, 450}));
        EXPECT_FALSE(window->place({10, 10, 100, 450}));
        // A refused place changes nothing, not even in part.
        EXPECT_EQ(window->placement(), place);

        std::vector<bool> told;
        // The vector keeps the order of the calls, so it shows one call for each switch, carrying
        // the new state.
        window->setFullscreenListener([&](bool on) { told.push_back(on); });
        pushKey(SDLK_F11);
        ASSERT_TRUE(window->pumpEvents());
        EXPECT_TRUE(window->isFullscreen());
        EXPECT_EQ(window->placement(), place) << "the plain window's place survives fullscreen";
        pushKey(SDLK_F11);
        window->pumpEvents();
        EXPECT_FALSE(window->isFullscreen());
        // The size is read from SDL itself, not from the window's own record, to show that the
        // real window was restored.
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window->sdl(), &width, &height);
        EXPECT_EQ(width, place.width) << "back to the plain window's size";
        EXPECT_EQ(height, place.height);
        EXPECT_EQ(director->getFrameSize(), engine::Size(800, 450));
        EXPECT_EQ(told, (std::vector<bool>{true, false}));
        EXPECT_EQ(keysHeard, 0) << "F11 is the window's, not the game's";

        int closeAsked = 0;
        // With a handler set, the close button no longer ends the loop by itself; here the handler
        // does so by ending the Director.
        window->setCloseHandler([&] {
            ++closeAsked;
            director->end();
        });
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        pushEvent(quit);
        EXPECT_TRUE(window->pumpEvents()) << "the handler decides";
        EXPECT_EQ(closeAsked, 1);
        // The Director has already ended, so run() must return instead of looping forever, and the
        // ended state must still be readable afterwards.
        window->run();
        EXPECT_TRUE(director->hasEnded());
        // The listeners and the close handler refer to local variables, so the scene is dropped
        // while those still exist.
        director->reset();
    }
    EXPECT_EQ(engine::Window::current(), nullptr);
}

}  // namespace
