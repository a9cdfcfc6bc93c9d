/*
 * Routes SDL events into the engine. Mouse events have their position converted to design units
 * and pass through the MouseTouchAdapter member, which decides whether they amount to a touch; key
 * events go straight to the dispatcher. Losing focus or the pointer cancels the touch in progress,
 * and other events are reported as not handled.
 */
#include "engine/input/SdlInput.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

Vec2 designPoint(int x, int y) {
    return Director::getInstance()->convertFrameToDesign(
        Vec2(static_cast<float>(x), static_cast<float>(y)));
}

}  // namespace

KeyCode keyCodeFromSdl(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Back;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Enter;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        // Keys without a case still reach listeners, as Other, so a letter key is heard but cannot
        // be told from a digit.
        default:
            return KeyCode::Other;
    }
}

MouseButton mouseButtonFromSdl(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_X1:
            return MouseButton::Back;
        case SDL_BUTTON_X2:
            return MouseButton::Forward;
        default:
            return MouseButton::Other;
    }
}

// True means the event type is dealt with here, even if nothing was dispatched, as for a hovering
// mouse or a repeated key.
bool SdlInputTranslator::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            mouse_.buttonDown(mouseButtonFromSdl(event.button.button),
                              designPoint(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            mouse_.buttonUp(mouseButtonFromSdl(event.button.button),
                            designPoint(event.button.x, event.button.y));
            return true;
        case SDL_MOUSEMOTION:
            mouse_.motion(designPoint(event.motion.x, event.motion.y));
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats; one press of Escape must be one back, not a stream of them.
            if (event.key.repeat) {
                return true;
            }
            EventDispatcher::getInstance()->dispatchKey(keyCodeFromSdl(event.key.keysym.sym),
                                                        event.type == SDL_KEYDOWN);
            return true;
        case SDL_WINDOWEVENT:
            // Leaving the window counts like losing focus: a drag that crosses the edge is
            // cancelled, and its later motion and release are ignored until the next left press.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_LEAVE) {
                mouse_.cancel();
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace engine
