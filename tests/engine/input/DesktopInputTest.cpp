/*
 * Feeds hand-made SDL events to the input translator and checks what listeners in a running scene
 * hear. The translator turns the left mouse button into a single touch and the desktop's back
 * buttons into the back key, and the event dispatcher carries both to the listeners. These write
 * each event to the journal as a short line, which the tests compare in order.
 */
#include <gtest/gtest.h>

#include "engine/input/EventDispatcher.h"
#include "engine/input/SdlInput.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

// Sets up one scene with a touch listener and a key listener that log everything they get. The
// scene must be running before events are sent, since both listeners depend on its place in the
// scene graph.
class DesktopInputTest : public SceneFixture {
  protected:
    void SetUp() override {
        Scene* scene = runScene();
        auto* touches = EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](Touch* t, Event*) {
            log("began", t->getLocation());
            // Claims the touch; without this the moves, end and cancel would not be delivered
            // here.
            return true;
        };
        touches->onTouchMoved = [this](Touch* t, Event*) { log("moved", t->getLocation()); };
        touches->onTouchEnded = [this](Touch* t, Event*) { log("ended", t->getLocation()); };
        touches->onTouchCancelled = [this](Touch*, Event*) { journal.push_back("cancelled"); };
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode k, Event*) {
            journal.push_back("down " + std::to_string(static_cast<int>(k)));
        };
        keys->onKeyReleased = [this](KeyCode k, Event*) {
            journal.push_back("up " + std::to_string(static_cast<int>(k)));
        };
        EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(touches, scene);
        EventDispatcher::getInstance()->addEventListenerWithSceneGraphPriority(keys, scene);
    }
    void log(const char* what, Vec2 p) {
        // The casts drop fractions, so positions compare as whole design units.
        journal.push_back(std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                          std::to_string(static_cast<int>(p.y)));
    }

    static SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
        // Zeroed first, so fields that a test leaves unset have a known value.
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event mouseMotion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // SDL sets repeat to a nonzero value on the extra key-downs it sends while a key is held.
    static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
};

TEST_F(DesktopInputTest, LeftButtonIsTheFingerInDesignUnits) {
    // A 1920 x 1080 window: two pixels per design unit, y flipped.
    director().setFrameSize(1920, 1080);
    SdlInputTranslator input;
    const SDL_Event events[] = {
        mouseMotion(100, 100),  // hovering: no touch
        mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 1080),
        mouseMotion(400, 980),
        mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 400, 980),  // not a finger
        mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 600, 0),
        mouseMotion(700, 700),
    };
    for (const SDL_Event& e : events) {
        input.handle(e);
    }
    // The design height is 540. The press at (200, 1080) becomes 100 and (1080 - 1080) / 2 = 0,
    // the move to (400, 980) becomes 200 and 50, and the release at (600, 0) becomes 300 and 540.
    // The right button and the motions before and after the press add nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"began 100,0", "moved 200,50", "ended 300,540"}));
}

TEST_F(DesktopInputTest, EscapeAndTheBackButtonAreTheBackKeyOncePerPress) {
    SdlInputTranslator input;
    input.handle(key(SDL_KEYDOWN, SDLK_ESCAPE));
    input.handle(key(SDL_KEYDOWN, SDLK_ESCAPE, 1));  // auto-repeat of a held key
    input.handle(key(SDL_KEYUP, SDLK_ESCAPE));
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 5, 5));
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1, 5, 5));
    // Escape gives one pair in spite of the repeat, and the side button gives the second; 6 is the
    // number of KeyCode::Back.
    EXPECT_EQ(journal, (std::vector<std::string>{"down 6", "up 6", "down 6", "up 6"}));
}

TEST_F(DesktopInputTest, KeyAndButtonMapping) {
    const std::pair<SDL_Keycode, KeyCode> keys[] = {
        {SDLK_ESCAPE, KeyCode::Back},         {SDLK_AC_BACK, KeyCode::Back},
        {SDLK_RETURN, KeyCode::Enter},        {SDLK_KP_ENTER, KeyCode::Enter},
        {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_a, KeyCode::Other},
    };
    for (auto [sdl, expected] : keys) {
        EXPECT_EQ(keyCodeFromSdl(sdl), expected) << sdl;
    }
    // The journals here and in the dispatcher tests spell out this number, so changing the enum
    // breaks them.
    EXPECT_EQ(static_cast<int>(KeyCode::Back), 6);
    EXPECT_EQ(mouseButtonFromSdl(SDL_BUTTON_X1), MouseButton::Back);
    EXPECT_EQ(mouseButtonFromSdl(SDL_BUTTON_LEFT), MouseButton::Left);
}

TEST_F(DesktopInputTest, LosingTheWindowCancelsTheTouch) {
    SdlInputTranslator input;
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
    // Without focus the window may miss the release, which would leave the touch down for good.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.handle(focus);
    // The touch is already cancelled, so this late release must not also report an end. The press
    // at y 10 reads 530 because the default frame matches the design height of 540.
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10));
    EXPECT_EQ(journal, (std::vector<std::string>{"began 10,530", "cancelled"}));
}

}  // namespace
